/*
 * Registers two resources, a photo drawn in code and the table that leads from image ids to
 * resource paths, and looks ids up in that table. The table holds paths, not pictures, so a new
 * picture needs both a registration at its path and an entry in `make_table`.
 */
#include "game/modules/text_flow/zap/zap_images_info.h"

#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

constexpr std::string_view CHURCH_PHOTO = "res://modules/text_flow/zap/images/zap_img_church";

// A photo sent in the chat, drawn in code: the hub's church under a sky.
std::shared_ptr<eng::Resource> make_church_photo() {
    // Later rectangles cover earlier ones. The body spans rows 24 to 51 and so overlaps the lower
    // strip, which starts at row 48; the last rectangle covers the top two rows of the tower.
    auto image = eng::Image::create(96, 64);
    image->fill_rect(eng::Rect2i(0, 0, 96, 64), KV7Colors::SKY_BLUE);
    image->fill_rect(eng::Rect2i(0, 48, 96, 16), KV7Colors::GREENISH_BLUE_DARK);
    image->fill_rect(eng::Rect2i(34, 24, 28, 28), KV7Colors::GREY_LIGHT);
    image->fill_rect(eng::Rect2i(44, 10, 8, 14), KV7Colors::GREY_LIGHT);
    image->fill_rect(eng::Rect2i(42, 38, 12, 14), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(46, 2, 4, 10), KV7Colors::BUTTON_ICON);
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::Resource> make_table() {
    auto table = std::make_shared<ZapImagesInfo>();
    table->img_paths.emplace("zap_img_church", CHURCH_PHOTO);
    return table;
}

const eng::ResourceRegistration church_photo{CHURCH_PHOTO, make_church_photo};
const eng::ResourceRegistration table{ZapImagesInfo::RESOURCE_PATH, make_table};

}  // namespace

std::string ZapImagesInfo::get_img_path(std::string_view key) const {
    // The map's transparent comparison lets `find` take the view directly, without building a
    // string for the key.
    auto found = img_paths.find(key);
    return found == img_paths.end() ? std::string() : found->second;
}

std::shared_ptr<ZapImagesInfo> ZapImagesInfo::get_default() {
    return eng::load<ZapImagesInfo>(RESOURCE_PATH);
}
