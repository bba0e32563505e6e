#pragma once

#include "engine/scene/node_3d.h"
#include "game/modules/graphic_settings/graphic_settings_enabler.h"

/// A 3D node shown and running only at the graphics qualities it is given.
class Graphic_Settings_Enabler3D
    : public eng::Clones<Graphic_Settings_Enabler3D, GraphicSettingsEnabler<eng::Node3D>> {};
