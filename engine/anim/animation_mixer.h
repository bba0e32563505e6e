#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_track.h"
#include "engine/anim/method_track.h"
#include "engine/anim/track_binding.h"
#include "engine/anim/value_binding.h"
#include "engine/core/property.h"
#include "engine/scene/node.h"

namespace eng {

class Animation;

/// What players and animation trees share: a library of named animations, the root node that track
/// paths start from (the parent by default), the clock that steps them, and the frame's blend: every
/// animation adds its values with a weight, then each property is written once with the weighted mean,
/// then the method keys that were passed run in order.
class AnimationMixer : public Node {
public:
    /// Which clock steps the mixer: process frames, physics steps, or only `advance`.
    enum class CallbackMode : std::uint8_t { Idle, Physics, Manual };

    /// A mixer stepped in process frames, with tracks starting at its parent.
    AnimationMixer();
    /// Copies the library (the animations are shared), the root path and the clock; nothing of playback.
    AnimationMixer(const AnimationMixer& other);
    ~AnimationMixer() override;

    /// Adds (or replaces) the animation called `name`.
    void add_animation(std::string name, std::shared_ptr<Animation> animation);
    /// Removes the animation called `name`.
    void remove_animation(std::string_view name);
    /// Whether an animation is called `name`.
    bool has_animation(std::string_view name) const;
    /// The animation called `name`, or null.
    std::shared_ptr<Animation> get_animation(std::string_view name) const;
    /// The names of the animations, sorted.
    std::vector<std::string> get_animation_list() const;

    /// Path of the node that track paths start from, relative to the mixer ("..": its parent).
    const std::string& get_root_node() const { return _root_node; }
    /// Sets the path that track paths start from.
    void set_root_node(std::string path);
    /// Which clock steps the mixer.
    CallbackMode get_callback_mode_process() const { return _callback_mode; }
    /// Sets the clock that steps the mixer.
    void set_callback_mode_process(CallbackMode mode);
    /// Steps by `delta` seconds now, whatever the clock.
    void advance(double delta) { _advance(delta); }
    /// The node that track paths start from, or null.
    virtual Node* find_root() const;

    /// What a playhead met while it moved.
    enum class PlayheadEnd : std::uint8_t { None, Wrapped, Ended };
    /// Moves `position` in `animation` by `delta` seconds of animation time (backwards when negative),
    /// wrapping when the animation loops and stopping at its ends otherwise; queues the method keys passed
    /// when `run_keys`. Each pass over a loop's end runs its keys once, however large `delta` is.
    PlayheadEnd move_playhead(const Animation& animation, double& position, double delta, bool run_keys);
    /// Adds the values of `animation` at `time` with `weight` to the frame's blend.
    void blend_animation(const Animation& animation, double time, double weight);

    /// The binding where a track gathers its values for `property` of the object `reach` finds from the
    /// node at its path; null while that node or object is missing (reported once per track).
    template <class C, class V>
    ValueBinding<C, V>* value_binding(const AnimationTrack& track, const Property<C, V>& property,
                                      typename ValueBinding<C, V>::Reach reach) {
        auto* binding = dynamic_cast<ValueBinding<C, V>*>(cached_binding(track));
        if (!binding || !binding->matches(track.get_path(), property, reach)) {
            const std::string key = binding_key(
                track.get_path(), reinterpret_cast<std::uintptr_t>(property.set),
                reinterpret_cast<std::uintptr_t>(property.get), reinterpret_cast<std::uintptr_t>(reach));
            binding = dynamic_cast<ValueBinding<C, V>*>(shared_binding(key));
            if (!binding) {
                auto made = std::make_unique<ValueBinding<C, V>>(track.get_path(), property, reach);
                binding = made.get();
                add_binding(key, std::move(made));
            }
            cache_binding(track, binding);
        }
        if (!binding->get_node()) {
            Node* node = find_track_node(track);
            if (!node) return nullptr;
            if (!reach(*node)) {
                report_track(track,
                             str("node '", node->get_name(), "' has no property '", property.name, "'"));
                return nullptr;
            }
            binding->set_node(node);
        }
        return binding;
    }
    /// Queues the call of `key` on the node at the path of `track`; it runs after the frame's values.
    void queue_call(const AnimationTrack& track, const MethodTrack::Key& key);

protected:
    /// Steps playback by `delta` seconds.
    virtual void _advance(double delta) = 0;

    /// Writes the frame's blended values.
    void apply_blend();
    /// Runs the queued calls in order; returns false when a call freed the mixer (stop touching it then).
    bool run_calls();
    /// Forgets every resolved node and binding (after the root or the library changed).
    void clear_caches();

    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct PendingCall {
        Weak<Node> node;
        std::function<void(Node&)> call;
    };

    void queue_method_keys(const Animation& animation, double from, double to, bool include_end);
    static std::string binding_key(const std::string& path, std::uintptr_t setter, std::uintptr_t getter,
                                   std::uintptr_t reach);
    TrackBinding* cached_binding(const AnimationTrack& track) const;
    TrackBinding* shared_binding(const std::string& key) const;
    void add_binding(const std::string& key, std::unique_ptr<TrackBinding> binding);
    void cache_binding(const AnimationTrack& track, TrackBinding* binding) { _by_track[&track] = binding; }
    Node* find_track_node(const AnimationTrack& track);
    void report_track(const AnimationTrack& track, const std::string& problem);

    std::map<std::string, std::shared_ptr<Animation>, std::less<>> _library;
    std::string _root_node = "..";
    CallbackMode _callback_mode = CallbackMode::Idle;
    // Bindings in the order they were made, so properties are written in track order.
    std::vector<std::unique_ptr<TrackBinding>> _bindings;
    std::unordered_map<std::string, TrackBinding*> _by_key;
    std::unordered_map<const AnimationTrack*, TrackBinding*> _by_track;
    std::unordered_set<const AnimationTrack*> _reported;
    // The root the bindings were made under; another root (the mixer moved) starts them afresh.
    Weak<Node> _bound_root;
    std::vector<PendingCall> _pending;
};

}  // namespace eng
