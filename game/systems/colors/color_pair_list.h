#pragma once

#include <memory>
#include <vector>

#include "engine/scene/resource.h"
#include "game/systems/colors/color_pair.h"

/// A list of colour pairs to choose from.
class ColorPairList : public eng::ResourceClones<ColorPairList> {
public:
    std::vector<std::shared_ptr<ColorPair>> list;  ///< the pairs
};
