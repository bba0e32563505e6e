/*
 * Deals items onto a ring of slots around the plate and lets them fall in one after another.
 * shuffle() must come first, because it creates the slots; add_items() then draws scenes, claims a
 * slot for each item and leaves it hanging above its place until drop() brings it down. _slots and
 * _waiting share their indices: one says whether a slot is taken, the other points weakly at its
 * item. An item that leaves the tree frees its own slot. The food's scene is built and registered
 * at the end.
 */
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/math/basis.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/pressable/holdable.h"

namespace {

constexpr float TAU = 6.28318531f;
constexpr double FALL_SECONDS = 0.85;
constexpr double BOUNCE_SECONDS = 0.65;
const eng::Vector3 FALL_FROM(0.0f, 25.0f, 0.0f);

void add(std::vector<std::shared_ptr<eng::PackedScene>>& bag, std::string_view path, int count) {
    const auto scene = eng::load<eng::PackedScene>(path);
    // The copies share one loaded scene; separate items come into being when add_items()
    // instantiates them.
    for (int i = 0; i < count; ++i) bag.push_back(scene);
}

}  // namespace

// Fills the first bag with 19 scenes (4 coloured holds, 5 taps, 10 power-ups) and the later bag
// with 7. The first is used up once, while the later one serves as a template for refills.
Boss_Cachorro_Item_Distributor::Boss_Cachorro_Item_Distributor() {
    using U = Level_Cmd_Utils;
    for (std::string_view hold : {U::HOLD_BLUE, U::HOLD_YELLOW, U::HOLD_GREEN, U::HOLD_RED})
        add(_first_bag, hold, 1);
    add(_first_bag, U::TAP_BLUE, 2);
    for (std::string_view tap : {U::TAP_RED, U::TAP_YELLOW, U::TAP_GREEN}) add(_first_bag, tap, 1);
    add(_first_bag, U::HOLD_FIRE_RATE, 4);
    add(_first_bag, U::HOLD_WARMUP, 4);
    add(_first_bag, U::HOLD_LVLUP, 2);
    add(_later_bag, U::HOLD_FIRE_RATE, 2);
    add(_later_bag, U::HOLD_WARMUP, 2);
    add(_later_bag, U::HOLD_LVLUP, 3);
}

// Copies the settings and both bags but not the slots or the items in them, which belong to the
// other's plate. A copy therefore needs its own shuffle() before it can deal.
Boss_Cachorro_Item_Distributor::Boss_Cachorro_Item_Distributor(const Boss_Cachorro_Item_Distributor& other)
    : Clones(other),
      items_parent(other.items_parent),
      food_scene(other.food_scene),
      height_item(other.height_item),
      min_radius(other.min_radius),
      max_radius(other.max_radius),
      _first_bag(other._first_bag),
      _later_bag(other._later_bag) {}

void Boss_Cachorro_Item_Distributor::shuffle() {
    eng::shuffle(_first_bag);
    // One slot more than there are items: 19 scenes give 20 slots, so the whole first bag fits on
    // the plate at once.
    _slots.assign(_first_bag.size() + 1, Slot::Free);
    _waiting.assign(_slots.size(), {});
}

bool Boss_Cachorro_Item_Distributor::has_food_in_plate() const {
    return get_amount_items_on_plate() > 0;
}

// Items still hanging or falling count too, because add_items() makes them children straight away.
int Boss_Cachorro_Item_Distributor::get_amount_items_on_plate() const {
    const eng::Node3D* parent = items_parent.get();
    return parent ? int(parent->get_child_count()) : 0;
}

int Boss_Cachorro_Item_Distributor::get_items_total() {
    // Counted at the first call and then kept, so the total does not shrink as the bag empties.
    // That call must come before the first deal to give the full number.
    if (_items_total < 0) _items_total = int(_first_bag.size());
    return _items_total;
}

eng::Node3D* Boss_Cachorro_Item_Distributor::make_food() const {
    // The caller takes over ownership of the released node. Without a food scene it gets null.
    return food_scene ? food_scene->instantiate_as<eng::Node3D>().release() : nullptr;
}

std::shared_ptr<eng::PackedScene> Boss_Cachorro_Item_Distributor::take_scene() {
    // The first bag serves until it is empty. After that a shuffled copy of the later bag is drawn
    // down and refilled, so each full round of seven holds 2 fire rates, 2 warm-ups and 3
    // level-ups in a new order.
    std::vector<std::shared_ptr<eng::PackedScene>>& bag = _first_bag.empty() ? _later_left : _first_bag;
    if (&bag == &_later_left && _later_left.empty()) {
        _later_left = _later_bag;
        eng::shuffle(_later_left);
    }
    if (bag.empty()) return nullptr;
    std::shared_ptr<eng::PackedScene> scene = std::move(bag.back());
    bag.pop_back();
    return scene;
}

int Boss_Cachorro_Item_Distributor::find_free_slot() const {
    const int n = int(_slots.size());
    if (n == 0) return -1;
    // Starts at a random slot and walks on with wrap-around, so a free slot is found if there is
    // one. With 20 slots and a start of 18 it tries 18, 19, 0 and so on to 17, then gives up with
    // -1.
    const int start = int(eng::randi_range(0, n - 1));
    for (int i = start;;) {
        if (_slots[std::size_t(i)] == Slot::Free) return i;
        i = (i + 1) % n;
        if (i == start) return -1;
    }
}

void Boss_Cachorro_Item_Distributor::add_items(int powerups) {
    std::vector<int> dropped;
    for (int k = 0; k < powerups; ++k) {
        const std::shared_ptr<eng::PackedScene> scene = take_scene();
        std::unique_ptr<eng::Node3D> item = scene ? scene->instantiate_as<eng::Node3D>() : nullptr;
        // A draw without a usable scene still uses up its turn, so fewer than `powerups` items may
        // arrive.
        if (!item) continue;
        if (auto* button = dynamic_cast<Holdable*>(item.get())) button->protect_against_leaving_screen();
        const int slot = find_free_slot();
        if (slot < 0) {
            // The item is dropped: it never enters the scene.
            eng::push_error(eng::str("[Boss distributor] Found no space for ", item->get_name(), "!"));
            continue;
        }
        _slots[std::size_t(slot)] = Slot::Waiting;
        eng::Node3D* parent = items_parent.get();
        if (!parent) {
            eng::push_error("[Boss distributor] has no items parent");
            _slots[std::size_t(slot)] = Slot::Free;
            return;
        }
        eng::Node3D* placed = parent->add_child(std::move(item));
        place(slot, placed);
        dropped.push_back(slot);
    }
    // Started even when nothing was placed, so that all_items_fell is still emitted.
    eng::start(drop(std::move(dropped)));
}

// On the ring, facing the centre, raised to fall in at its turn.
void Boss_Cachorro_Item_Distributor::place(int slot, eng::Node3D* item) {
    _slots[std::size_t(slot)] = Slot::Placed;
    _waiting[std::size_t(slot)] = item;
    const float n = float(_slots.size());
    // Each slot owns one share of the circle, and the item lands in the middle half of it, so
    // neighbours stay at least half a share apart. With 20 slots there are 21 shares: slot 0 lies
    // between about 4° and 13°, slot 19 between 330° and 339°, and the last share stays empty.
    const float t = TAU * (float(slot) + eng::randf_range(0.25f, 0.75f)) / (n + 1.0f);
    const float r = eng::randf_range(min_radius, max_radius);
    const eng::Vector3 at(std::sin(t) * r, height_item, std::cos(t) * r);
    // Forward (-z) toward the centre: +z points outward.
    const eng::Vector3 out = eng::Vector3(at.x, 0.0f, at.z).normalized();
    item->set_basis(eng::Basis(eng::Vector3(0.0f, 1.0f, 0.0f).cross(out), eng::Vector3(0.0f, 1.0f, 0.0f), out)
                        .orthonormalized());
    item->set_position(at + FALL_FROM);
    // Held weakly, because the item may leave the tree after the distributor is gone.
    eng::Weak<Boss_Cachorro_Item_Distributor> self(this);
    item->tree_exiting.connect(
        this,
        [self, slot] {
            Boss_Cachorro_Item_Distributor* d = self.get();
            if (!d) return;
            // The slot is freed before the signal goes out, so a listener that deals new items at
            // once can already use it.
            d->_slots[std::size_t(slot)] = Slot::Free;
            d->_waiting[std::size_t(slot)] = {};
            d->item_destroyed.emit();
        },
        eng::ConnectFlags::OneShot);
}

eng::Coro<> Boss_Cachorro_Item_Distributor::drop(std::vector<int> slots) {
    // Slot order is order of angle, so the items come down one by one around the ring.
    std::sort(slots.begin(), slots.end());
    // Gives the caller of add_items() a frame to start waiting for all_items_fell before it is
    // emitted.
    if (slots.empty()) co_await eng::next_frame();
    for (const int slot : slots) {
        eng::Node3D* item = _waiting[std::size_t(slot)].get();
        // The item left the tree before its turn.
        if (!item) continue;
        auto fall = item->create_tween();
        // Takes back the raise from place(), so tween_fall() receives the item at its resting
        // place and the raise as an offset. With a height_item of 1, the item hangs at 26 until
        // here and is then set to 1.
        item->set_position(item->get_position() - FALL_FROM);
        TransformUtils::tween_fall(item, *fall, FALL_SECONDS, BOUNCE_SECONDS, FALL_FROM, eng::prop::position);
        co_await fall->finished;
        // Looked up again, as the item may have gone during its fall; it is then not reported as
        // landed.
        if (eng::Node3D* landed = _waiting[std::size_t(slot)].get()) item_fell.emit(landed);
    }
    all_items_fell.emit();
}

// ---------------------------------------------------------------- the food

namespace {

const eng::Color BONE(0.95f, 0.92f, 0.82f);

// A bone lying on the plate; its area is what the dog's suction and mouth feel.
std::unique_ptr<eng::Node> build_food() {
    auto food = std::make_unique<eng::Node3D>();
    food->set_name("food");
    const auto bone = std::make_shared<eng::StandardMaterial3D>(BONE);
    auto shaft = std::make_shared<eng::BoxMesh>();
    shaft->set_size(eng::Vector3(1.4f, 0.3f, 0.35f));
    food->add_new<eng::MeshInstance3D>("Shaft", shaft)->set_material_override(bone);
    auto knob = std::make_shared<eng::SphereMesh>();
    knob->set_radius(0.28f);
    // Twice the radius, which makes the knob a round ball.
    knob->set_height(0.56f);
    for (const float x : {-0.7f, 0.7f})
        for (const float z : {-0.16f, 0.16f}) {
            auto* end = food->add_new<eng::MeshInstance3D>("Knob", knob);
            end->set_material_override(bone);
            end->set_position(eng::Vector3(x, 0.0f, z));
        }
    auto* area = food->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.8f));
    return food;
}

const eng::SceneRegistration food{Boss_Cachorro_Item_Distributor::FOOD_SCENE_PATH, build_food};

}  // namespace
