#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"

/// What the graphics enablers share, whatever kind of node they are: they show and run their subtree only
/// at the qualities they are given (or, negated, at all others), or while a special question is answered
/// yes, and follow every change of quality. Disabled means hidden and not processing at all.
template <class NodeKind>
class GraphicSettingsEnabler : public NodeKind {
public:
    // Set in scenes
    std::vector<GraphicSettingsManager::Quality> in_conditions;  ///< the qualities named
    bool negation = true;  ///< enabled at the qualities not named, rather than those named
    /// A question asked instead of the list.
    GraphicSettingsManager::SpecialQualityCondition special_condition =
        GraphicSettingsManager::SpecialQualityCondition::None;

    /// Enables or disables the node by the current quality.
    void check_enabled() {
        const bool enabled =
            GraphicSettingsManager::should_be_enabled(in_conditions, negation, special_condition);
        this->set_visible(enabled);
        this->set_process_mode(enabled ? eng::Node::ProcessMode::Inherit : eng::Node::ProcessMode::Disabled);
    }

protected:
    // See Node::_ready
    void _ready() override {
        NodeKind::_ready();
        if (GraphicSettingsManager* manager = GraphicSettingsManager::instance.get())
            manager->any_settings_changed.connect(this, [this] { check_enabled(); });
        check_enabled();
    }
};
