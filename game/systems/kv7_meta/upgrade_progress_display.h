#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// One level of an upgrade: its numeral and one star per star of its price, full once the level is
/// bought. A bought level is opaque, its background only for the level bought last; a level not bought is
/// half-transparent. The stars are the image children of `_container_stars`, the first copied as needed;
/// surplus stars are hidden.
class UpdateProgressDisplay : public eng::Clones<UpdateProgressDisplay, eng::Control> {
public:
    eng::Weak<eng::Label> _label_progress_text;  ///< the level's numeral, when set
    eng::Weak<eng::Control> _container_stars;    ///< holds the stars, when set

    /// Shows level `index` (from 0) of the upgrade; a negative index hides the display.
    void set_progress(const UpgradeInfo& upgrade, int index);
    /// Points a copy's links at its own parts, where the original's point at the original's.
    void link_parts_as_in(const UpdateProgressDisplay& original);

private:
    std::vector<eng::TextureRect*> stars(int count);

    eng::RunState<std::vector<eng::Weak<eng::TextureRect>>> _stars;
};
