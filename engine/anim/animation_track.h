#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class AnimationMixer;

/// How a value track moves between its keys.
enum class Interpolation : std::uint8_t { Step, Linear, Cubic };

/// One track of an Animation: keys at times on the node at `path`, relative to the mixer's root node.
class AnimationTrack {
public:
    /// A track on the node at `path` ("." is the root node itself).
    explicit AnimationTrack(std::string path) : _path(std::move(path)) {}
    virtual ~AnimationTrack() = default;

    /// The node path, relative to the mixer's root node.
    const std::string& get_path() const { return _path; }
    /// Number of keys.
    virtual int get_key_count() const = 0;
    /// Time of key `index` in seconds.
    virtual double get_key_time(int index) const = 0;
    /// A copy of the track with its keys.
    virtual std::unique_ptr<AnimationTrack> clone() const = 0;

    /// Adds the track's value at `time` with `weight` to the mixer's blend (value tracks only).
    virtual void blend(AnimationMixer& /*mixer*/, double /*time*/, double /*weight*/) const {}
    /// Queues the calls of keys in [from, to) (forward) or (to, from] (backward) on the mixer, end
    /// included when `include_end` (method tracks only).
    virtual void queue_calls(AnimationMixer& /*mixer*/, double /*from*/, double /*to*/,
                             bool /*include_end*/) const {}

private:
    std::string _path;
};

}  // namespace eng
