#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/animation_track.h"
#include "engine/anim/method_track.h"
#include "engine/anim/value_track.h"
#include "engine/core/property.h"
#include "engine/scene/property_names.h"
#include "engine/scene/resource.h"

namespace eng {

/// Keyed changes over time, authored in code: value tracks on typed properties and method tracks, over a
/// length in seconds, played once or looped. Shared between players (copies of a scene play one animation).
class Animation : public ResourceClones<Animation> {
public:
    /// An animation of `length` seconds.
    explicit Animation(double length = 1.0) : _length(length) {}
    /// A copy with copies of the tracks.
    Animation(const Animation& other);

    /// Length in seconds.
    double get_length() const { return _length; }
    /// Sets the length (not negative).
    void set_length(double length);
    /// Whether playback wraps around at the end (a looping animation never finishes).
    bool has_loop() const { return _loop; }
    /// Makes playback wrap around at the end or not.
    void set_loop(bool loop) { _loop = loop; }

    /// Adds a track on `property` of the node at `path` (relative to the player's root node).
    template <class C, class V>
    ValueTrack<C, V>& add_value_track(std::string path, const Property<C, V>& property,
                                      Interpolation interpolation = Interpolation::Linear) {
        static_assert(std::is_base_of_v<Node, C>, "a property of something else than a node needs a reach");
        return add_value_track(std::move(path), &reach_node<C>, property, interpolation);
    }
    /// Adds a track on `property` of the object `reach` finds from the node at `path` (a resource the
    /// node holds, such as its material).
    template <class C, class V>
    ValueTrack<C, V>& add_value_track(std::string path, C* (*reach)(Node&), const Property<C, V>& property,
                                      Interpolation interpolation = Interpolation::Linear) {
        auto track = std::make_unique<ValueTrack<C, V>>(std::move(path), property, interpolation, reach);
        ValueTrack<C, V>& ref = *track;
        _tracks.push_back(std::move(track));
        return ref;
    }
    /// Adds a track on the property called `name` of the node at `path`, of whichever class the node turns
    /// out to be. A name no class has for a V is one error line, and the track writes nothing.
    template <class V>
    ValueTrack<Object, V>& add_value_track(std::string path, std::string_view name,
                                           Interpolation interpolation = Interpolation::Linear) {
        const NamedProperty* found = detail::find_named_property(name, typeid(V));
        if (!found)
            return add_value_track(std::move(path), &reach_nothing, detail::no_property<V>, interpolation);
        return add_value_track(std::move(path), found->reach,
                               *static_cast<const Property<Object, V>*>(found->handle), interpolation);
    }
    /// Adds a track of calls on the node at `path`.
    MethodTrack& add_method_track(std::string path);

    /// Number of tracks.
    int get_track_count() const { return static_cast<int>(_tracks.size()); }
    /// Track `index`, in the order added.
    const AnimationTrack& get_track(int index) const { return *_tracks[static_cast<std::size_t>(index)]; }

private:
    static Object* reach_nothing(Node&) { return nullptr; }

    std::vector<std::unique_ptr<AnimationTrack>> _tracks;
    double _length;
    bool _loop = false;
};

}  // namespace eng
