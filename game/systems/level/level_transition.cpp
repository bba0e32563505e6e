/*
 * Builds three cover scenes that differ only in how the cover moves, and runs a level change
 * behind them. `transition_in` blocks input, turns the switch on and waits for `turned_on` to set
 * `may_transition`; `transition_out` then starts the change, waits for it, turns the switch off
 * and frees the node. The manager is shared state that can vanish during a wait, so it is fetched
 * again after each one.
 */
#include "game/systems/level/level_transition.h"

#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"

namespace {

// Above the interface and the menus, below prompts.
constexpr int COVER_LAYER = 100;
constexpr double TURN_SECONDS = 0.45;
constexpr double STEADY_SECONDS = 0.1;
// Must match the node names given in `build_transition`, since the animation tracks find the cover
// by this path.
constexpr const char* COVER_PATH = "Layer/Cover";
constexpr float BAR_HEIGHT = 24.0f;
constexpr float BAR_MARGIN = 64.0f;
const eng::Color COVER_COLOR(0.08f, 0.07f, 0.12f);

// How the cover comes and goes: over alpha, or over its scale along one axis from a pinned edge.
enum class CoverMotion { Drop, Fade, Slide };

// A pose of the cover: `amount` 0 is clear, 1 is covering.
std::shared_ptr<eng::Animation> cover_animation(CoverMotion motion, double length, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(length);
    if (motion == CoverMotion::Fade) {
        animation->add_value_track(COVER_PATH, eng::prop::ui::modulate_a)
            .insert_key(0, from)
            .insert_key(length, to);
        return animation;
    }
    // Only one axis is scaled: an amount of 0.5 gives (1, 0.5) for a drop and (0.5, 1) for a
    // slide.
    const auto pose = [motion](float amount) {
        return motion == CoverMotion::Drop ? eng::Vector2(1.0f, amount) : eng::Vector2(amount, 1.0f);
    };
    animation->add_value_track(COVER_PATH, eng::prop::ui::scale)
        .insert_key(0, pose(from))
        .insert_key(length, pose(to));
    return animation;
}

std::unique_ptr<eng::Node> build_transition(CoverMotion motion) {
    auto transition = std::make_unique<LevelTransition>();
    transition->set_name("LevelTransition");
    transition->set_process_mode(eng::Node::ProcessMode::Always);
    // Makes track paths start at the transition itself, where "Layer/Cover" can be found.
    transition->set_root_node(".");
    auto* layer = transition->add_new<eng::CanvasLayer>("Layer", COVER_LAYER);

    auto* cover = layer->add_new<eng::ColorRect>("Cover", COVER_COLOR);
    cover->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    cover->set_mouse_filter(eng::Control::MouseFilter::Ignore);

    // Being a child of the cover, the bar comes and goes with it.
    auto* bar = cover->add_new<eng::ProgressBar>("ProgressBar");
    bar->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomWide);
    bar->set_offset(eng::Control::SIDE_LEFT, BAR_MARGIN);
    bar->set_offset(eng::Control::SIDE_RIGHT, -BAR_MARGIN);
    // Offsets count from the bottom edge: the top lies at -64 - 24 = -88 and the bottom at -64,
    // which leaves a bar 24 high.
    bar->set_offset(eng::Control::SIDE_TOP, -BAR_MARGIN - BAR_HEIGHT);
    bar->set_offset(eng::Control::SIDE_BOTTOM, -BAR_MARGIN);
    bar->set_min(0.0);
    bar->set_max(1.0);
    bar->set_show_percentage(false);
    transition->progress_bar = bar;

    // A sibling of the cover rather than its child, so its area stays full while the cover is
    // scaled down. It lets input through until `set_blocking(true)`.
    auto* blocker = layer->add_new<eng::Control>("InputBlocker");
    blocker->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    blocker->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    transition->input_blocker = blocker;

    // Each animation starts at the amount where the one before it ends (0 to 1, 1 to 1, 1 to 0, 0
    // to 0), so the cover does not jump between states.
    transition->add_animation(transition->oning_animation, cover_animation(motion, TURN_SECONDS, 0, 1));
    transition->add_animation(transition->on_animation, cover_animation(motion, STEADY_SECONDS, 1, 1));
    transition->add_animation(transition->offing_animation, cover_animation(motion, TURN_SECONDS, 1, 0));
    transition->add_animation(transition->off_animation, cover_animation(motion, STEADY_SECONDS, 0, 0));
    return transition;
}

}  // namespace

void LevelTransition::_ready() {
    Switch_Oning_Offing_AnimationPlayer::_ready();
    // `turned_on` is the only thing here that sets `may_transition`; without this connection
    // `transition_in` would wait forever.
    turned_on.connect(this, &LevelTransition::set_may_transition);
}

void LevelTransition::_process(double delta) {
    Switch_Oning_Offing_AnimationPlayer::_process(delta);
    eng::ProgressBar* bar = progress_bar.get();
    if (!bar) return;
    const LevelManager* manager = LevelManager::instance.get();
    // Reads zero when there is no manager or no transition is running, so an old progress value
    // does not stay on the bar.
    bar->set_value(manager && manager->is_transitioning ? manager->loading_progress : 0.0f);
}

void LevelTransition::set_blocking(bool blocking) {
    if (eng::Control* blocker = input_blocker.get())
        blocker->set_mouse_filter(blocking ? eng::Control::MouseFilter::Stop
                                           : eng::Control::MouseFilter::Ignore);
}

eng::Coro<> LevelTransition::transition_in(std::shared_ptr<LevelInfo> level_info) {
    LevelManager* manager = LevelManager::instance.get();
    // A refused transition frees itself before it has blocked input or told the manager anything,
    // so the running one is left undisturbed.
    if (!manager || manager->is_transitioning) {
        eng::push_warning("[Level Transition] Trying to transition when already trasitioning. Will ignore");
        queue_free();
        co_return;
    }
    set_blocking(true);
    // Reported before the first wait, so that a second transition begun while this one is still
    // covering finds the manager busy.
    manager->inform_transition_started();
    // Starts the covering; the loop below holds the level change back until the cover is complete,
    // or the swap would be seen.
    set_switch(true);
    while (!may_transition) co_await eng::next_frame();
    co_await transition_out(std::move(level_info));
}

eng::Coro<> LevelTransition::transition_out(std::shared_ptr<LevelInfo> level_info) {
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) co_return;
    _level_started = false;
    // Connected before the change starts, so a level that starts at once is not missed. One shot,
    // because only this change matters.
    manager->level_started.connect(this, &LevelTransition::on_level_started, eng::ConnectFlags::OneShot);
    // The change belongs to the manager: it goes on even if this cover is freed. A change that ends
    // without a level (nothing could be opened) uncovers too.
    eng::start(manager->change_level_by_info(std::move(level_info)));
    // Ends on whichever comes first: the level has started, the manager is gone, or the manager is
    // no longer changing level.
    while (!_level_started && (manager = LevelManager::instance.get()) && manager->is_changing_level())
        co_await eng::next_frame();

    set_switch(false);
    // With the flag set, input and the end report are released as uncovering begins, so play can
    // go on under the leaving cover; otherwise both wait until the cover is off.
    if (inform_ended_as_soon_as_outing) {
        if ((manager = LevelManager::instance.get())) manager->inform_transition_ended();
        set_blocking(false);
    }
    co_await await_turned_off();
    queue_free();
    if (!inform_ended_as_soon_as_outing) {
        set_blocking(false);
        if ((manager = LevelManager::instance.get())) manager->inform_transition_ended();
    }
}

// The three registrations share one builder, so a change to the bar, the blocker or the timings
// reaches every variant.
const eng::SceneRegistration registration{LevelTransition::SCENE_PATH,
                                          [] { return build_transition(CoverMotion::Drop); }};
const eng::SceneRegistration fadeout_registration{LevelTransition::FADEOUT_SCENE_PATH,
                                                  [] { return build_transition(CoverMotion::Fade); }};
const eng::SceneRegistration sideslide_registration{LevelTransition::SIDESLIDE_SCENE_PATH,
                                                    [] { return build_transition(CoverMotion::Slide); }};
