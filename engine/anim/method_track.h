#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_track.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/node.h"

namespace eng {

/// A track that calls functions on the node at its path when playback passes the keys' times. Keys are
/// stored as functions of the node, so one animation serves every copy of a scene.
class MethodTrack final : public AnimationTrack {
public:
    /// One key: a call at a time.
    struct Key {
        double time;                      ///< Seconds from the start.
        std::string method;               ///< Name for logs.
        std::function<void(Node&)> call;  ///< What runs on the track's node.
    };

    using AnimationTrack::AnimationTrack;

    /// Adds a call of `f(C&)` at `time` on the track's node, which must be a C (keys stay sorted by time;
    /// calls at one time run in the order they were added).
    template <class C = Node, class F>
    MethodTrack& insert_key(double time, std::string method, F f) {
        std::function<void(Node&)> call;
        if constexpr (std::is_same_v<C, Node>) {
            call = std::move(f);
        } else {
            call = [f = std::move(f), method](Node& node) {
                if (C* target = dynamic_cast<C*>(&node)) {
                    f(*target);
                } else {
                    push_error(
                        str("Animation: node '", node.get_name(), "' cannot take the call '", method, "'."));
                }
            };
        }
        return insert(Key{time, std::move(method), std::move(call)});
    }
    /// The key at `index`.
    const Key& get_key(int index) const { return _keys[static_cast<std::size_t>(index)]; }

    // See AnimationTrack::get_key_count
    int get_key_count() const override { return static_cast<int>(_keys.size()); }
    // See AnimationTrack::get_key_time
    double get_key_time(int index) const override { return get_key(index).time; }
    // See AnimationTrack::clone
    std::unique_ptr<AnimationTrack> clone() const override { return std::make_unique<MethodTrack>(*this); }
    // See AnimationTrack::queue_calls
    void queue_calls(AnimationMixer& mixer, double from, double to, bool include_end) const override;

private:
    MethodTrack& insert(Key key);

    std::vector<Key> _keys;
};

}  // namespace eng
