#include "game/systems/time/time_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace {

// Factors all below 1 give the smallest, all above 1 the largest, a mixture their product within those
// bounds; so two overlapping freezes do not multiply into a standstill.
double combined_scale(const std::vector<TimeManager::Change>& changes) {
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

eng::Weak<TimeManager> TimeManager::instance;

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
    instance = this;
}

TimeManager::Change TimeManager::add_time_change(std::string id) {
    auto tc = std::make_shared<TimeDeltaChange>(std::move(id));
    hold(tc);
    calculate_time_delta();
    return tc;
}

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
    eng::SceneTree* tree = get_tree();
    if (!tree) {
        eng::push_error("TimeManager.frame_freeze needs the time manager in the scene tree.");
        co_return;
    }
    for (int i = 0; i < wait_frames_before; ++i) co_await tree->next_frame();
    auto tc = std::make_shared<TimeDeltaChange>("ff");
    tc->time_multiplier = time_multiplier;
    readd_time_change(tc);
    // Real time that stands still while the tree is paused, so a freeze resumes after the pause.
    co_await tree->seconds(duration, false, false, true);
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

void TimeManager::add_control_requester(const eng::Object* requester) {
    if (requester) _requesters.insert(requester->get_instance_id());
}

void TimeManager::remove_control_requester(const eng::Object* requester) {
    if (requester) _requesters.erase(requester->get_instance_id());
}

void TimeManager::calculate_time_delta() {
    eng::SceneTree* tree = get_tree();
    if (!tree) return;
    tree->set_time_scale(_paused ? 1.0 : combined_scale(_changes));
}

void TimeManager::hold(const Change& tc) {
    if (std::find(_changes.begin(), _changes.end(), tc) != _changes.end()) return;
    _changes.push_back(tc);
    tc->changed.connect(this, [this] { calculate_time_delta(); });
}

void TimeManager::release(const Change& tc) {
    auto it = std::find(_changes.begin(), _changes.end(), tc);
    if (it == _changes.end()) return;
    (*it)->changed.disconnect_all(this);
    _changes.erase(it);
}
