/*
 * Lists the two marker methods that a weapon level looks up by name.
 */
#include "game/elements/player/weapons/specific_projectile_marker.h"

const eng::MethodNames<method::marker_get_projectile, method::marker_instantiated_here>
    specific_projectile_marker_method_names;
