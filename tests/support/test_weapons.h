#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/elements/player/weapons/walkable_shot.h"
#include "game/systems/pooling/poolable.h"

// A pooled shot that remembers how far it was walked.
class TestShot : public eng::Clones<TestShot, eng::Node3D>, public WalkableShot {
public:
    static constexpr std::string_view SCENE_PATH = "res://tests/support/test_shot";
    void walk(double seconds) override { walked.push_back(seconds); }
    std::vector<double> walked;
};

inline const eng::SceneRegistration test_shot_registration{
    TestShot::SCENE_PATH, [] {
        auto shot = std::make_unique<TestShot>();
        shot->set_name("TestShot");
        shot->add_new<Poolable>();
        return std::unique_ptr<eng::Node>(std::move(shot));
    }};

// A level that spawns test shots at markers of these names (none: one shot at the finger); its markers are
// in place before it becomes ready.
inline PlayerWeaponLevel_Instantiate* add_test_level(eng::Node* weapon,
                                                     const std::vector<std::string>& markers = {},
                                                     double hold_interval = 0.25,
                                                     const std::string& delayed = "") {
    auto level = std::make_unique<PlayerWeaponLevel_Instantiate>();
    level->set_name("Level");
    level->projectile = eng::load<eng::PackedScene>(TestShot::SCENE_PATH);
    level->holdInterval = hold_interval;
    level->delayBetweenProjectilesContainsName = delayed;
    for (const std::string& name : markers) level->add_new<eng::Node3D>(name);
    return weapon->add_child(std::move(level));
}

// A weapon of `T` under `parent` (the player takes it from there), with `levels` test levels.
template <class T>
T* add_test_weapon(eng::Node* parent, PlayerWeapon::WeaponID id, int levels = 1) {
    auto* weapon = parent->add_new<T>(std::string("Weapon") + std::to_string(int(id)));
    weapon->id = id;
    for (int i = 0; i < levels; ++i) add_test_level(weapon);
    return weapon;
}
