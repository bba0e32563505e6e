#pragma once

#include "engine/scene/node_3d.h"

/// The common ancestor of the game's 3-D world-side nodes; it adds nothing of its own.
class QOR3D : public eng::Clones<QOR3D, eng::Node3D> {};
