/*
 * Runs a button that charges while it is held. A press starts the charging feedback, whose loop
 * signal comes back to `on_animation_looped`; a full count leads to `finish_holding`, which takes
 * the price first and only then gives out rewards, starts a task and applies the mode. Releasing
 * the button drops the count and stops the feedback. The condition is followed from entering the
 * tree until leaving it, and the paths that free the button end in `free_cleanly`.
 */
#include "game/systems/pressable/holdable.h"

#include "engine/coro/await_signal.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/graphics/mesh_parts.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/utils/log_utils.h"

namespace {

// The scene's button: a round cap on a base, and a notifier around it.
constexpr float CAP_RADIUS = 0.8f;
constexpr float CAP_HEIGHT = 0.3f;
constexpr float AREA_HEIGHT = 1.2f;

std::unique_ptr<eng::Node> build_scene() {
    auto button = std::make_unique<Holdable>();
    button->set_name("Holdable");
    // The class default is DESTROY. The mode is set here and not in `build_round`, so subclasses
    // that share the look keep their own.
    button->hold_finished_mode = Holdable::HoldFinishedMode::RESET;
    Holdable::build_round(*button);
    return button;
}

}  // namespace

void Holdable::build_round(Holdable& built) {
    Holdable* button = &built;
    button->_sfx_pressed = std::make_shared<eng::SoundEvent>("PLAY_INT_HOLDABLE_BUTTON_ON");
    button->_sfx_released = std::make_shared<eng::SoundEvent>("PLAY_INT_HOLDABLE_BUTTON_OFF");
    mesh_parts::add_disc(button, "Base", CAP_RADIUS * 1.2f, 0.1f, KV7Colors::GREY_DARK);
    auto* graphic = button->add_new<HoldableButtonGraphic>("Graphic");
    auto* squashed = graphic->add_new<eng::Node3D>("ButtonParent");
    squashed->set_position(eng::Vector3(0, 0.1f, 0));
    auto* meshes = squashed->add_new<eng::Node3D>("Meshes");
    mesh_parts::add_disc(meshes, "Cap", CAP_RADIUS, CAP_HEIGHT, KV7Colors::MAGENTA);
    graphic->_button_parent = squashed;
    graphic->_mesh_container = meshes;
    // The button owns the feedback as a child; the fields set at the end only refer to nodes in
    // its tree.
    auto* feedback = button->add_child(eng::load<eng::PackedScene>(HoldableChargingFeedback::SCENE_PATH)
                                           ->instantiate_as<HoldableChargingFeedback>());
    feedback->set_position(eng::Vector3(0, 0.05f, 0));
    auto* area = button->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(CAP_RADIUS, AREA_HEIGHT));
    area->body_entered.connect(button, &Holdable::_on_area_3d_body_entered);
    area->body_exited.connect(button, &Holdable::_on_area_3d_body_exited);
    auto* notifier = button->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->screen_exited.connect(button, &Holdable::_on_visible_on_screen_notifier_3d_screen_exited);
    button->screen_notifier = notifier;
    button->button_pressed_feedback = feedback;
    button->button_graphic = graphic;
}

void Holdable::_enter_tree() {
    Pressable::_enter_tree();
    // The tag holds a change of the coin count, so a price of 5 is passed as -5.
    if (CoinsChangerTag* tag = _coins_changer_tag.get()) tag->set_change_amount(-_initial_cost);
    eng::start(follow_condition_once_ready());
}

eng::Coro<> Holdable::follow_condition_once_ready() {
    // On the first entry `_enter_tree` runs before `_ready`, so this waits for the signal. On a
    // later entry the button is ready already and the wait is skipped, as the signal would not
    // come again.
    if (!_became_ready) co_await ready;
    if (Condition* shown_by = condition.get()) {
        // The current value is shown once by hand, since the signal reports only later changes.
        show_label(shown_by->is_condition());
        shown_by->condition_changed_set.connect(this, &Holdable::show_label);
    }
    // Checked once per entry: a condition that turns false later does not remove the button, and
    // without a condition it stays.
    if (const Condition* exists = condition_to_exist.get(); exists && !exists->is_condition()) free_cleanly();
}

void Holdable::_exit_tree() {
    // Every entry connects again, so leaving must disconnect, or a button that re-enters would be
    // connected twice.
    if (Condition* shown_by = condition.get())
        shown_by->condition_changed_set.disconnect(this, &Holdable::show_label);
    Pressable::_exit_tree();
}

void Holdable::show_label(bool condition_value) {
    // With the default false, a false condition gives `set_full_graphic(true)`.
    if (HoldableButtonGraphic* graphic = button_graphic.get())
        graphic->set_full_graphic(condition_value == condition_needs_true_so_label_appears);
}

void Holdable::_ready() {
    _became_ready = true;
    if (HoldableChargingFeedback* feedback = button_pressed_feedback.get())
        feedback->looped.connect(this, &Holdable::on_animation_looped);
}

void Holdable::set_cost(int cost) {
    CoinsChangerTag* tag = _coins_changer_tag.get();
    // Without a tag the price is not stored either, and holds stay free.
    if (!tag) return;
    _initial_cost = cost;
    tag->set_change_amount(-cost);
}

void Holdable::_start_pressing(const Player::Touch&) {
    waiting_next_press = false;
    loops = 0;
    if (HoldableButtonGraphic* graphic = button_graphic.get()) graphic->btn_graphic_press();
    if (CoinsChangerTag* tag = _coins_changer_tag.get()) {
        tag->start_interacting();
        // This only keeps an unaffordable button from charging; the coins are taken in
        // `finish_holding`. The tag's interaction has already begun and is ended on release.
        if (!tag->check_enough_coins()) return;
    }
    if (animation_loops == 0) {
        // A loop would be counted against no loops at all: the button never charges.
        LogUtils::log_warning(
            eng::str("[HOLDABLE] ", get_name(), " has animation_loops 0: it never charges"));
        return;
    }
    // Negative values turn charging off without a warning.
    if (animation_loops < 0) return;
    if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) feedback->set_pressed(true);
}

void Holdable::_end_pressing(const Player::Touch&) {
    // A partial charge is lost: letting go after two of three loops means starting from zero.
    loops = 0;
    waiting_next_press = false;
    if (HoldableButtonGraphic* graphic = button_graphic.get()) graphic->btn_graphic_unpress();
    wind_down();
    if (CoinsChangerTag* tag = _coins_changer_tag.get()) tag->stop_interacting();
}

void Holdable::wind_down() {
    if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) feedback->set_pressed(false);
}

void Holdable::on_animation_looped() {
    ++loops;
    // The first test also keeps the remainder from dividing by zero. With 3 loops per hold, the
    // third gives 3 % 3 = 0 and finishes.
    if (animation_loops > 0 && loops % animation_loops == 0) finish_holding();
}

void Holdable::finish_holding() {
    // The balance may have changed since the press, so payment can still fail here. Then nothing
    // is announced, spawned or scored, and the button rests until it is pressed again.
    if (CoinsChangerTag* tag = _coins_changer_tag.get(); tag && !tag->do_change()) {
        waiting_next_press = true;
        wind_down();
        return;
    }
    button_hold_finished.emit();
    if (vfx_hold_finished) InstantiateUtils::InstantiateInTree(vfx_hold_finished, this);
    if (ScoreGiver* giver = score_giver_on_finish.get())
        if (ScoreManager* manager = ScoreManager::instance.get()) manager->gain_score(giver->info, giver);
    Task* task = nullptr;
    if (const Condition* chooser = condition.get()) {
        // With a condition, only the task for its value counts, and if that one is unset nothing
        // starts. Without a condition either task will do, the false one first.
        task = chooser->is_condition() ? condition_true_task.get() : condition_false_task.get();
    } else {
        task = condition_false_task.get() ? condition_false_task.get() : condition_true_task.get();
    }
    if (task) eng::start(task->start_task());
    switch (hold_finished_mode) {
        case HoldFinishedMode::DESTROY:
            destroy();
            break;
        case HoldFinishedMode::RESET:
            loops = 0;
            break;
        case HoldFinishedMode::WAIT_NEXT_PRESS:
            waiting_next_press = true;
            // The flag alone does not stop the loops; switching the feedback off does.
            wind_down();
            break;
        case HoldFinishedMode::QUEUE_FREE:
            free_cleanly();
            break;
    }
}

void Holdable::destroy() {
    // The effect is spawned while the button is still in the tree, since the button is passed
    // along as its reference.
    if (vfx_destroy) InstantiateUtils::InstantiateInTree(vfx_destroy, this);
    free_cleanly();
}

void Holdable::free_cleanly() {
    // Dropped first, so that a button freed while pressed has no release sound left to play.
    _sfx_released = nullptr;
    wind_down();
    queue_free();
}

void Holdable::_on_visible_on_screen_notifier_3d_screen_exited() {
    if (queue_free_on_exit_screen) free_cleanly();
}

const eng::SceneRegistration registration{Holdable::SCENE_PATH, build_scene};
