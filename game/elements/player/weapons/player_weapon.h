#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/node.h"

/// A weapon of the player: the root of a weapon's scene, a hold weapon or a tap weapon, whose firing levels
/// are its `PlayerWeaponLevel` children in child order (other children are ignored).
class PlayerWeapon : public eng::Clones<PlayerWeapon, eng::Node> {
public:
    /// The two kinds of weapon, in this order.
    enum class WeaponType { HOLD, TAP };
    /// Which weapon it is; two weapons of one id count as the same weapon for equipping. `TOUCH_ONLY` is
    /// the hold weapon that only touches, which the heads-up display hides.
    enum class WeaponID { BLUE, YELLOW, RED, GREEN, PURPLE, PINK, BLACK, WHITE, TOUCH_ONLY };

    std::shared_ptr<eng::Texture2D> icon;  ///< shown by the heads-up display and the prize buttons
    std::string title;                     ///< translation key of its name
    WeaponID id = WeaponID::BLUE;          ///< which weapon it is
    WeaponType type = WeaponType::HOLD;    ///< a hold weapon or a tap weapon
    eng::Color color;                      ///< colour of its bars, buttons and texts
    eng::Color color_highlight;            ///< highlight colour of the same

    /// The number of levels it offers; 1 in the base.
    virtual int _get_max_level() const { return 1; }
};
