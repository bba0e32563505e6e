/*
 * Moves the two coffin doors by overlapping bumps and builds the coffin's scene in code. Each bump
 * tweens a value of its own; every frame _process adds up the live values per door and passes the
 * sums to set_door_sup and set_door_inf, which emit the opened and closed signals and hand the
 * value to the animation tree. The builder at the end names the child nodes that _ready looks up
 * in a copy, so the names must agree in both places.
 */
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"

#include <algorithm>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/ivo/boss_ivo_animation_tree.h"
#include "game/elements/enemy/enemy_model.h"

// Bumps, door states and node references start empty in the copy; references taken over from the
// source would point at the parts of another coffin.
Boss_Ivo_Graphic::Boss_Ivo_Graphic(const Boss_Ivo_Graphic& other)
    : Clones(other), limit_opened(other.limit_opened) {}

void Boss_Ivo_Graphic::_ready() {
    _tree = find_child_of_type<Boss_Ivo_Graphic_Tree>();
    if (!instantiate_place_sup)
        instantiate_place_sup = dynamic_cast<eng::Node3D*>(get_node_or_null("PlaceSup"));
    if (!instantiate_place_inf)
        instantiate_place_inf = dynamic_cast<eng::Node3D*>(get_node_or_null("PlaceInf"));
}

void Boss_Ivo_Graphic::bump(bool sup, float val_in, eng::Ease ease_in, eng::Trans trans_in,
                            double duration_in, eng::Ease ease_out, eng::Trans trans_out, double duration_out,
                            float val_out) {
    // Shared by the list, which _process sums, and the tween's callbacks, which write the value,
    // so neither depends on how long the other lives.
    auto made = std::make_shared<Bump>();
    std::vector<std::shared_ptr<Bump>>& list = sup ? _bumps_sup : _bumps_inf;
    list.push_back(made);
    const eng::Callable<void(float)> value([made](float v) { made->value = v; }, "bump");
    auto tween = create_tween();
    tween->tween_method(value, 0.0f, val_in, duration_in).set_ease(ease_in).set_trans(trans_in);
    // Starts from val_in, where the first leg ends, so the door does not jump. The entry is erased
    // afterwards, so a val_out other than 0 drops out of the sum at that moment.
    tween->tween_method(value, val_in, val_out, duration_out).set_ease(ease_out).set_trans(trans_out);
    tween->tween_callback(eng::Callable<void()>(
        [this, sup, made] { std::erase(sup ? _bumps_sup : _bumps_inf, made); }, "bump done"));
}

// Without bumps the sum is 0, so a value set from outside through set_door_sup lasts only until
// the next frame. The sum is not clamped: bumps at 0.6 and 0.7 give 1.3.
void Boss_Ivo_Graphic::_process(double /*delta*/) {
    const auto sum = [](const std::vector<std::shared_ptr<Bump>>& list) {
        float total = 0.0f;
        for (const auto& b : list) total += b->value;
        return total;
    };
    set_door_sup(sum(_bumps_sup));
    set_door_inf(sum(_bumps_inf));
}

// A door is open above the limit and shut below it; at the limit itself it stays as it was.
void Boss_Ivo_Graphic::write_door(Door& door, float value, eng::Signal<>& opened, eng::Signal<>& closed) {
    // Stored before the signals go out, so a listener that asks for the door's value gets the new
    // one. With a limit of 0.05, the values 0.0, 0.2, 0.3, 0.0 emit opened once, at 0.2, and
    // closed once, at the last 0.0.
    door.value = value;
    if (door.open && value < limit_opened) {
        door.open = false;
        closed.emit();
    } else if (!door.open && value > limit_opened) {
        door.open = true;
        opened.emit();
    }
}

void Boss_Ivo_Graphic::set_door_sup(float value) {
    write_door(_sup, value, door_superior_opened, door_superior_closed);
    if (Boss_Ivo_Graphic_Tree* tree = _tree.get()) tree->porta_superior = value;
}

void Boss_Ivo_Graphic::set_door_inf(float value) {
    write_door(_inf, value, door_inferior_opened, door_inferior_closed);
    if (Boss_Ivo_Graphic_Tree* tree = _tree.get()) tree->porta_inferior = value;
}

// ---------------------------------------------------------------- the scene

namespace {

const eng::Color WOOD(0.28f, 0.16f, 0.12f);
const eng::Color LID(0.36f, 0.22f, 0.16f);
const eng::Color GOLD(0.85f, 0.68f, 0.2f);
const eng::Vector3 COFFIN_SIZE(1.6f, 3.2f, 0.7f);
const eng::Vector3 DOOR_SIZE(1.4f, 1.5f, 0.12f);

std::unique_ptr<eng::Node> build_scene() {
    auto coffin = std::make_unique<Boss_Ivo_Graphic>();
    coffin->set_name("caixao_ivo");
    const float front = COFFIN_SIZE.z / 2.0f;
    enemy_model::add_box(coffin.get(), "Coffin", COFFIN_SIZE, eng::Vector3(0, COFFIN_SIZE.y / 2.0f, 0), WOOD);
    enemy_model::add_box(coffin.get(), "Cross", eng::Vector3(0.15f, 0.9f, 0.05f),
                         eng::Vector3(0, COFFIN_SIZE.y + 0.45f, 0), GOLD);
    auto* tree = coffin->add_new<Boss_Ivo_Graphic_Tree>("AnimationTree");
    // Each door hangs from a hinge on the coffin's front: the upper from its top edge, the lower from
    // its bottom edge.
    auto* hinge_sup = coffin->add_new<eng::Node3D>("porta_sup");
    // The hinge sits at y = 3.2 - 0.1 = 3.1 and the door, 1.5 high, hangs from it down to 1.6; the
    // lower door rises from 0.1 to 1.6, so the two meet without overlapping.
    hinge_sup->set_position(eng::Vector3(0, COFFIN_SIZE.y - 0.1f, front));
    enemy_model::add_box(hinge_sup, "Door", DOOR_SIZE, eng::Vector3(0, -DOOR_SIZE.y / 2.0f, 0.06f), LID);
    auto* hinge_inf = coffin->add_new<eng::Node3D>("porta_inf");
    hinge_inf->set_position(eng::Vector3(0, 0.1f, front));
    enemy_model::add_box(hinge_inf, "Door", DOOR_SIZE, eng::Vector3(0, DOOR_SIZE.y / 2.0f, 0.06f), LID);
    auto* drawer = coffin->add_new<eng::Node3D>("gaveta");
    enemy_model::add_box(drawer, "Drawer", eng::Vector3(1.2f, 0.25f, 0.5f),
                         eng::Vector3(0, 0.2f, front - 0.2f), GOLD.darkened(0.3f));
    tree->hinge_sup = hinge_sup;
    tree->hinge_inf = hinge_inf;
    tree->hinge_gaveta = drawer;
    auto* up = coffin->add_new<eng::Node3D>("PlaceSup");
    up->set_position(eng::Vector3(0, COFFIN_SIZE.y * 0.72f, front + 0.4f));
    auto* down = coffin->add_new<eng::Node3D>("PlaceInf");
    down->set_position(eng::Vector3(0, COFFIN_SIZE.y * 0.25f, front + 0.4f));
    coffin->instantiate_place_sup = up;
    coffin->instantiate_place_inf = down;
    coffin->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group = "enemy";
    return coffin;
}

const eng::SceneRegistration registration{Boss_Ivo_Graphic::SCENE_PATH, build_scene};

}  // namespace
