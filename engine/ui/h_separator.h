#pragma once

#include "engine/ui/separator.h"

namespace eng {

/// A horizontal separator line (theme type "HSeparator").
class HSeparator : public Clones<HSeparator, Separator> {
public:
    HSeparator() : Clones(false) {}
};

}  // namespace eng
