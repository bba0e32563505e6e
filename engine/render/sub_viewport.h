#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/viewport_texture.h"
#include "engine/scene/viewport.h"

namespace eng {

/// A viewport drawn into a picture of its own (the level's view), drawn before the viewports above it.
/// Its picture is shown through `get_texture`.
class SubViewport : public Clones<SubViewport, Viewport> {
public:
    /// When its picture is redrawn.
    enum class UpdateMode : std::uint8_t {
        Disabled,  ///< never (the last picture stays)
        Once,      ///< in the next frame, then Disabled
        Always,    ///< every frame
    };

    SubViewport() = default;
    SubViewport(const SubViewport& other)
        : Clones(other), _update(other._update), _transparent(other._transparent), _clear(other._clear) {}

    /// The `update_mode` setting.
    UpdateMode get_update_mode() const { return _update; }
    /// Sets `update_mode`.
    void set_update_mode(UpdateMode mode) { _update = mode; }
    /// Whether the background stays transparent (what it is drawn over shows through).
    bool get_transparent_background() const { return _transparent; }
    /// Sets `transparent_background`.
    void set_transparent_background(bool transparent) { _transparent = transparent; }
    /// The background when no environment sets one.
    Color get_clear_color() const { return _clear; }
    /// Sets `clear_color`.
    void set_clear_color(Color color) { _clear = color; }

    /// Its picture as a texture (made on first use, shared afterwards).
    const std::shared_ptr<ViewportTexture>& get_texture();

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    UpdateMode _update = UpdateMode::Always;
    bool _transparent = false;
    Color _clear{0.3f, 0.3f, 0.3f, 1.0f};
    std::shared_ptr<ViewportTexture> _texture;
};

}  // namespace eng
