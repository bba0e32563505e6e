/*
 * Keeps a list of held time changes and writes their combined factor to the tree's time scale.
 * Adding, removing or altering a held change, and pausing or unpausing, all end in
 * `calculate_time_delta`, which works the scale out afresh instead of adjusting the old one.
 * `hold` and `release` are the pair that keeps the list and the signal connections in step, so the
 * list should change only through them. Control requesters are a separate set that drives only the
 * indicator and has no effect on the speed.
 */
#include "game/systems/time/time_manager.h"

#include <algorithm>

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// The indicator: a small light at the top-right corner of the screen, above everything else.
constexpr int INDICATOR_LAYER = 120;
constexpr float INDICATOR_SIZE = 24.0f;
constexpr float INDICATOR_MARGIN = 16.0f;
const eng::Color INDICATOR_COLOR(1.0f, 0.27f, 0.67f);

std::unique_ptr<eng::Node> build_scene() {
    auto manager = std::make_unique<TimeManager>();
    auto* layer = manager->add_new<eng::CanvasLayer>("TimeControl", INDICATOR_LAYER);
    auto* light = layer->add_new<eng::ColorRect>("Indicator", INDICATOR_COLOR);
    light->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    light->set_anchors_preset(eng::Control::LayoutPreset::TopRight);
    // Offsets count from the top-right corner: left is -16 - 24 = -40 and right is -16, while top
    // is 16 and bottom 40, which makes a 24 by 24 square.
    light->set_offset(eng::Control::SIDE_LEFT, -INDICATOR_MARGIN - INDICATOR_SIZE);
    light->set_offset(eng::Control::SIDE_TOP, INDICATOR_MARGIN);
    light->set_offset(eng::Control::SIDE_RIGHT, -INDICATOR_MARGIN);
    light->set_offset(eng::Control::SIDE_BOTTOM, INDICATOR_MARGIN + INDICATOR_SIZE);
    light->set_pivot_offset(eng::Vector2(INDICATOR_SIZE, INDICATOR_SIZE) * 0.5f);
    auto* indicator = layer->add_new<Switch_Oning_Offing_AnimationPlayer>("TimeControlOnOff");
    SwitchAnimations::add_control_fade(*indicator, "Indicator");
    manager->_time_control_on_off_anim = indicator;
    return manager;
}

// Factors all below 1 give the smallest, all above 1 the largest, a mixture their product within those
// bounds; so two overlapping freezes do not multiply into a standstill.
double combined_scale(const std::vector<TimeManager::Change>& changes) {
    // All three start at 1, so no changes give normal speed. Factors 0.5 and 0.05 multiply to
    // 0.025 but are raised to 0.05; 2 and 3 multiply to 6 but are cut to 3; 0.5 and 3 give 1.5,
    // which lies within the bounds.
    double product = 1.0;
    double lowest = 1.0;
    double highest = 1.0;
    for (const auto& tc : changes) {
        product *= tc->time_multiplier;
        lowest = std::min(lowest, tc->time_multiplier);
        highest = std::max(highest, tc->time_multiplier);
    }
    return std::clamp(product, lowest, highest);
}

}  // namespace

eng::Instance<TimeManager> TimeManager::instance;

// The manager listens to `changed` only while it holds the change. Assigning the field directly
// emits nothing, so a held change must be altered through this method to take effect at once.
void TimeManager::TimeDeltaChange::change_time_delta(double time_mult) {
    time_multiplier = time_mult;
    changed.emit();
}

TimeManager::TimeManager() {
    set_name("TimeManager");
    // The pause menu runs while the tree is paused and talks to the time manager then.
    set_process_mode(ProcessMode::Always);
}

void TimeManager::_enter_tree() {
    instance.set(this);
}

void TimeManager::_exit_tree() {
    instance.clear(this);
}

TimeManager::Change TimeManager::add_time_change(std::string id) {
    auto tc = std::make_shared<TimeDeltaChange>(std::move(id));
    hold(tc);
    calculate_time_delta();
    return tc;
}

// Null is filtered out here because `hold` dereferences the change to connect to it.
void TimeManager::readd_time_change(const Change& tc) {
    if (tc) hold(tc);
    calculate_time_delta();
}

void TimeManager::remove_time_change(const Change& tc) {
    release(tc);
    calculate_time_delta();
}

void TimeManager::remove_all_time_changes() {
    while (!_changes.empty()) release(_changes.back());
    calculate_time_delta();
}

eng::Coro<> TimeManager::frame_freeze(double duration, double time_multiplier, int wait_frames_before) {
    co_await eng::frames(wait_frames_before);
    // Each call makes its own change, so overlapping freezes end independently and removing one
    // leaves the others held. The factor is set before the change is held, so the first
    // recalculation already uses it.
    auto tc = std::make_shared<TimeDeltaChange>("ff");
    tc->time_multiplier = time_multiplier;
    readd_time_change(tc);
    // Real time that stands still while the tree is paused, so a freeze resumes after the pause.
    co_await eng::seconds(duration, {.process_always = false, .ignore_time_scale = true});
    remove_time_change(tc);
}

void TimeManager::set_game_paused() {
    _paused = true;
    calculate_time_delta();
}

void TimeManager::set_game_unpaused() {
    _paused = false;
    calculate_time_delta();
}

// The set stores instance ids, so it neither owns nor keeps alive a requester, and registering one
// twice still needs only one removal.
void TimeManager::add_control_requester(const eng::Object* requester) {
    if (requester) _requesters.insert(requester->get_instance_id());
    update_indicator();
}

void TimeManager::remove_control_requester(const eng::Object* requester) {
    if (requester) _requesters.erase(requester->get_instance_id());
    update_indicator();
}

void TimeManager::update_indicator() {
    if (Switch_Oning_Offing_AnimationPlayer* indicator = _time_control_on_off_anim.get())
        indicator->set_switch(!_requesters.empty());
}

void TimeManager::calculate_time_delta() {
    eng::SceneTree* tree = get_tree();
    // Outside a tree there is no time scale to set; the held changes stay in the list and count at
    // the next call made inside one.
    if (!tree) return;
    // Pausing hides the changes without dropping them: with 0.5 held, the scale is 1 while paused
    // and 0.5 again afterwards.
    tree->set_time_scale(_paused ? 1.0 : combined_scale(_changes));
}

void TimeManager::hold(const Change& tc) {
    // Keeps each change in the list once and connected once; a second entry would multiply its
    // factor in twice.
    if (std::find(_changes.begin(), _changes.end(), tc) != _changes.end()) return;
    _changes.push_back(tc);
    tc->changed.connect(this, [this] { calculate_time_delta(); });
}

void TimeManager::release(const Change& tc) {
    // The search compares pointers, not ids, so changes with equal labels stay distinct. Null is
    // never held and so is simply not found.
    auto it = std::find(_changes.begin(), _changes.end(), tc);
    if (it == _changes.end()) return;
    (*it)->changed.disconnect_all(this);
    // Comes after the disconnect, as erasing may destroy the change if the list held its last
    // reference.
    _changes.erase(it);
}

const eng::SceneRegistration registration{TimeManager::SCENE_PATH, build_scene};
