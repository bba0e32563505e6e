/*
 * Shows a floating, translated row title that bobs gently up and down. The builder creates the
 * label and its looping animation and hands both to the title; _ready then starts the animation,
 * and set_title may change the text at a later time.
 */
#include "game/elements/stage_pieces/shop/shop_text_title.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/scene/property_names.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/translation_server.h"
#include "game/elements/colors/kv7_colors.h"

void ShopTextTitle::set_title(const std::string& key) {
    if (eng::Label3D* text = label.get()) text->set_text(eng::tr(key));
}

void ShopTextTitle::_ready() {
    eng::AnimationPlayer* animation = _animation.get();
    if (!animation) return;
    // Each title runs at its own speed, a bob taking about 1.8 to 2.2 seconds, so neighbouring
    // titles drift out of step.
    animation->set_speed_scale(eng::randf_range(0.9f, 1.1f));
    if (animation->has_animation(IDLE_ANIMATION)) animation->play(IDLE_ANIMATION);
}

namespace {

constexpr double BOB_SECONDS = 2.0;
constexpr float BOB_HEIGHT = 0.25f;
constexpr float TITLE_HEIGHT = 2.2f;

std::unique_ptr<eng::Node> build_scene() {
    auto title = std::make_unique<ShopTextTitle>();
    title->set_name("ShopTextTitle");
    auto* label = title->add_new<eng::Label3D>("Label", std::string());
    label->set_position(eng::Vector3(0, TITLE_HEIGHT, 0));
    label->set_font_size(128);
    label->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    label->set_modulate(KV7Colors::GREENISH_BLUE);
    title->label = label;
    auto* animation = title->add_new<eng::AnimationPlayer>("AnimationPlayer");
    auto bob = std::make_shared<eng::Animation>(BOB_SECONDS);
    bob->set_loop(true);
    // The track finds its target by the node name "Label" given above, so the two must match. Its
    // keys hold full positions, 2.2 to 2.45 and back, and equal first and last keys let the loop
    // repeat without a jump.
    bob->add_value_track("Label", eng::prop::position)
        .insert_key(0.0, eng::Vector3(0, TITLE_HEIGHT, 0))
        .insert_key(BOB_SECONDS / 2, eng::Vector3(0, TITLE_HEIGHT + BOB_HEIGHT, 0))
        .insert_key(BOB_SECONDS, eng::Vector3(0, TITLE_HEIGHT, 0));
    animation->add_animation(ShopTextTitle::IDLE_ANIMATION, bob);
    title->_animation = animation;
    return title;
}

const eng::SceneRegistration registration{ShopTextTitle::SCENE_PATH, build_scene};

}  // namespace
