/*
 * Builds the contact card's scene in code, registers it under its path and fills a card from a
 * contact. The builder lays out a row with a picture and two labels and stores pointers to them in
 * the card. A copy replaces those pointers in `_ready`, looking its own children up by path, so
 * the node names in the builder and the path strings must agree. From then on `set_speaker` writes
 * a contact into the parts, and a press emits the contact stored last.
 */
#include "game/modules/text_flow/zap/text_flow_zap_speaker_info_display.h"

#include "engine/events/input_event.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/hbox_container.h"
#include "game/systems/utils/input_utils.h"

namespace {

// The parts of the card scene, by path.
constexpr const char* NAME_PATH = "Row/Texts/Name";
constexpr const char* ICON_PATH = "Row/Icon1";

constexpr int NAME_SIZE = 20;
constexpr int TEXT_SIZE = 15;
constexpr float PICTURE_SIZE = 64;

std::unique_ptr<eng::Node> build_scene() {
    auto card = std::make_unique<TextFlowZapSpeakerInfoDisplay>();
    card->set_name("TextFlowZapSpeakerInfoDisplay");
    auto* row = card->add_new<eng::HBoxContainer>("Row");
    // The row, the picture and the text column ignore the pointer, so that a press over them
    // reaches the card, whose `_gui_input` handles it.
    row->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* picture = row->add_new<eng::TextureRect>("Icon1");
    picture->set_custom_minimum_size(eng::Vector2(PICTURE_SIZE, PICTURE_SIZE));
    // The texture's own size is ignored, so a large picture does not stretch the card: it is
    // fitted into the 64 by 64 minimum with its proportions kept.
    picture->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    picture->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    picture->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* texts = row->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    texts->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* name = texts->add_new<eng::Label>("Name", "");
    name->add_theme_font_size_override("font_size", NAME_SIZE);
    auto* description = texts->add_new<eng::Label>("Description", "");
    description->add_theme_font_size_override("font_size", TEXT_SIZE);
    description->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    card->_name_label = name;
    card->_description_label = description;
    card->_images_icon_1.emplace_back(picture);
    return card;
}

}  // namespace

void TextFlowZapSpeakerInfoDisplay::_ready() {
    // A copy's parts still point at the original's children: take this card's own.
    if (auto* name = get_node<eng::Label>(NAME_PATH)) _name_label = name;
    // A lookup that finds nothing leaves the pointer as it was, so a card laid out under other
    // names keeps the parts assigned to it.
    if (auto* description = get_node<eng::Label>(TextFlowZapSpeakerInfoDisplay::DESCRIPTION_PATH))
        _description_label = description;
    // The list is replaced, not added to; otherwise the original's picture would stay in it and be
    // repainted along with this card's.
    if (auto* icon = get_node<eng::TextureRect>(ICON_PATH)) _images_icon_1 = {icon};
}

// On a copy, call this after `_ready`: until then the pointers lead to the original's parts.
void TextFlowZapSpeakerInfoDisplay::set_speaker(const std::shared_ptr<TextFlowZapSpeaker>& speaker) {
    // Stored before the null test, so that clearing the card also makes `get_speaker` return null.
    _speaker = speaker;
    if (!_speaker) {
        hide();
        return;
    }
    show();
    if (eng::Label* name = _name_label.get()) {
        // The label is given a translation key, "zap_char_zur_name" for the id "zur", not the
        // readable name.
        name->set_text(_speaker->get_name());
        if (_set_speaker_name_color) name->add_theme_color_override("font_color", _speaker->color);
    }
    if (eng::Label* description = _description_label.get())
        description->set_text(_speaker->get_description());
    for (const eng::Weak<eng::TextureRect>& image : _images_icon_1)
        if (image.get()) image.get()->set_texture(_speaker->icon_1);
    for (const eng::Weak<eng::TextureRect>& image : _images_icon_2)
        if (image.get()) image.get()->set_texture(_speaker->icon_2);
}

void TextFlowZapSpeakerInfoDisplay::click_speaker() {
    speaker_clicked.emit(_speaker);
}

void TextFlowZapSpeakerInfoDisplay::_gui_input(const eng::InputEvent& event) {
    if (InputUtils::is_input_basic_touch(event)) click_speaker();
}

// Constructing this object ties the path to the builder. Being const at namespace scope, it is
// private to its source file, so the name can be reused elsewhere.
const eng::SceneRegistration registration{TextFlowZapSpeakerInfoDisplay::SCENE_PATH, build_scene};
