#pragma once

namespace eng {

/// Where a mixer gathers the blended value of one property of one node during a frame.
class TrackBinding {
public:
    virtual ~TrackBinding() = default;
    /// Writes the gathered value (if any arrived this frame) and starts gathering anew.
    virtual void apply() = 0;
};

}  // namespace eng
