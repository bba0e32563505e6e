#pragma once

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

/// A 3D model scene that the model tester offers, under its name.
class ModelInfo : public eng::ResourceClones<ModelInfo> {
public:
    /// The model's scene.
    std::shared_ptr<eng::PackedScene> scene;
    /// The name the tester lists it by.
    std::string name;
};
