#pragma once

#include <memory>

#include "engine/render/texture_2d.h"

namespace eng {

/// A texture that shows an image. Writing to the image (`set_pixel`, `blit_rect`) shows on the next draw.
class ImageTexture : public ResourceClones<ImageTexture, Texture2D> {
public:
    ImageTexture() = default;
    /// A texture of `image` (shared, not copied).
    explicit ImageTexture(std::shared_ptr<Image> image);

    /// A new texture of `image`.
    static std::shared_ptr<ImageTexture> create_from_image(std::shared_ptr<Image> image);
    /// A new texture of a `width` by `height` image filled with one colour (1 by 1 textures tint things).
    static std::shared_ptr<ImageTexture> create_filled(int width, int height, Color color);

    /// Shows another image.
    void set_image(std::shared_ptr<Image> image);
    /// The image shown, writable.
    const std::shared_ptr<Image>& get_mutable_image() const { return _image; }

    // See Texture2D::get_width
    int get_width() const override { return _image ? _image->get_width() : 0; }
    // See Texture2D::get_height
    int get_height() const override { return _image ? _image->get_height() : 0; }
    // See Texture2D::get_image
    std::shared_ptr<const Image> get_image() const override { return _image; }
    // See Texture2D::get_version
    std::uint64_t get_version() const override;

private:
    std::shared_ptr<Image> _image;
    // Added to the image's version so the total keeps rising when another image is set.
    std::int64_t _offset = 0;
};

}  // namespace eng
