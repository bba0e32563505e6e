/*
 * Keeps one star's state and turns it into an animation and a sound. `set_value` has to come
 * first, since `animate` and `skip` both play whatever state is stored, which is `Off` at the
 * start. Player, label and sounds are optional, and a missing one is passed over.
 */
#include "game/elements/ui/menus/level_clear_menu/game_over_line_star_all_group.h"

#include "game/systems/audio_sonvex/audio_manager.h"

namespace {

const char* animation_of(GameOverLineStarAllGroup::AnimStyle style) {
    switch (style) {
        case GameOverLineStarAllGroup::AnimStyle::On:
            return "on";
        case GameOverLineStarAllGroup::AnimStyle::New:
            return "new";
        case GameOverLineStarAllGroup::AnimStyle::Off:
            break;
    }
    return "off";
}

}  // namespace

void GameOverLineStarAllGroup::set_value(const std::string& text, AnimStyle style) {
    _style = style;
    if (eng::Label* label = _text.get()) label->set_text(text);
}

void GameOverLineStarAllGroup::animate() {
    if (eng::AnimationPlayer* anim = _anim.get()) anim->play(animation_of(_style));
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    const std::shared_ptr<eng::SoundSwitch>& sound_switch = _style == AnimStyle::New  ? _sfx_star_switch_new
                                                            : _style == AnimStyle::On ? _sfx_star_switch_on
                                                                                      : _sfx_star_switch_off;
    // The switch selects the variant of the sound, so it must be set before the event is posted.
    if (sound_switch) sound_switch->set_value(audio);
    if (_sfx_star) audio->post_one_shot_event(_sfx_star->id);
}

void GameOverLineStarAllGroup::skip() {
    eng::AnimationPlayer* anim = _anim.get();
    if (!anim) return;
    // Skipping makes no sound. It restarts the animation at the higher speed instead of jumping to
    // its end, so the star still ends in its proper look.
    anim->set_speed_scale(SKIP_SPEED);
    anim->play(animation_of(_style));
}

bool GameOverLineStarAllGroup::is_animating() const {
    const eng::AnimationPlayer* anim = _anim.get();
    return anim && anim->is_playing();
}
