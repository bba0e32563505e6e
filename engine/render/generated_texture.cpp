/*
 * Caches an image that the subclass draws on demand, and drops it whenever the size, the source or
 * the source's contents change.
 */
#include "engine/render/generated_texture.h"

#include "engine/core/log.h"
#include "engine/core/str.h"

namespace eng {

// The copy makes its own connection to the source, and starts with no image and version 1.
GeneratedTexture::GeneratedTexture(const GeneratedTexture& other)
    : Texture2D(other), _width(other._width), _height(other._height), _source(other._source) {
    connect_source();
}

GeneratedTexture::~GeneratedTexture() {
    if (_source) _source->changed.disconnect(_connection);
}

std::shared_ptr<const Image> GeneratedTexture::get_image() const {
    if (!_image) {
        auto image = Image::create(_width, _height);
        draw(*image);
        _image = std::move(image);
    }
    return _image;
}

void GeneratedTexture::resize(int width, int height) {
    if (width < 1 || height < 1) {
        push_error(
            str("GeneratedTexture: size ", width, " by ", height, " refused, both must be at least 1"));
        return;
    }
    _width = width;
    _height = height;
    regenerate();
}

// The version rises before the signal, so listeners already read the new one. Whoever still holds
// the old image keeps it alive.
void GeneratedTexture::regenerate() {
    _image.reset();
    ++_version;
    changed.emit();
}

void GeneratedTexture::watch(std::shared_ptr<Resource> source) {
    // The old connection has to go while _source still points to the resource it belongs to.
    if (_source) _source->changed.disconnect(_connection);
    _source = std::move(source);
    connect_source();
    regenerate();
}

void GeneratedTexture::connect_source() {
    if (_source) _connection = _source->changed.connect(this, [this] { regenerate(); });
}

}  // namespace eng
