/*
 * Copies an animation and manages its track list; a copy clones the tracks, so editing them leaves
 * the original's list alone.
 */
#include "engine/anim/animation.h"

#include <cassert>

namespace eng {

Animation::Animation(const Animation& other)
    : ResourceClones<Animation>(other), _length(other._length), _loop(other._loop) {
    _tracks.reserve(other._tracks.size());
    for (const auto& t : other._tracks) _tracks.push_back(t->clone());
}

void Animation::set_length(double length) {
    assert(length >= 0 && "an animation cannot be shorter than nothing");
    _length = length;
}

MethodTrack& Animation::add_method_track(std::string path) {
    auto track = std::make_unique<MethodTrack>(std::move(path));
    // The track lives on the heap, so this reference survives growth of the vector.
    MethodTrack& ref = *track;
    _tracks.push_back(std::move(track));
    return ref;
}

}  // namespace eng
