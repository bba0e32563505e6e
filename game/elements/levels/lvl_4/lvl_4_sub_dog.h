#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Cachorro;
class Boss_Cachorro_Intro;

/// The dog stretch of the last story level: once ready it lays road out past the dog's yard, the dog
/// ahead on it with its plate,
/// a little dog in front of the camera, the camera stop over the plate and the markers of the hole; then
/// it plays the little dog's intro, brings the dog up, lets it follow the camera, shows its bar with the
/// dog's music, runs the fight and hands the music back to the level.
class LevelBossCachorro : public eng::Clones<LevelBossCachorro, Level> {
public:
    /// The sub-level scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_4/lvl_4_sub_dog";

    std::shared_ptr<eng::PackedScene> dog_scene;
    std::shared_ptr<eng::PackedScene> intro_scene;
    /// The pieces of the road out to the dog's yard and past it.
    std::vector<std::shared_ptr<eng::PackedScene>> road_pieces;
    /// How far past the stage's point the road is laid: beyond the dog, which lies at the top of the screen.
    float road_ahead = 45.0f;
    /// The dog's stage grid point, beyond the first screen.
    eng::Vector2 dog_grid{0.0f, -30.0f};
    /// The little dog's stage grid point, on the first screen.
    eng::Vector2 intro_grid{-1.0f, -3.0f};

    Boss_Cachorro* get_dog() const { return _dog.get(); }
    Boss_Cachorro_Intro* get_intro_dog() const { return _intro.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    bool place();

    eng::Weak<Boss_Cachorro> _dog;
    eng::Weak<Boss_Cachorro_Intro> _intro;
};
