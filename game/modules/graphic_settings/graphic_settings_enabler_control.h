#pragma once

#include "engine/ui/control.h"
#include "game/modules/graphic_settings/graphic_settings_enabler.h"

/// An interface control shown and running only at the graphics qualities it is given.
class Graphic_Settings_Enabler_Control
    : public eng::Clones<Graphic_Settings_Enabler_Control, GraphicSettingsEnabler<eng::Control>> {};
