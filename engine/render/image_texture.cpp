/*
 * Presents an image as a texture whose version is the image's own version plus `_offset`, so pixel
 * writes and image swaps both show as a higher number.
 */
#include "engine/render/image_texture.h"

namespace eng {

ImageTexture::ImageTexture(std::shared_ptr<Image> image) : _image(std::move(image)) {}

std::shared_ptr<ImageTexture> ImageTexture::create_from_image(std::shared_ptr<Image> image) {
    return std::make_shared<ImageTexture>(std::move(image));
}

std::shared_ptr<ImageTexture> ImageTexture::create_filled(int width, int height, Color color) {
    return create_from_image(Image::create(width, height, color));
}

void ImageTexture::set_image(std::shared_ptr<Image> image) {
    const auto before = static_cast<std::int64_t>(get_version());
    _image = std::move(image);
    const auto now = static_cast<std::int64_t>(_image ? _image->get_version() : 0);
    // Makes the new total exactly `before` + 1: from 7, an image at version 3 gives offset 5, and
    // one at version 10 gives -2; both total 8.
    _offset = before + 1 - now;
    changed.emit();
}

std::uint64_t ImageTexture::get_version() const {
    return static_cast<std::uint64_t>(_offset +
                                      static_cast<std::int64_t>(_image ? _image->get_version() : 0));
}

}  // namespace eng
