#pragma once

#include "engine/core/object.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/viewport.h"

namespace eng {

/// The picture a viewport drew in the last frame, as a texture (a sub-viewport shown in the window). It has
/// no pixels in memory: a GPU back-end samples the picture where it lies; take `RenderService::
/// get_viewport_image` to read it.
class ViewportTexture : public ResourceClones<ViewportTexture, Texture2D> {
public:
    ViewportTexture() = default;
    /// The picture of `viewport`.
    explicit ViewportTexture(Viewport* viewport) : _viewport(viewport) {}

    /// The viewport shown (null once it is gone).
    Viewport* get_viewport() const { return _viewport.get(); }
    /// The instance id of the viewport shown (0 for none).
    ObjectId get_viewport_id() const;

    // See Texture2D::get_width
    int get_width() const override;
    // See Texture2D::get_height
    int get_height() const override;
    // See Texture2D::get_image
    std::shared_ptr<const Image> get_image() const override { return nullptr; }
    // See Texture2D::get_version
    std::uint64_t get_version() const override { return 0; }

private:
    Weak<Viewport> _viewport;
};

}  // namespace eng
