/*
 * Defines the constant built from `method::proxy_instantiated_here`, declared in the header.
 */
#include "game/elements/player/weapons/instantiated_proxy.h"

const eng::MethodNames<method::proxy_instantiated_here> instantiated_proxy_method_names;
