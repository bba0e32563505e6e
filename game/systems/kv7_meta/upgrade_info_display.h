#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/kv7_meta/upgrade_progress_display.h"

/// One upgrade: its identifier as title, its description key, the numeral of its progress, its icon and
/// one level display per level. The level displays are the `UpdateProgressDisplay` children of
/// `_container_progress_displays`, the first copied as needed; surplus ones are hidden. It refreshes on
/// `set_info` and on every `meta_updated`.
class UpgradeInfoDisplay : public eng::Clones<UpgradeInfoDisplay, eng::Control> {
public:
    eng::Weak<eng::Label> _label_title;                    ///< when set
    eng::Weak<eng::Label> _label_description;              ///< when set
    eng::Weak<eng::Label> _label_current_progress;         ///< when set
    eng::Weak<eng::TextureRect> _texrect_icon;             ///< when set
    eng::Weak<eng::Control> _container_progress_displays;  ///< holds the level displays, when set

    /// Shows the upgrade and remembers it; none is remembered too and leaves the texts as they are.
    void set_info(const std::shared_ptr<UpgradeInfo>& upgrade);
    /// The level displays, in order.
    std::vector<UpdateProgressDisplay*> get_progress_displays();

protected:
    // See Node::_ready
    void _ready() override;

private:
    void refresh();

    eng::RunState<std::shared_ptr<UpgradeInfo>> _upgrade;
    eng::RunState<std::vector<eng::Weak<UpdateProgressDisplay>>> _progress_displays;
};
