/*
 * Advances playheads and blends animations into node properties. For a frame, move_playhead queues
 * the method keys passed, blend_animation lets tracks add weighted values to bindings, apply_blend
 * writes the results and run_calls runs the queue last. Bindings are owned by one list and found
 * through two lookup tables of raw pointers, so all three are cleared together when the root or
 * the library changes.
 */
#include "engine/anim/animation_mixer.h"

#include <algorithm>

#include "engine/anim/animation.h"

namespace eng {

AnimationMixer::AnimationMixer() {
    set_callback_mode_process(CallbackMode::Idle);
}

AnimationMixer::AnimationMixer(const AnimationMixer& other)
    : Node(other),
      _library(other._library),
      _root_node(other._root_node),
      _callback_mode(other._callback_mode) {}

AnimationMixer::~AnimationMixer() = default;

// ------------------------------------------------------------------ library

void AnimationMixer::add_animation(std::string name, std::shared_ptr<Animation> animation) {
    assert(animation && "adding no animation");
    _library[std::move(name)] = std::move(animation);
    // A replaced animation may be freed here, and the caches are keyed by the addresses of its
    // tracks.
    clear_caches();
}

void AnimationMixer::remove_animation(std::string_view name) {
    auto it = _library.find(name);
    if (it == _library.end()) {
        push_error(str("AnimationMixer: no animation '", name, "' to remove."));
        return;
    }
    _library.erase(it);
    clear_caches();
}

bool AnimationMixer::has_animation(std::string_view name) const {
    return _library.find(name) != _library.end();
}

std::shared_ptr<Animation> AnimationMixer::get_animation(std::string_view name) const {
    auto it = _library.find(name);
    // The shared pointer keeps the animation alive for the caller even if it is removed from the
    // library afterwards.
    return it == _library.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationMixer::get_animation_list() const {
    std::vector<std::string> names;
    names.reserve(_library.size());
    for (const auto& [name, anim] : _library) names.push_back(name);
    return names;
}

// ------------------------------------------------------------------ settings

void AnimationMixer::set_root_node(std::string path) {
    _root_node = std::move(path);
    clear_caches();
}

void AnimationMixer::set_callback_mode_process(CallbackMode mode) {
    _callback_mode = mode;
    // Manual turns both clocks off, leaving advance as the way to step.
    set_process(mode == CallbackMode::Idle);
    set_physics_process(mode == CallbackMode::Physics);
}

void AnimationMixer::_process(double delta) {
    // Checks the mode as well, so processing switched on from elsewhere does not step a mixer that
    // runs on another clock.
    if (_callback_mode == CallbackMode::Idle) _advance(delta);
}

void AnimationMixer::_physics_process(double delta) {
    if (_callback_mode == CallbackMode::Physics) _advance(delta);
}

Node* AnimationMixer::find_root() const {
    return get_node_or_null(_root_node);
}

// ------------------------------------------------------------------ blending

void AnimationMixer::blend_animation(const Animation& animation, double time, double weight) {
    Node* root = find_root();
    // Bindings hold nodes found under the old root, so a different one, or one that was freed, has
    // to start them afresh before any track blends.
    if (root != _bound_root.get()) {
        clear_caches();
        _bound_root = root;
    }
    for (int i = 0; i < animation.get_track_count(); ++i) animation.get_track(i).blend(*this, time, weight);
}

void AnimationMixer::queue_method_keys(const Animation& animation, double from, double to, bool include_end) {
    for (int i = 0; i < animation.get_track_count(); ++i)
        animation.get_track(i).queue_calls(*this, from, to, include_end);
}

AnimationMixer::PlayheadEnd AnimationMixer::move_playhead(const Animation& animation, double& position,
                                                          double delta, bool run_keys) {
    // Differences below this count as none, so sums of frame deltas land on the lengths they add up to.
    constexpr double TIME_SLACK = 1e-9;
    const double length = animation.get_length();
    double from = position;
    double to = from + delta;
    auto keys = [&](double a, double b, bool include_end) {
        if (run_keys) queue_method_keys(animation, a, b, include_end);
    };
    // A looping animation of zero length takes the path below, because subtracting nothing would
    // never end the wrapping loop.
    if (animation.has_loop() && length > 0) {
        PlayheadEnd end = PlayheadEnd::None;
        if (delta >= 0) {
            // Each round covers one stretch up to the end. With length 1, position 0.9 and delta
            // 2.3, the target is 3.2: the rounds cover 0.9 to 1, 0 to 1 and 0 to 1, leaving 0 to
            // 0.2 for the call after the loop.
            for (; to + TIME_SLACK >= length; to -= length, from = 0, end = PlayheadEnd::Wrapped)
                keys(from, length, false);
        } else {
            // The mirror image: from 0.2 with delta -0.5 and length 1, it covers 0.2 down to 0,
            // then the rest runs from 1 down to 0.7.
            for (; to - TIME_SLACK < 0; to += length, from = length, end = PlayheadEnd::Wrapped)
                keys(from, 0, true);
        }
        // The slack can wrap a target just short of the end, leaving it slightly below 0, or
        // slightly above the length when going backwards.
        to = std::clamp(to, 0.0, length);
        keys(from, to, false);
        position = to;
        return end;
    }
    // A delta of zero counts as forwards, so a playhead resting at the end reports Ended again.
    if (delta >= 0 ? to + TIME_SLACK >= length : to - TIME_SLACK <= 0) {
        position = delta >= 0 ? length : 0;
        // Includes the end itself, since the playhead stops there and no later stretch would reach
        // it.
        keys(from, position, true);
        return PlayheadEnd::Ended;
    }
    keys(from, to, false);
    position = to;
    return PlayheadEnd::None;
}

void AnimationMixer::apply_blend() {
    for (const auto& b : _bindings) b->apply();
}

void AnimationMixer::queue_call(const AnimationTrack& track, const MethodTrack::Key& key) {
    // The call is stored by value and the node weakly, so neither the track nor the node has to
    // outlive the queue.
    if (Node* node = find_track_node(track)) _pending.push_back({node, key.call});
}

bool AnimationMixer::run_calls() {
    if (_pending.empty()) return true;
    Weak<AnimationMixer> self(this);
    std::vector<PendingCall> calls;
    // Taking the queue first lets calls queue new ones without disturbing this loop; those wait
    // for the next run. The local list also outlives the mixer if a call frees it.
    calls.swap(_pending);
    for (const PendingCall& c : calls) {
        // An earlier call may have freed this node; its call is then skipped.
        if (Node* node = c.node.get()) c.call(*node);
        // Once the mixer is gone, the remaining calls are dropped and no member may be touched.
        if (!self.get()) return false;
    }
    return true;
}

void AnimationMixer::clear_caches() {
    _bindings.clear();
    _by_key.clear();
    _by_track.clear();
    // Problems may be reported again from here on, as a new root or library can bring new ones.
    _reported.clear();
}

// ------------------------------------------------------------------ bindings

std::string AnimationMixer::binding_key(const std::string& path, std::uintptr_t setter, std::uintptr_t getter,
                                        std::uintptr_t reach) {
    // Tracks with the same path, accessors and reach get the same key and so share one binding,
    // which is how their values blend into a single write.
    return str(path, "|", setter, "|", getter, "|", reach);
}

TrackBinding* AnimationMixer::cached_binding(const AnimationTrack& track) const {
    // The key is only an address, so value_binding still checks that the binding found matches the
    // track.
    auto it = _by_track.find(&track);
    return it == _by_track.end() ? nullptr : it->second;
}

TrackBinding* AnimationMixer::shared_binding(const std::string& key) const {
    auto it = _by_key.find(key);
    return it == _by_key.end() ? nullptr : it->second;
}

void AnimationMixer::add_binding(const std::string& key, std::unique_ptr<TrackBinding> binding) {
    // The raw pointer is taken before ownership moves into the list; it stays good while the list
    // grows, as the binding itself does not move.
    _by_key[key] = binding.get();
    _bindings.push_back(std::move(binding));
}

Node* AnimationMixer::find_track_node(const AnimationTrack& track) {
    Node* root = find_root();
    if (!root) {
        report_track(track, str("the root node '", _root_node, "' is missing"));
        return nullptr;
    }
    Node* node = root->get_node_or_null(track.get_path());
    if (!node) report_track(track, "its node is missing");
    return node;
}

void AnimationMixer::report_track(const AnimationTrack& track, const std::string& problem) {
    // The insert fails for a track already reported, which keeps a missing node from logging an
    // error every frame.
    if (!_reported.insert(&track).second) return;
    push_error(
        str("AnimationMixer '", get_name(), "': track '", track.get_path(), "' skipped: ", problem, "."));
}

}  // namespace eng
