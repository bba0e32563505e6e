#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/texture_rect.h"

class PlayerWeapon;

/// The badge of a weapon panel: the weapon's icon in its colours while it can be used, in greys while it
/// cannot; hidden with no weapon or the touch-only hold weapon.
class HUDWeaponUnit : public eng::Clones<HUDWeaponUnit, eng::Control> {
public:
    std::vector<eng::Weak<eng::TextureRect>> _trect_to_set_icon;   ///< take the weapon's icon
    std::vector<eng::Weak<eng::Control>> _to_set_color;            ///< tinted with its colour
    std::vector<eng::Weak<eng::Control>> _to_set_color_highlight;  ///< tinted with its highlight colour

    /// Shows `w` in its colours when `available`, in greys otherwise; hides with none or touch-only.
    void set_weapon(const PlayerWeapon* w, bool available);
};
