/*
 * Registers one contact resource for each id in `IDS` and draws the contacts' pictures in code.
 * Each registration keeps a function that holds an index, and `make_contact` uses that index for
 * both the id and the colour, so the two arrays must stay in the same order. A contact's two
 * pictures share its colour and differ in the size of the eyes.
 */
#include "game/modules/text_flow/zap/zap_speakers.h"

#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"

namespace zap_speakers {

std::string path(std::string_view id) {
    return std::string(FOLDER) + "zap_speaker_" + std::string(id);
}

}  // namespace zap_speakers

namespace {

constexpr int PORTRAIT_SIZE = 64;

// The tint of each contact, in the order of `zap_speakers::IDS`.
constexpr std::array<eng::Color, zap_speakers::IDS.size()> COLORS{
    KV7Colors::MAGENTA,   KV7Colors::SKY_BLUE,      KV7Colors::PINK_BRIGHT, KV7Colors::BLUE,
    KV7Colors::RED_LIGHT, KV7Colors::GREENISH_BLUE, KV7Colors::GREY_LIGHT,
};

// Compares squared distances, which spares a square root; a point exactly on the circle counts as
// inside.
bool inside(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A round face in the contact's colour with two eyes; `wide` opens the eyes for the card's second picture.
std::shared_ptr<eng::Texture2D> portrait(eng::Color color, bool wide) {
    auto image = eng::Image::create(PORTRAIT_SIZE, PORTRAIT_SIZE);
    const float centre = PORTRAIT_SIZE * 0.5f;
    const float eye = wide ? 6.0f : 4.0f;
    for (int y = 0; y < PORTRAIT_SIZE; ++y)
        for (int x = 0; x < PORTRAIT_SIZE; ++x) {
            // Measuring from pixel centres keeps the face symmetric: columns 0 and 63 lie at 0.5
            // and 63.5, both 31.5 from the centre at 32 and so outside the radius of 31.
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            if (!inside(px, py, centre, centre, centre - 1.0f)) continue;
            // The eyes are centred at (21, 28) and (43, 28), with a radius of 4, or 6 when wide.
            const bool is_eye = inside(px, py, centre - 11.0f, centre - 4.0f, eye) ||
                                inside(px, py, centre + 11.0f, centre - 4.0f, eye);
            image->set_pixel(x, y, is_eye ? KV7Colors::BLACK : color);
        }
    return eng::ImageTexture::create_from_image(std::move(image));
}

std::shared_ptr<eng::Resource> make_contact(std::size_t index) {
    auto made = std::make_shared<TextFlowZapSpeaker>();
    made->id = std::string(zap_speakers::IDS[index]);
    // A new id needs a colour at the same position: the array takes its size from `IDS`, so a
    // forgotten entry still compiles and yields a default colour.
    made->color = COLORS[index];
    made->icon_1 = portrait(made->color, false);
    made->icon_2 = portrait(made->color, true);
    return made;
}

// The pictures are not drawn here but when a registered function is called. The index is captured
// by value, since the loop variable is gone by then.
std::vector<eng::ResourceRegistration> register_contacts() {
    std::vector<eng::ResourceRegistration> made;
    for (std::size_t i = 0; i < zap_speakers::IDS.size(); ++i)
        made.emplace_back(zap_speakers::path(zap_speakers::IDS[i]), [i] { return make_contact(i); });
    return made;
}

const std::vector<eng::ResourceRegistration> registrations = register_contacts();

}  // namespace
