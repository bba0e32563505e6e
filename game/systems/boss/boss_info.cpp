#include "game/systems/boss/boss_info.h"

#include "engine/math/rect2.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

// The statue's icon: a grey bust on its base with one glowing eye, 32 pixels square.
constexpr int ICON_SIZE = 32;

std::shared_ptr<eng::Texture2D> statue_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    const eng::Color stone(0.72f, 0.72f, 0.68f);
    image->fill_rect(eng::Rect2i(6, 26, 20, 6), stone.darkened(0.35f));
    image->fill_rect(eng::Rect2i(9, 14, 14, 12), stone.darkened(0.15f));
    image->fill_rect(eng::Rect2i(10, 2, 12, 12), stone);
    image->fill_rect(eng::Rect2i(17, 6, 3, 3), KV7Colors::MAGENTA);
    return eng::ImageTexture::create_from_image(image);
}

// Ju's icon: her face under dark hair, the magenta jersey below.
std::shared_ptr<eng::Texture2D> goalkeeper_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    image->fill_rect(eng::Rect2i(4, 22, 24, 10), KV7Colors::MAGENTA);
    image->fill_rect(eng::Rect2i(9, 4, 14, 18), eng::Color(0.78f, 0.55f, 0.4f));
    image->fill_rect(eng::Rect2i(8, 1, 16, 6), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(12, 11, 2, 2), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(18, 11, 2, 2), KV7Colors::GREY_DARK);
    return eng::ImageTexture::create_from_image(image);
}

// The train's icon: the front of an engine with its three faces' eyes glowing.
std::shared_ptr<eng::Texture2D> train_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    image->fill_rect(eng::Rect2i(4, 8, 24, 20), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(4, 26, 24, 4), KV7Colors::RED);
    image->fill_rect(eng::Rect2i(13, 2, 6, 6), KV7Colors::GREY_DARK.darkened(0.3f));
    for (const eng::Rect2i eye :
         {eng::Rect2i(12, 11, 3, 3), eng::Rect2i(17, 11, 3, 3), eng::Rect2i(7, 19, 2, 2),
          eng::Rect2i(10, 19, 2, 2), eng::Rect2i(20, 19, 2, 2), eng::Rect2i(23, 19, 2, 2)})
        image->fill_rect(eye, KV7Colors::RED_LIGHT);
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::Resource> make_boss_3() {
    auto info = std::make_shared<BossInfo>();
    info->boss_id = "boss_3_name";
    info->boss_presentation_text = "boss_3_presentation";
    info->boss_icon = train_icon();
    return info;
}

std::shared_ptr<eng::Resource> make_boss_0() {
    auto info = std::make_shared<BossInfo>();
    info->boss_id = "boss_0_name";
    info->boss_presentation_text = "boss_0_presentation";
    info->boss_icon = statue_icon();
    return info;
}

std::shared_ptr<eng::Resource> make_boss_2() {
    auto info = std::make_shared<BossInfo>();
    info->boss_id = "boss_2_name";
    info->boss_presentation_text = "boss_2_presentation";
    info->boss_icon = goalkeeper_icon();
    return info;
}

const eng::ResourceRegistration boss_0{BossInfo::BOSS_0, make_boss_0};
const eng::ResourceRegistration boss_2{BossInfo::BOSS_2, make_boss_2};
const eng::ResourceRegistration boss_3{BossInfo::BOSS_3, make_boss_3};

}  // namespace
