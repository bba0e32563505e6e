/*
 * Builds the marker from two flat sprites and drives it through their modulate alpha. A warning
 * tweens the closeness, which is shaped into the border's opacity; each frame then reads that
 * opacity back to decide whether the expander pulses and how strongly. The shaped closeness also
 * sets the pulse speed. The sprites are looked up in _ready, so a closeness set earlier reaches no
 * border.
 */
#include "game/elements/attack_previews/attack_preview.h"

#include <algorithm>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/math/math_funcs.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

constexpr int TEXTURE_SIZE = 64;
constexpr int BORDER_PIXELS = 5;
constexpr float SHOW_FROM = 0.35f;
constexpr float RISE_SHARE = 0.25f;
constexpr float FALL_SHARE = 0.85f;
constexpr float RESTING_CLOSENESS = 0.5f;

std::shared_ptr<eng::ImageTexture> square_texture(bool outline) {
    auto image = eng::Image::create(TEXTURE_SIZE, TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; ++y)
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // Distance in pixels to the nearest side, 0 on the rim: x = 4 at mid-height gives 4
            // and is painted, x = 5 is left out of the outline.
            const int edge = std::min({x, y, TEXTURE_SIZE - 1 - x, TEXTURE_SIZE - 1 - y});
            if (!outline || edge < BORDER_PIXELS)
                image->set_pixel(x, y, outline ? eng::Color::WHITE : eng::Color(1, 1, 1, 0.5f));
        }
    return eng::ImageTexture::create_from_image(image);
}

eng::Sprite3D* add_flat_sprite(eng::Node* parent, const char* name, bool outline) {
    auto* sprite = parent->add_new<eng::Sprite3D>(name);
    sprite->set_texture(square_texture(outline));
    sprite->set_modulate(KV7Colors::RED_LIGHT);
    sprite->set_rotation(eng::Vector3(-eng::PI / 2, 0.0f, 0.0f));
    sprite->set_position(eng::Vector3(0.0f, 0.05f, 0.0f));
    return sprite;
}

std::unique_ptr<eng::Node> build_scene() {
    auto preview = std::make_unique<Attack_Preview>();
    preview->set_name("AttackPreview");
    // _ready finds the sprites by these names, and the first letter picks the outline, so a rename
    // must keep all three in step.
    for (const char* name : {"Border", "Expander"}) add_flat_sprite(preview.get(), name, name[0] == 'B');
    return preview;
}

void set_opacity(eng::Sprite3D* sprite, float alpha) {
    if (!sprite) return;
    eng::Color color = sprite->get_modulate();
    color.a = alpha;
    sprite->set_modulate(color);
}

float opacity(const eng::Sprite3D* sprite) {
    return sprite ? sprite->get_modulate().a : 0.0f;
}

}  // namespace

void Attack_Preview::_ready() {
    QOR3D::_ready();
    _border = dynamic_cast<eng::Sprite3D*>(find_child("Border", false));
    _expander = dynamic_cast<eng::Sprite3D*>(find_child("Expander", false));
    eng::Sprite3D* border = _border.get();
    eng::Sprite3D* expander = _expander.get();
    if (border && expander) {
        const std::shared_ptr<eng::Texture2D> texture = border->get_texture();
        const int width = texture ? texture->get_width() : 0;
        if (width > 0) {
            // Spreads the texture over `size` world units: 10 / 64 = 0.15625 per pixel. It is
            // worked out once here, so a later change of `size` has no effect.
            border->set_pixel_size(size / float(width));
            expander->set_pixel_size(border->get_pixel_size());
        } else {
            // A size over zero pixels would be infinite.
            eng::push_error("[ATTACK PREVIEW] '" + get_name() +
                            "' has a border without a texture; it keeps its size");
        }
    }
    set_opacity(border, 0.0f);
    set_opacity(expander, 0.0f);
}

void Attack_Preview::set_preview_closeness(float percentage01) {
    // Closeness up to 0.35 shows nothing, and the resting 0.5 gives an opacity of only about
    // 0.135.
    _percentage = eng::smoothstep(SHOW_FROM, 1.0f, percentage01);
    set_opacity(_border.get(), _percentage);
}

float Attack_Preview::get_border_opacity() const {
    return opacity(_border.get());
}

float Attack_Preview::get_expander_opacity() const {
    return opacity(_expander.get());
}

void Attack_Preview::warn(float duration) {
    const auto closeness = eng::Callable<void(float)>::bind(
        this, [this](float value) { set_preview_closeness(value); }, "set_preview_closeness");
    const std::shared_ptr<eng::Tween> tween = create_tween();
    // For a duration of 2 the rise takes 0.5 and the fall 1.7.
    tween->tween_method(closeness, 0.0f, 1.0f, RISE_SHARE * duration)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    tween->tween_method(closeness, 1.0f, RESTING_CLOSENESS, FALL_SHARE * duration)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
}

void Attack_Preview::_process(double delta) {
    eng::Sprite3D* expander = _expander.get();
    if (!expander) return;
    const float border = get_border_opacity();
    // The pulse phase is kept while the border is hidden, so the next warning continues from it.
    if (border <= 0.0f) {
        set_opacity(expander, 0.0f);
        return;
    }
    expander->set_scale(eng::Vector3(_count_increase, _count_increase, _count_increase));
    // The expander fades as it grows but never outshines the border: with the border at 0.6, phase
    // 0.25 gives 0.6 and phase 0.7 gives 0.3.
    set_opacity(expander, std::min(1.0f - _count_increase, border));
    const float period = eng::lerp(full_increase_time_begin, full_increase_time_end, _percentage);
    // Wrapping by subtraction keeps the remainder after a long frame: 0.9 + 0.18 / 0.225 = 1.7
    // becomes 0.7.
    _count_increase += float(delta) / period;
    while (_count_increase > 1.0f) _count_increase -= 1.0f;
}

const eng::SceneRegistration registration{Attack_Preview::SCENE_PATH, build_scene};
