#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/curve.h"
#include "engine/render/mesh_instance_3d.h"
#include "game/systems/qor3d.h"

/// The living fish of the thrown fish: a body and a head whose blend shape 0 is the frightened face, at
/// "rig_peixe/Skeleton3D/head".
class Graphic_Carpa : public eng::Clones<Graphic_Carpa, QOR3D> {
public:
    /// The living fish scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/roboto_jacare/graphic_carpa";

    /// Face amount (0 to 1) of the flight progress.
    std::shared_ptr<eng::Curve> face_progress;

    /// Sets the frightened face to `face_progress` at `face01`, mapped from 0..1 onto −1..1.
    void set_fear(float face01);
    /// The head mesh, or null.
    eng::MeshInstance3D* get_head() const;
};
