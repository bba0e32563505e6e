/*
 * Runs the panel that lists the group's contacts as cards and passes presses on the cards on
 * through its own signal. Showing and hiding follow the switch animation.
 */
#include "game/modules/text_flow/zap/text_flow_zap_group_info_panel.h"

#include "engine/core/log.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker_info_display.h"

void TextFlowZapGroupInfoPanel::_connect_scene() {
    if (eng::Button* button = _close_button.get())
        button->pressed.connect(this, &TextFlowZapGroupInfoPanel::close);
    // Faded out it would still lie over the chat and take its presses.
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim.get())
        anim->turned_off.connect(this, [this] { hide(); });
}

// Cards added before this runs would be freed along with the samples.
void TextFlowZapGroupInfoPanel::_ready() {
    // The scene may hold sample cards to lay out by; the real ones come with `add_speaker`.
    if (eng::Control* cards = _cards.get())
        for (eng::Node* child : cards->get_children())
            if (dynamic_cast<TextFlowZapSpeakerInfoDisplay*>(child)) child->queue_free();
}

void TextFlowZapGroupInfoPanel::open() {
    // Comes before the switch, since the node was hidden when it last turned off.
    show();
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim.get()) anim->set_switch(true);
}

// Only starts the turning off; the node stays visible until `turned_off` fires.
void TextFlowZapGroupInfoPanel::close() {
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim.get()) anim->set_switch(false);
}

// Does not look for duplicates: a contact added twice gets two cards.
void TextFlowZapGroupInfoPanel::add_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker) {
    eng::Control* cards = _cards.get();
    if (!_speaker_info_scene || !cards) {
        eng::push_error("A valid scene is necessary");
        return;
    }
    auto card = _speaker_info_scene->instantiate_as<TextFlowZapSpeakerInfoDisplay>();
    if (!card) {
        eng::push_error("A valid scene is necessary");
        return;
    }
    card->set_speaker(std::move(speaker));
    // Listeners connect once to the panel instead of to each card.
    card->speaker_clicked.connect(this, [this](std::shared_ptr<TextFlowZapSpeaker> clicked) {
        speaker_clicked.emit(std::move(clicked));
    });
    // Hands the card over to the container, so it is filled and connected before this.
    cards->add_child(std::move(card));
}
