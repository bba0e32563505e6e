/*
 * Builds and plays a pop-up that shows a title and an amount in a row. The root keeps a fixed
 * minimum size while the animation moves only the row inside it, so the slide does not disturb the
 * layout around the pop-up. set_score fills both labels, picks the tint and starts the animation,
 * whose end frees the pop-up.
 */
#include "game/systems/score/unpositioned_score_show.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/hbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/score/score_pop_up.h"

namespace {

// The scene's look: a title and an amount that slide in, hold and fade.
constexpr double SHOW_SECONDS = 1.6;
constexpr int FONT_SIZE = 24;

std::shared_ptr<eng::Animation> make_show_animation() {
    auto animation = std::make_shared<eng::Animation>(SHOW_SECONDS);
    animation->add_value_track("Row", eng::prop::ui::position)
        .insert_key(0.0, eng::Vector2(60, 0))
        .insert_key(0.2, eng::Vector2(0, 0));
    // Fades in during the 0.2 s slide, holds until 1.2 s (1.6 - 0.4) and is gone at 1.6 s.
    animation->add_value_track("Row", eng::prop::ui::modulate_a)
        .insert_key(0.0, 0.0f)
        .insert_key(0.2, 1.0f)
        .insert_key(SHOW_SECONDS - 0.4, 1.0f)
        .insert_key(SHOW_SECONDS, 0.0f);
    return animation;
}

// Every pop-up of the scene plays the same animation.
const std::shared_ptr<eng::Animation>& show_animation() {
    static const std::shared_ptr<eng::Animation> shared = make_show_animation();
    return shared;
}

eng::Label* add_label(eng::Node* parent, const char* name, bool translated) {
    auto* label = parent->add_new<eng::Label>(name, "");
    label->set_auto_translate(translated);
    label->add_theme_font_size_override("font_size", FONT_SIZE);
    return label;
}

std::unique_ptr<eng::Node> build_scene() {
    auto show = std::make_unique<UnpositionedScoreShow>();
    show->set_name("UnpositionedScoreShow");
    show->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    show->set_custom_minimum_size(eng::Vector2(260, 32));
    auto* row = show->add_new<eng::HBoxContainer>("Row");
    row->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    row->add_theme_constant_override("separation", 12);
    // The title goes through translation; the amount is only digits and is shown as written.
    show->_label_title = add_label(row, "Title", true);
    show->_label_score = add_label(row, "Score", false);
    auto* anim = show->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->set_root_node("..");
    anim->add_animation("show", show_animation());
    show->_anim = anim;
    return show;
}

}  // namespace

void UnpositionedScoreShow::set_score(int change, const std::shared_ptr<ScoreInfo>& info,
                                      ScoreGiver* /*giver*/) {
    eng::AnimationPlayer* anim = _anim.get();
    if (anim && anim->is_playing()) return;
    // Without an info the title is empty, and the amount still shows.
    if (eng::Label* title = _label_title.get()) title->set_text(info ? info->score_title : "");
    if (eng::Label* score = _label_score.get()) score->set_text(std::to_string(change));
    // Set on the root, so it tints both labels and stays clear of the alpha track, which writes to
    // the row. An amount of -50 turns magenta; 0 stays white.
    set_modulate(change < 0 ? KV7Colors::MAGENTA : eng::Color::WHITE);
    play_pop_up(*this, anim);
}

const eng::SceneRegistration registration{UnpositionedScoreShow::SCENE_PATH, build_scene};
