#pragma once

#include "engine/math/color.h"
#include "engine/scene/resource.h"

/// Two colours that go together, such as the two body colours of a car.
class ColorPair : public eng::ResourceClones<ColorPair> {
public:
    ColorPair() = default;
    /// A pair of `first` and `second` with importance 1.
    ColorPair(eng::Color first, eng::Color second) : color1(first), color2(second) {}

    eng::Color color1;   ///< the first colour
    eng::Color color2;   ///< the second colour
    int importance = 1;  ///< weight of the pair among others; the car's choice does not read it
};
