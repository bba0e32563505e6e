#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_speaker_portrait.h"

/// A contact card: the contact's name in its colour, its description and its two pictures, each on every
/// image of its list. Without a contact it hides. The chat's contact panels and the level cards show it; a
/// copy finds the parts of its scene again when it becomes ready.
class TextFlowZapSpeakerInfoDisplay : public eng::Clones<TextFlowZapSpeakerInfoDisplay, eng::VBoxContainer>,
                                      public ZapSpeakerPortrait {
public:
    /// Where the card scene is registered.
    static constexpr std::string_view SCENE_PATH =
        "res://modules/text_flow/zap/text_flow_zap_speaker_info_display";
    /// The description label's path in the card scene.
    static constexpr const char* DESCRIPTION_PATH = "Row/Texts/Description";

    /// Whether the name takes the contact's colour.
    bool _set_speaker_name_color = true;
    // Scene parts
    eng::Weak<eng::Label> _name_label;
    eng::Weak<eng::Label> _description_label;
    std::vector<eng::Weak<eng::TextureRect>> _images_icon_1;  ///< show `icon_1`
    std::vector<eng::Weak<eng::TextureRect>> _images_icon_2;  ///< show `icon_2`

    /// Shows the contact, or hides the card for none.
    void set_speaker(const std::shared_ptr<TextFlowZapSpeaker>& speaker) override;
    /// The contact shown, or null.
    const std::shared_ptr<TextFlowZapSpeaker>& get_speaker() const { return _speaker; }
    /// The card was pressed.
    void click_speaker();

    /// The card was pressed; carries its contact.
    eng::Signal<std::shared_ptr<TextFlowZapSpeaker>> speaker_clicked;

protected:
    // See Node::_ready
    void _ready() override;
    // See Control::_gui_input
    void _gui_input(const eng::InputEvent& event) override;

private:
    std::shared_ptr<TextFlowZapSpeaker> _speaker;
};
