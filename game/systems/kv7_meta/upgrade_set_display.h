#pragma once

#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/kv7_meta/upgrade_set.h"

/// One upgrade set: its identifier as title, its description key, the stars allocated in it and its icon.
/// It shows what it was last given and does not follow later changes of progress.
class UpgradeSetDisplay : public eng::Clones<UpgradeSetDisplay, eng::Control> {
public:
    eng::Weak<eng::Label> _label_title;                    ///< when set
    eng::Weak<eng::Label> _label_description;              ///< when set
    eng::Weak<eng::Label> _label_current_allocated_stars;  ///< when set
    eng::Weak<eng::TextureRect> _texrect_icon;             ///< when set

    /// Shows the set; none changes nothing.
    void set_upgrade_set(const std::shared_ptr<UpgradeSet>& set);
};
