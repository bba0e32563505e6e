#pragma once

#include <cstdint>

#include "engine/render/visible_on_screen_notifier_3d.h"

namespace eng {

/// An on-screen notifier that stops its parent's processing while the box is out of view.
class VisibleOnScreenEnabler3D : public Clones<VisibleOnScreenEnabler3D, VisibleOnScreenNotifier3D> {
public:
    /// The process mode the parent gets back when the box comes into view.
    enum class EnableMode : std::uint8_t { Inherit, Always, WhenPaused };

    VisibleOnScreenEnabler3D() = default;
    VisibleOnScreenEnabler3D(const VisibleOnScreenEnabler3D& other) : Clones(other), _mode(other._mode) {}

    /// The `enable_mode` setting.
    EnableMode get_enable_mode() const { return _mode; }
    /// Sets `enable_mode`.
    void set_enable_mode(EnableMode mode) { _mode = mode; }

protected:
    void _ready() override;
    // See VisibleOnScreenNotifier3D::_on_screen_changed
    void _on_screen_changed(bool on_screen) override;

private:
    EnableMode _mode = EnableMode::Inherit;
};

}  // namespace eng
