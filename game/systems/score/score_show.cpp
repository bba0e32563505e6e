/*
 * Builds the scene of a payment's pop-up and runs one from payment to removal. Three nested
 * controls keep the transforms apart: the camera places the root, Size holds the scale for the
 * amount, and Rise is moved, scaled and faded by the animation. set_score fills in the text,
 * starts the animation and stores the world point; _process then keeps the root over that point
 * for infos that ask for it.
 */
#include "game/systems/score/score_show.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/score/score_pop_up.h"

namespace {

// Draw orders of boosted pop-ups: the higher the boost, the more on top.
constexpr int Z_COMBO = 2;
constexpr int Z_MAX_COMBO = 3;

// The scene's look: a number that pops up, rises and fades.
constexpr int FONT_SIZE = 30;
constexpr double SHOW_SECONDS = 0.9;
constexpr float RISE = 70.0f;

// Linear and not clamped here: with sizes 5 and 300, an amount of 5 gives 0, 152 gives 147/295
// (about 0.5), and 2 falls slightly below 0.
float size_ratio(int change, int min_size, int max_size) {
    // Equal sizes make no range: the curve's start.
    if (max_size == min_size) return 0.0f;
    return float(change - min_size) / float(max_size - min_size);
}

std::shared_ptr<eng::Animation> make_show_animation() {
    auto animation = std::make_shared<eng::Animation>(SHOW_SECONDS);
    // Track paths start at the player's root node, set to ".." in build_scene, so they must match
    // the child names given there.
    animation->add_value_track("Size/Rise", eng::prop::ui::position)
        .insert_key(0.0, eng::Vector2(0, 0))
        .insert_key(SHOW_SECONDS, eng::Vector2(0, -RISE));
    // Overshoots to 1.25 and settles at 1 after 0.25 s; being on Rise, it multiplies with the
    // scale of Size instead of overwriting it.
    animation->add_value_track("Size/Rise", eng::prop::ui::scale)
        .insert_key(0.0, eng::Vector2(0.3f, 0.3f))
        .insert_key(0.12, eng::Vector2(1.25f, 1.25f))
        .insert_key(0.25, eng::Vector2(1.0f, 1.0f));
    // Opaque until 0.54 s (0.9 * 0.6), then gone at 0.9 s.
    animation->add_value_track("Size/Rise", eng::prop::ui::modulate_a)
        .insert_key(0.0, 1.0f)
        .insert_key(SHOW_SECONDS * 0.6, 1.0f)
        .insert_key(SHOW_SECONDS, 0.0f);
    return animation;
}

// Every pop-up of the scene plays the same animation.
const std::shared_ptr<eng::Animation>& show_animation() {
    static const std::shared_ptr<eng::Animation> shared = make_show_animation();
    return shared;
}

std::unique_ptr<eng::Node> build_scene() {
    auto show = std::make_unique<ScoreShow>();
    show->set_name("ScoreShow");
    show->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* size = show->add_new<eng::Control>("Size");
    size->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* rise = size->add_new<eng::Control>("Rise");
    rise->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* label = rise->add_new<eng::Label>("Label", "");
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", FONT_SIZE);
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_vertical_alignment(eng::VerticalAlignment::Center);
    label->set_size(eng::Vector2(120, 40));
    // Minus half the label's size, so the number is centred on the origin of Rise.
    label->set_position(eng::Vector2(-60, -20));
    auto* anim = show->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->set_root_node("..");
    anim->add_animation("show", show_animation());
    show->_anim = anim;
    show->_label = label;
    show->_to_set_size = size;
    show->_size_per_score = std::make_shared<eng::Curve>();
    // The scale runs from 0.8 at the smallest size to 2.0 at the largest.
    show->_size_per_score->add_point(eng::Vector2(0, 0.8f), 0, 1.2f);
    show->_size_per_score->add_point(eng::Vector2(1, 2.0f));
    return show;
}

}  // namespace

void ScoreShow::set_score(int change, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver) {
    eng::AnimationPlayer* anim = _anim.get();
    // Leaving here also keeps play_pop_up from connecting the finish signal a second time.
    if (anim && anim->is_playing()) return;
    if (eng::Label* label = _label.get()) {
        const ScoreManager* manager = ScoreManager::instance.get();
        // The multiplier moves in whole boost steps: a boost of 0.9 still gives 1.0, so the number
        // stays white and keeps its draw order.
        const bool boosted = manager && manager->get_current_boost_multiplier() > 1.0;
        eng::Color color = ScoreManager::COLOR_NO_COMBO;
        if (boosted && manager->is_in_max_boost()) {
            color = ScoreManager::COLOR_MAX_COMBO;
            set_z_index(Z_MAX_COMBO);
        } else if (boosted) {
            color = ScoreManager::COLOR_COMBO;
            set_z_index(Z_COMBO);
        }
        label->add_theme_color_override("font_color", color);
        label->set_text(std::to_string(change));
    }
    if (eng::Control* sized = _to_set_size.get(); sized && _size_per_score) {
        const float scale = _size_per_score->sample(size_ratio(change, _min_score_size, _max_score_size));
        sized->set_scale(eng::Vector2(scale, scale));
    }
    play_pop_up(*this, anim);
    _info = info;
    // Only the point is kept, not the giver, so the pop-up does not need the giver to live on.
    // Without a giver it is the world origin.
    _world_position = giver ? giver->get_score_position() : eng::Vector3();
    // Placed once whatever the info says, so the first frame is already right.
    follow_camera();
}

void ScoreShow::_process(double /*delta*/) {
    if (_info && _info->world_positioned) follow_camera();
}

void ScoreShow::follow_camera() {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (rig) set_global_position(rig->world_to_screen_position(_world_position));
}

const eng::SceneRegistration registration{ScoreShow::SCENE_PATH, build_scene};
