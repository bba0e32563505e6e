#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/anim/tween.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/systems/qor3d.h"

/// The alligator catapult's model: a wheeled body with two throwing arms and six lamp pairs on its back
/// that light from pair 06 down to pair 01 as a charge fills. Its animation tree reads four flags as
/// conditions: "walk", "right", "attack" and "interrupt"; "anim" plays the wheels through its speed.
class Graphic_Jacare : public eng::Clones<Graphic_Jacare, QOR3D> {
public:
    /// The catapult model scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/roboto_jacare/graphic_jacare";
    /// Lamp pairs on the back.
    static constexpr int LAMP_PAIRS = 6;

    eng::Weak<eng::Node3D> instantiate_place_right;  ///< the right arm's throwing point
    eng::Weak<eng::Node3D> instantiate_place_left;   ///< the left arm's throwing point

    /// The lamp indexes 0 to 5, made by the first graphic that becomes ready.
    static std::vector<int> lamps_indexes;

    /// Lights the lamps whose slice the charge `progress01` has passed; only changed pairs are touched.
    void set_lamp_progress(float progress01);
    /// The throwing point of an arm.
    eng::Node3D* get_instantiate_place(bool right) const;
    void set_walk(bool walk);
    void set_side(bool right);
    void set_attacking(bool attacking);
    /// Sets the interrupt flag; nothing clears it.
    void set_interrupt();
    /// The wheels' speed.
    void set_wheel_speed(double speed);

    /// Whether lamp pair `number` (1 to 6) is lit.
    bool is_lamp_lit(int number) const;
    /// How many times lamp pairs have been switched.
    int get_lamp_switches() const { return _lamp_switches; }
    bool get_flag(const char* name) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void set_lamp(int index, bool lit);
    void set_flag(const char* name, bool value);

    float _lamp_progress = 0.0f;
    int _lamp_switches = 0;
};
