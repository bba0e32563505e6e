/*
 * Turns a yes-or-no shape function into a square texture by testing it once per pixel.
 */
#include "game/elements/icons/icon_drawing.h"

#include "engine/render/image.h"
#include "engine/render/image_texture.h"

namespace icon_drawing {

bool in_disc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

std::shared_ptr<eng::Resource> icon(const std::function<bool(float, float)>& inside) {
    auto image = eng::Image::create(SIZE, SIZE);
    // Testing at pixel centres keeps shapes around 32 symmetric: columns 31 and 32 are tested at
    // 31.5 and 32.5.
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (inside(x + 0.5f, y + 0.5f)) image->set_pixel(x, y, eng::Color::WHITE);
    return eng::ImageTexture::create_from_image(std::move(image));
}

}  // namespace icon_drawing
