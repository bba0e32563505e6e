#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The chat group's info panel: a card for every contact of the group; a press on a card tells which.
class TextFlowZapGroupInfoPanel : public eng::Clones<TextFlowZapGroupInfoPanel, eng::PanelContainer> {
public:
    /// The card scene (a `TextFlowZapSpeakerInfoDisplay`).
    std::shared_ptr<eng::PackedScene> _speaker_info_scene;
    // Scene parts
    eng::Weak<eng::Control> _cards;                        ///< holds the cards
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim;  ///< shows and hides the panel
    eng::Weak<eng::Button> _close_button;

    /// Shows the panel.
    void open();
    /// Fades the panel out; it hides once faded, so that it takes no presses.
    void close();
    /// Adds a card for the contact.
    void add_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker);

    /// A card was pressed; carries its contact.
    eng::Signal<std::shared_ptr<TextFlowZapSpeaker>> speaker_clicked;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
};
