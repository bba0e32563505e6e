#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture_2d.h"

namespace eng {

/// A texture whose pixels are worked out from settings rather than stored: the image is built when first
/// asked for and again after a setting (or the resource it is built from) changes.
class GeneratedTexture : public Texture2D {
public:
    /// A copy follows the same source resource.
    GeneratedTexture(const GeneratedTexture& other);
    /// Not assignable: the link to the source belongs to one texture.
    GeneratedTexture& operator=(const GeneratedTexture&) = delete;
    /// Stops following the source.
    ~GeneratedTexture() override;

    // See Texture2D::get_width
    int get_width() const override { return _width; }
    // See Texture2D::get_height
    int get_height() const override { return _height; }
    // See Texture2D::get_image
    std::shared_ptr<const Image> get_image() const override;
    // See Texture2D::get_version
    std::uint64_t get_version() const override { return _version; }

protected:
    /// A `width` by `height` texture.
    GeneratedTexture(int width, int height) : _width(width), _height(height) {}

    /// Changes the size; sizes below 1 are refused with an error.
    void resize(int width, int height);
    /// Builds the image again on next use and tells users.
    void regenerate();
    /// Rebuilds whenever `source` changes (null follows nothing).
    void watch(std::shared_ptr<Resource> source);
    /// Fills `image`, already of the texture's size.
    virtual void draw(Image& image) const = 0;

private:
    void connect_source();

    int _width;
    int _height;
    std::uint64_t _version = 1;
    std::shared_ptr<Resource> _source;
    std::uint64_t _connection = 0;
    mutable std::shared_ptr<const Image> _image;
};

}  // namespace eng
