#include "engine/anim/animation.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/translation_server.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

namespace {

// Above the game and its menus, below prompts.
constexpr int WARNING_LAYER = 120;
constexpr double FADE_SECONDS = 0.2;
constexpr float MARGIN = 24.0f;

std::shared_ptr<eng::Animation> fade(double length, float from_alpha, float to_alpha) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track("Layer/Badge", eng::prop::ui::modulate)
        .insert_key(0.0, eng::Color(1, 1, 1, from_alpha))
        .insert_key(length, eng::Color(1, 1, 1, to_alpha));
    return animation;
}

// The badge shown while the save manager writes the documents: a switch that fades a small panel in above
// the game and out again.
std::unique_ptr<eng::Node> make_game_save_warning() {
    auto warning = std::make_unique<Switch_Oning_Offing_AnimationPlayer>();
    warning->set_name("GameSaveWarning");
    warning->set_root_node(".");
    warning->add_animation("oning", fade(FADE_SECONDS, 0, 1));
    warning->add_animation("on", fade(1.0, 1, 1));
    warning->add_animation("offing", fade(FADE_SECONDS, 1, 0));
    warning->add_animation("off", fade(1.0, 0, 0));

    auto* layer = warning->add_new<eng::CanvasLayer>("Layer", WARNING_LAYER);
    auto* badge = layer->add_new<eng::PanelContainer>("Badge");
    badge->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    badge->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopRight, int(MARGIN));
    // It takes its text's width from its right edge, the margin inside the screen's.
    badge->set_h_grow_direction(eng::Control::GrowDirection::Begin);
    badge->set_modulate(eng::Color(1, 1, 1, 0));
    badge->add_new<eng::Label>("Text", eng::tr("game_save_warning"));
    return warning;
}

}  // namespace

const eng::SceneRegistration registration{SaveManager::GAME_SAVE_WARNING, make_game_save_warning};
