#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// Drops the dog fight's buttons onto the plate. Items come from a first bag of 19 buttons and then from
/// shuffled passes of a later bag of 7; each takes a free slot of a ring of (first bag + 1) slots, lies on
/// the ring at a random radius facing the centre, and falls in, one after another in slot order. A slot
/// frees when its item leaves the scene, whoever took it.
class Boss_Cachorro_Item_Distributor : public eng::Clones<Boss_Cachorro_Item_Distributor, eng::Node> {
public:
    /// A slot of the ring.
    enum class Slot { Free, Waiting, Placed };
    /// A food item: a bone.
    static constexpr std::string_view FOOD_SCENE_PATH =
        "res://elements/enemy/bosses/cachorro/boss_cachorro_food";

    /// Where items lie: the plate's "Items".
    eng::Weak<eng::Node3D> items_parent;
    /// A food item, for level content.
    std::shared_ptr<eng::PackedScene> food_scene;
    float height_item = 0.5f;
    float min_radius = 10.0f;
    float max_radius = 14.0f;

    /// An item has landed.
    eng::Signal<eng::Node3D*> item_fell;
    /// An item on the plate has left the scene.
    eng::Signal<> item_destroyed;
    /// A whole drop has landed.
    eng::Signal<> all_items_fell;

    Boss_Cachorro_Item_Distributor();
    Boss_Cachorro_Item_Distributor(const Boss_Cachorro_Item_Distributor& other);

    /// Shuffles the first bag and sizes the ring to it plus one, every slot free.
    void shuffle();
    /// Whether the plate holds an item that still exists.
    bool has_food_in_plate() const;
    /// Items on the plate, those freed at the end of this frame included.
    int get_amount_items_on_plate() const;
    /// The first bag's size, as it was the first time asked.
    int get_items_total();
    /// Takes `powerups` items from the bags, gives each a free slot and drops them.
    void add_items(int powerups);
    /// A new food item.
    eng::Node3D* make_food() const;

    /// The ring.
    const std::vector<Slot>& get_slots() const { return _slots; }
    /// Scenes left in the first bag, the next drawn last.
    const std::vector<std::shared_ptr<eng::PackedScene>>& get_first_bag() const { return _first_bag; }

private:
    std::shared_ptr<eng::PackedScene> take_scene();
    int find_free_slot() const;
    void place(int slot, eng::Node3D* item);
    eng::Coro<> drop(std::vector<int> slots);

    std::vector<std::shared_ptr<eng::PackedScene>> _first_bag;
    std::vector<std::shared_ptr<eng::PackedScene>> _later_bag;
    std::vector<std::shared_ptr<eng::PackedScene>> _later_left;
    std::vector<Slot> _slots;
    std::vector<eng::Weak<eng::Node3D>> _waiting;
    int _items_total = -1;
};
