/*
 * Keeps calls sorted by time and hands the mixer those that a playback step passes, in playing
 * order.
 */
#include "engine/anim/method_track.h"

#include <algorithm>

#include "engine/anim/animation_mixer.h"

namespace eng {

MethodTrack& MethodTrack::insert(Key key) {
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](double t, const Key& k) { return t < k.time; });
    _keys.insert(it, std::move(key));
    return *this;
}

// The end is left out unless asked for, so steps 0 to 0.5 and 0.5 to 1 queue a key at 0.5 once.
// Playing backwards mirrors the rule.
void MethodTrack::queue_calls(AnimationMixer& mixer, double from, double to, bool include_end) const {
    if (from <= to) {
        for (const Key& k : _keys)
            if (k.time >= from && (k.time < to || (include_end && k.time == to))) mixer.queue_call(*this, k);
    } else {
        for (auto it = _keys.rbegin(); it != _keys.rend(); ++it)
            if (it->time <= from && (it->time > to || (include_end && it->time == to)))
                mixer.queue_call(*this, *it);
    }
}

}  // namespace eng
