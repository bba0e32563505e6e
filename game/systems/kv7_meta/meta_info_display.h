#pragma once

#include "engine/render/label_3d.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

/// Shows one value of the active slot as decimal text on a label, a 3-D label or both: refreshed when it
/// becomes ready and on every `meta_updated`, or every frame for the play time.
class MetaInfoDisplay : public eng::Clones<MetaInfoDisplay, eng::Node> {
public:
    /// The value shown.
    enum class InfoType {
        UnlockedStarsCount,
        CoinsAmount,
        AllocatedStarsCount,
        UnusedStarsCount,
        Playtime,
        UpgradeUnlockStage
    };

    InfoType _info_type = InfoType::UnlockedStarsCount;
    eng::Weak<eng::Label> _label_text;      ///< shows the value, when set
    eng::Weak<eng::Label3D> _label3d_text;  ///< shows the value, when set

    /// Shows the value now; nothing without a meta manager.
    void refresh();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
};
