#pragma once

#include "engine/ui/separator.h"

namespace eng {

/// A vertical separator line (theme type "VSeparator").
class VSeparator : public Clones<VSeparator, Separator> {
public:
    VSeparator() : Clones(true) {}
};

}  // namespace eng
