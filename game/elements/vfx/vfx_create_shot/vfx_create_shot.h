#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node_3d.h"

/// The pooled flash at a gun's mouth: on every entry into the tree its mesh pops from 0.9 to full size and
/// shrinks to 0.01 while it slides from `height` down to the effect's origin; then the effect hands itself
/// back.
class VFXCreateShot : public eng::Clones<VFXCreateShot, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/vfx/vfx_create_shot/vfx_create_shot";

    eng::Weak<eng::MeshInstance3D> mesh;  ///< the child "MeshInstance3D"
    float height = 0.1f;                  ///< height at which the mesh starts
    double in_duration = 0.015;           ///< seconds of the pop
    double out_duration = 0.175;          ///< seconds of the shrink
    bool attached_to_screen = false;      ///< follows the camera rig every physics frame

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void play();

    bool _readied = false;
};
