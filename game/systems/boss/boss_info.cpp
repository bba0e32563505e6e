/*
 * Registers a `BossInfo` record for each boss path, with an icon painted in code from filled
 * rectangles instead of loaded from a picture. A registration pairs a path with a lambda, which
 * draws the icon and hands it to `make_info` with the two text keys. Within an icon the order of
 * the fills matters, as later rectangles cover earlier ones.
 */
#include "game/systems/boss/boss_info.h"

#include <utility>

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
    // Rectangles are x, y, width, height: the base fills rows 26 to 31, down to the icon's edge.
    // The chest ends at row 25 and the head at row 13, so the parts meet without gaps.
    image->fill_rect(eng::Rect2i(6, 26, 20, 6), stone.darkened(0.35f));
    image->fill_rect(eng::Rect2i(9, 14, 14, 12), stone.darkened(0.15f));
    image->fill_rect(eng::Rect2i(10, 2, 12, 12), stone);
    // Painted after the head, which spans columns 10 to 21 and rows 2 to 13 and would otherwise
    // cover the eye.
    image->fill_rect(eng::Rect2i(17, 6, 3, 3), KV7Colors::MAGENTA);
    return eng::ImageTexture::create_from_image(image);
}

// The lollipop's icon: a pink candy on its stick with a gold cap.
std::shared_ptr<eng::Texture2D> lollipop_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    image->fill_rect(eng::Rect2i(14, 18, 4, 13), eng::Color(0.95f, 0.92f, 0.85f));
    // The candy reaches down to row 19 and hides the top two rows of the stick, which starts at
    // row 18.
    image->fill_rect(eng::Rect2i(6, 4, 20, 16), eng::Color(0.95f, 0.35f, 0.6f));
    image->fill_rect(eng::Rect2i(9, 1, 14, 4), eng::Color(0.95f, 0.75f, 0.25f));
    return eng::ImageTexture::create_from_image(image);
}

// Ju's icon: her face under dark hair, the magenta jersey below.
std::shared_ptr<eng::Texture2D> goalkeeper_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    image->fill_rect(eng::Rect2i(4, 22, 24, 10), KV7Colors::MAGENTA);
    image->fill_rect(eng::Rect2i(9, 4, 14, 18), eng::Color(0.78f, 0.55f, 0.4f));
    // The hair covers the face's top rows, 4 to 6, and sticks out one column on either side: 8 to
    // 23 against the face's 9 to 22.
    image->fill_rect(eng::Rect2i(8, 1, 16, 6), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(12, 11, 2, 2), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(18, 11, 2, 2), KV7Colors::GREY_DARK);
    return eng::ImageTexture::create_from_image(image);
}

// The train's icon: the front of an engine with its three faces' eyes glowing.
std::shared_ptr<eng::Texture2D> train_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    image->fill_rect(eng::Rect2i(4, 8, 24, 20), KV7Colors::GREY_DARK);
    // Overlaps the last two rows of the body, 26 and 27, and reaches two rows below it.
    image->fill_rect(eng::Rect2i(4, 26, 24, 4), KV7Colors::RED);
    image->fill_rect(eng::Rect2i(13, 2, 6, 6), KV7Colors::GREY_DARK.darkened(0.3f));
    // Three pairs mirrored about the icon's middle: a larger one high in the centre at columns 12
    // and 17, and smaller ones lower down at 7 and 10, and at 20 and 23.
    for (const eng::Rect2i eye :
         {eng::Rect2i(12, 11, 3, 3), eng::Rect2i(17, 11, 3, 3), eng::Rect2i(7, 19, 2, 2),
          eng::Rect2i(10, 19, 2, 2), eng::Rect2i(20, 19, 2, 2), eng::Rect2i(23, 19, 2, 2)})
        image->fill_rect(eye, KV7Colors::RED_LIGHT);
    return eng::ImageTexture::create_from_image(image);
}

// The dog's icon: a brown head with dark ears and a black nose.
std::shared_ptr<eng::Texture2D> dog_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    const eng::Color fur(0.55f, 0.36f, 0.22f);
    const eng::Color dark(0.12f, 0.1f, 0.1f);
    image->fill_rect(eng::Rect2i(6, 8, 20, 18), fur);
    // The ears start two rows above the head and overlap it by two columns on each side, so they
    // must be painted after the fur.
    image->fill_rect(eng::Rect2i(3, 6, 5, 12), dark);
    image->fill_rect(eng::Rect2i(24, 6, 5, 12), dark);
    image->fill_rect(eng::Rect2i(11, 13, 3, 3), dark);
    image->fill_rect(eng::Rect2i(18, 13, 3, 3), dark);
    image->fill_rect(eng::Rect2i(14, 19, 4, 3), dark);
    return eng::ImageTexture::create_from_image(image);
}

// The evil hand's icon: a purple hand, palm down, its fingers spread toward the bottom.
std::shared_ptr<eng::Texture2D> hand_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    const eng::Color skin(0.42f, 0.3f, 0.5f);
    image->fill_rect(eng::Rect2i(7, 3, 18, 14), skin);
    // The fingers start at columns 7, 12, 17 and 22, with gaps of two columns. The last ends at
    // column 24, flush with the palm, and row 17 is the first below the palm.
    for (int finger = 0; finger < 4; ++finger) image->fill_rect(eng::Rect2i(7 + finger * 5, 17, 3, 12), skin);
    image->fill_rect(eng::Rect2i(25, 9, 5, 4), skin);
    image->fill_rect(eng::Rect2i(12, 7, 3, 3), KV7Colors::RED_LIGHT);
    image->fill_rect(eng::Rect2i(18, 7, 3, 3), KV7Colors::RED_LIGHT);
    return eng::ImageTexture::create_from_image(image);
}

// Ivo's icon: his coffin standing upright, its two doors ajar with a glow between them.
std::shared_ptr<eng::Texture2D> ivo_icon() {
    auto image = eng::Image::create(ICON_SIZE, ICON_SIZE);
    const eng::Color wood(0.3f, 0.2f, 0.16f);
    image->fill_rect(eng::Rect2i(9, 2, 14, 28), wood);
    image->fill_rect(eng::Rect2i(11, 4, 10, 11), wood.lightened(0.2f));
    image->fill_rect(eng::Rect2i(11, 17, 10, 11), wood.lightened(0.2f));
    // Fills exactly the two rows left between the panels: the upper one ends at row 14 and the
    // lower one starts at row 17.
    image->fill_rect(eng::Rect2i(11, 15, 10, 2), KV7Colors::MAGENTA_VERY_BRIGHT);
    return eng::ImageTexture::create_from_image(image);
}

// Both texts are translation keys of the same type, so swapping them would compile unnoticed. A
// call makes a new record, which takes over the icon.
std::shared_ptr<eng::Resource> make_info(const char* name_key, const char* presentation_key,
                                         std::shared_ptr<eng::Texture2D> icon) {
    auto info = std::make_shared<BossInfo>();
    info->boss_id = name_key;
    info->boss_presentation_text = presentation_key;
    info->boss_icon = std::move(icon);
    return info;
}

// The constants below are not used by name; constructing them at start-up is what ties a path to
// its record. The icon is drawn inside the lambda, thus not before the lambda is called.
const eng::ResourceRegistration boss_0{
    BossInfo::BOSS_0, [] { return make_info("boss_0_name", "boss_0_presentation", statue_icon()); }};
const eng::ResourceRegistration boss_1{
    BossInfo::BOSS_1, [] { return make_info("boss_1_name", "boss_1_presentation", lollipop_icon()); }};
const eng::ResourceRegistration boss_2{
    BossInfo::BOSS_2, [] { return make_info("boss_2_name", "boss_2_presentation", goalkeeper_icon()); }};
const eng::ResourceRegistration boss_3{
    BossInfo::BOSS_3, [] { return make_info("boss_3_name", "boss_3_presentation", train_icon()); }};
// The three records numbered 5 are told apart by a letter, which must agree between the path and
// both keys.
const eng::ResourceRegistration boss_5_a{
    BossInfo::BOSS_5_A, [] { return make_info("boss_5_a_name", "boss_5_a_presentation", hand_icon()); }};
const eng::ResourceRegistration boss_5_b{
    BossInfo::BOSS_5_B, [] { return make_info("boss_5_b_name", "boss_5_b_presentation", dog_icon()); }};
const eng::ResourceRegistration boss_5_c{
    BossInfo::BOSS_5_C, [] { return make_info("boss_5_c_name", "boss_5_c_presentation", ivo_icon()); }};

}  // namespace
