#pragma once

#include "engine/scene/resource.h"

/// One upgrade that the player buys level by level with stars. Contact damage areas name one as their
/// damage bonus.
class UpgradeInfo : public eng::ResourceClones<UpgradeInfo> {};
