#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/math/color.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "game/systems/qor3d.h"

/// One model of a car (intact or crashed): the body panels "lataria", painted per car, and the headlights
/// "farol". All armours share one headlight material and one endless blink on it, so every headlight
/// blinks together; the blink stops when the last armour leaves the tree and starts afresh, from white,
/// with the next armour that becomes ready.
class Graphic_Car_Armor : public eng::Clones<Graphic_Car_Armor, QOR3D> {
public:
    /// Paints the body `albedo` and, when its material's detail texture is a gradient strip, every point of
    /// the gradient `highlight`. The material (and its gradient) is copied for this armour first.
    void set_color(eng::Color albedo, eng::Color highlight);
    /// The body colour.
    eng::Color get_color();
    /// Shows or hides the headlights.
    void set_light(bool on);

    /// The headlight material all armours share now, or null while none is in the tree.
    static std::shared_ptr<eng::StandardMaterial3D> get_shared_headlight_material();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    eng::StandardMaterial3D* body_material();
    void share_headlights();

    std::shared_ptr<eng::StandardMaterial3D> _body_material;
};
