/*
 * Builds the line of three stars and plays them one after another. `add_star` fills the groups
 * from left to right and must be called before `line_show`, which fades the line in and then
 * animates each group, waiting for it to end. `skip` may cut in at any frame: the finished flag it
 * leads to is what makes the running coroutine stop.
 */
#include "game/elements/ui/menus/level_clear_menu/game_over_line_stars_all.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/texture_rect.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/switchable/switch_animations.h"

void GameOverLineStarsAll::add_star(int target_score, bool is_unlocked, bool is_new) {
    using Style = GameOverLineStarAllGroup::AnimStyle;
    GameOverLineStarAllGroup* group =
        _current_star < int(groups.size()) ? groups[std::size_t(_current_star)].get() : nullptr;
    if (!group) {
        // The counter is not advanced, so each further star gives the same message: with three
        // groups, a fourth call reports star 4.
        eng::push_error(eng::str("[GAME OVER MENU] The stars line has no star ", _current_star + 1,
                                 "; the star is not shown"));
        return;
    }
    // A new star counts as new whether or not it is also marked as unlocked.
    group->set_value(StarInfo::get_score_text(target_score),
                     is_new ? Style::New : (is_unlocked ? Style::On : Style::Off));
    ++_current_star;
}

eng::Coro<> GameOverLineStarsAll::line_show() {
    co_await turn_on();
    for (const eng::Weak<GameOverLineStarAllGroup>& star : groups) {
        // The line may have been skipped during the fade or the previous star. Going on would
        // replay a star at its turn, with its sound.
        if (get_line_show_finished()) co_return;
        GameOverLineStarAllGroup* group = star.get();
        if (!group) continue;
        group->animate();
        // The star is fetched again on each check, because it may be gone after a frame of
        // waiting.
        while (!get_line_show_finished() && star.get() && star.get()->is_animating())
            co_await eng::next_frame();
    }
    set_show_finished(true);
}

void GameOverLineStarsAll::skip() {
    // The groups are sped up first, and only then does the base class count the line as shown.
    for (GameOverLineStarAllGroup* group : find_children_of_type<GameOverLineStarAllGroup>(false))
        group->skip();
    GameOverLine::skip();
}

namespace {

constexpr int STAR_COUNT = 3;
constexpr float STAR_SIZE = 56.0f;
constexpr double STAR_TIME = 0.35;
// A star not shown yet, or not won.
const eng::Color STAR_DIM(1, 1, 1, 0.25f);

// The animation of a state: the star's tint from `from` to `to` while its size goes from `grow` to 1.
std::shared_ptr<eng::Animation> star_animation(eng::Color from, eng::Color to, float grow) {
    // All three states last the same time, so three stars take about 3 * 0.35 = 1.05 seconds. At
    // the skipping speed of 20 a star needs 0.35 / 20 = 0.0175 seconds.
    auto animation = std::make_shared<eng::Animation>(STAR_TIME);
    animation->add_value_track("Star", eng::prop::ui::modulate).insert_key(0, from).insert_key(STAR_TIME, to);
    animation->add_value_track("Star", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(grow, grow))
        .insert_key(STAR_TIME, eng::Vector2(1, 1));
    return animation;
}

GameOverLineStarAllGroup* add_star_group(GameOverLineStarsAll& line, int index) {
    auto* group = line.add_new<GameOverLineStarAllGroup>(eng::str("Star", index + 1));
    group->set_alignment(eng::BoxContainer::Alignment::Center);
    auto* star = group->add_new<eng::TextureRect>("Star");
    star->set_texture(eng::load<eng::Texture2D>(StarInfo::ICON_STAR));
    star->set_custom_minimum_size(eng::Vector2(STAR_SIZE, STAR_SIZE));
    // The middle of the star, (28, 28), so that it shrinks in place and not towards its corner.
    star->set_pivot_offset(eng::Vector2(STAR_SIZE / 2, STAR_SIZE / 2));
    star->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    star->set_h_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    star->set_modulate(STAR_DIM);
    auto* text = group->add_new<eng::Label>("Target", "");
    text->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    text->add_theme_font_size_override("font_size", 16);
    auto* anim = group->add_new<eng::AnimationPlayer>("Anim");
    // Nothing visible changes here, yet the animation still runs its full time, which keeps the
    // rhythm of the line for a star not won.
    anim->add_animation("off", star_animation(STAR_DIM, STAR_DIM, 1.0f));
    anim->add_animation("on", star_animation(STAR_DIM, eng::Color::WHITE, 1.0f));
    // A new star starts at 56 * 1.6 = 89.6 and shrinks to 56 while its tint turns from magenta to
    // white.
    anim->add_animation("new", star_animation(KV7Colors::MAGENTA_VERY_BRIGHT, eng::Color::WHITE, 1.6f));
    group->_anim = anim;
    group->_text = text;
    group->_sfx_star = std::make_shared<eng::SoundEvent>("PLAY_UI_LEVELCLEAR_STARS");
    group->_sfx_star_switch_off = std::make_shared<eng::SoundSwitch>("UI_LEVELCLEAR_STARS_TYPE", "OFF");
    group->_sfx_star_switch_on = std::make_shared<eng::SoundSwitch>("UI_LEVELCLEAR_STARS_TYPE", "OLD");
    group->_sfx_star_switch_new = std::make_shared<eng::SoundSwitch>("UI_LEVELCLEAR_STARS_TYPE", "NEW");
    return group;
}

std::unique_ptr<eng::Node> build_stars_line() {
    auto line = std::make_unique<GameOverLineStarsAll>();
    line->set_name("GameOverLineStarsAll");
    line->set_alignment(eng::BoxContainer::Alignment::Center);
    line->add_theme_constant_override("separation", 36);
    line->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // The line owns the groups as children, and the list only refers to them, in the same order as
    // on screen.
    for (int i = 0; i < STAR_COUNT; ++i) line->groups.emplace_back(add_star_group(*line, i));
    auto* animation = line->add_new<Switch_Oning_Offing_AnimationPlayer>("Animation");
    // The path "." is the line itself, so the stars and their targets fade together with it.
    SwitchAnimations::add_control_fade(*animation, ".");
    line->_animation = animation;
    return line;
}

}  // namespace

// Registers the builder at program start under the path by which the line is requested.
const eng::SceneRegistration registration{
    GameOverLineStarsAll::SCENE_PATH, build_stars_line, {StarInfo::ICON_STAR}};
