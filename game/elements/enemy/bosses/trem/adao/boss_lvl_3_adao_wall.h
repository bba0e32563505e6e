#pragma once

#include <string_view>

#include "engine/physics/static_body_3d.h"

/// The wall across the road before the train: it takes shots with its health and is gone once that dies.
///
/// Parts: "Health", whose death frees the wall.
class Boss_Trem_AdaoWall : public eng::Clones<Boss_Trem_AdaoWall, eng::StaticBody3D> {
public:
    /// The wall's scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall";

    /// Its health died: it is freed.
    void on_health_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
};
