#pragma once

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

/// An identifier paired with a scene.
class LevelObjectWithID : public eng::ResourceClones<LevelObjectWithID> {
public:
    std::string object_id;
    std::shared_ptr<eng::PackedScene> object_scene;
};
