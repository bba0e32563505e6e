#pragma once

#include <memory>

#include "engine/ui/panel_container.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker_info_display.h"

/// The contact card shown over the chat when a portrait or a card is pressed; any press inside it closes it.
class TextFlowZapSpeakerInfoPanel : public eng::Clones<TextFlowZapSpeakerInfoPanel, eng::PanelContainer> {
public:
    /// The card it shows.
    eng::Weak<TextFlowZapSpeakerInfoDisplay> _display;

    /// Opens with the contact; none is ignored.
    void show_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker);

protected:
    // See Control::_gui_input
    void _gui_input(const eng::InputEvent& event) override;
};
