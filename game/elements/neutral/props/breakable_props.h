#pragma once

#include <string_view>

class GenericBodyAndPresseable;

/// The breakable prop scenes.
namespace breakable_props {

/// A crate that a press or shots break.
inline constexpr std::string_view CRATE = "res://elements/neutral/props/crate";
/// A crate with a smaller crate on top, which breaks with it or alone.
inline constexpr std::string_view CRATE_STACKED = "res://elements/neutral/props/crate_stacked";
/// A bush that sways in the wind and trembles when hit.
inline constexpr std::string_view BUSH = "res://elements/neutral/props/bush";

/// Gives a breakable body its health, its pressable (whose area takes the body's shapes when ready), its
/// exploder and its burst.
void add_breakable_parts(GenericBodyAndPresseable& body);

}  // namespace breakable_props
