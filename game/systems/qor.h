#pragma once

#include "engine/scene/node.h"

/// The common ancestor of the game's plain world-side nodes; it adds nothing of its own.
class QOR : public eng::Clones<QOR, eng::Node> {};
