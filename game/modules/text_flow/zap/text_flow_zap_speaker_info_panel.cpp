/*
 * Hands the contact to the card before showing the panel, so that it opens already filled, and
 * hides it again on a basic touch.
 */
#include "game/modules/text_flow/zap/text_flow_zap_speaker_info_panel.h"

#include "game/systems/utils/input_utils.h"

void TextFlowZapSpeakerInfoPanel::show_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker) {
    if (!speaker) return;
    if (TextFlowZapSpeakerInfoDisplay* display = _display.get()) display->set_speaker(speaker);
    show();
}

void TextFlowZapSpeakerInfoPanel::_gui_input(const eng::InputEvent& event) {
    if (InputUtils::is_input_basic_touch(event)) hide();
}
