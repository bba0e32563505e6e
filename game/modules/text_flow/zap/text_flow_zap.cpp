/*
 * Builds the two chat line scenes in code and fills a line with a contact, a text and an optional
 * picture. The builders make the node trees and hand their parts to the line's weak fields; the
 * registrations at the end tie them to the scene paths. A system line has only a panel and a
 * label, so the methods look up each part and skip a missing one. Text is set at once, while a
 * picture arrives later through a coroutine that polls the loader.
 */
#include "game/modules/text_flow/zap/text_flow_zap.h"

#include <algorithm>

#include "engine/access/accessibility.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font.h"
#include "engine/text/translation_server.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/text_flow/text_flow_look.h"
#include "game/modules/text_flow/text_flow_player.h"

namespace {

// Widths of a line's text: a share of the largest, never below the smallest.
constexpr float LINE_MIN_WIDTH = 220;
// Only lines shorter than `_chars_large` are held to this; longer ones expand with the chat.
constexpr float LINE_MAX_WIDTH = 550;

// The look of the scenes.
constexpr int FONT_SIZE = 20;
constexpr int NAME_SIZE = 16;
constexpr float PORTRAIT_SIZE = 48;
constexpr float PANEL_PADDING = 10;
constexpr float PANEL_CORNER = 12;
const eng::Color LINE_COLOR(1.0f, 1.0f, 1.0f);
const eng::Color SYSTEM_COLOR(0.85f, 0.93f, 0.95f);
const eng::Color NO_SPEAKER_COLOR(0.86f, 0.97f, 0.82f);
constexpr double APPEAR_TIME = 0.25;

std::shared_ptr<eng::StyleBoxFlat> panel_box(eng::Color color) {
    return text_flow_panel_box(color, PANEL_CORNER, PANEL_PADDING);
}

// The label ignores the mouse so that presses reach what lies under the text. `set_line` reads the
// font size override back when it parses the BBCode.
eng::RichTextLabel* add_text(eng::Node* parent) {
    auto* label = parent->add_new<eng::RichTextLabel>("Label", "");
    label->set_fit_content(true);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("normal_font_size", FONT_SIZE);
    label->add_theme_color_override("default_color", KV7Colors::BLACK);
    return label;
}

// The line grows from the side of its speaker while it fades in.
std::shared_ptr<eng::Animation> appear_animation() {
    auto animation = std::make_shared<eng::Animation>(APPEAR_TIME);
    animation->add_value_track(".", eng::prop::ui::modulate_a)
        .insert_key(0, 0.0f)
        .insert_key(APPEAR_TIME, 1.0f);
    animation->add_value_track(".", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(0.9f, 0.9f))
        .insert_key(APPEAR_TIME, eng::Vector2(1, 1));
    return animation;
}

// The portrait sits inside SpeakerPart but the name sits in Content, so freeing SpeakerPart takes
// the portrait away and leaves a label that `set_speaker_name` can still use.
std::unique_ptr<eng::Node> build_line() {
    auto line = std::make_unique<TextFlowZap>();
    line->set_name("TextFlowZap");
    line->add_theme_constant_override("separation", 8);
    auto* speaker_part = line->add_new<eng::VBoxContainer>("SpeakerPart");
    auto* portrait = speaker_part->add_new<eng::Button>("Portrait", "");
    portrait->set_custom_minimum_size(eng::Vector2(PORTRAIT_SIZE, PORTRAIT_SIZE));
    auto* content = line->add_new<eng::VBoxContainer>("Content");
    content->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* name = content->add_new<eng::Label>("Name", "");
    name->add_theme_font_size_override("font_size", NAME_SIZE);
    auto* panel = content->add_new<eng::PanelContainer>("TextPanel");
    panel->add_theme_stylebox_override("panel", panel_box(LINE_COLOR));
    auto* column = panel->add_new<eng::VBoxContainer>("Column");
    auto* image = column->add_new<eng::TextureRect>("Image");
    // With the texture's own size ignored, the minimum size below decides the room the picture
    // gets, even before it has loaded.
    image->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    image->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    image->set_custom_minimum_size(eng::Vector2(192, 128));
    auto* anim = line->add_new<eng::AnimationPlayer>("Anim");
    // The key must match the name that `animate` looks for.
    anim->add_animation("basic", appear_animation());
    line->_speaker_part = speaker_part;
    line->_portrait = portrait;
    line->_name_label = name;
    line->_text_panel = panel;
    line->_label = add_text(column);
    line->_image = image;
    line->_anim = anim;
    line->_no_speaker_background = panel_box(NO_SPEAKER_COLOR);
    return line;
}

// Without `_no_speaker_background` the panel keeps its system colour when `set_speaker` gets null.
std::unique_ptr<eng::Node> build_system_line() {
    auto line = std::make_unique<TextFlowZap>();
    line->set_name("TextFlowZapSystem");
    line->set_alignment(eng::BoxContainer::Alignment::Center);
    auto* panel = line->add_new<eng::PanelContainer>("TextPanel");
    panel->add_theme_stylebox_override("panel", panel_box(SYSTEM_COLOR));
    line->_text_panel = panel;
    line->_label = add_text(panel);
    return line;
}

}  // namespace

void TextFlowZap::_connect_scene() {
    if (eng::Button* portrait = _portrait.get()) portrait->pressed.connect(this, &TextFlowZap::click_speaker);
}

// A null contact changes the line for good: the speaker part is freed, so a contact set afterwards
// gets its name back but no portrait.
void TextFlowZap::set_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker) {
    _speaker = std::move(speaker);
    eng::Label* name = _name_label.get();
    eng::Button* portrait = _portrait.get();
    if (_speaker) {
        if (name) {
            name->set_text(_speaker->get_name());
            name->add_theme_color_override("font_color", _speaker->color);
            name->show();
        }
        if (portrait) portrait->set_icon(_speaker->icon_1);
        if (eng::Control* part = _speaker_part.get()) part->show();
        return;
    }
    if (name) name->hide();
    if (eng::Control* part = _speaker_part.get()) part->queue_free();
    if (eng::PanelContainer* panel = _text_panel.get(); panel && _no_speaker_background)
        panel->add_theme_stylebox_override("panel", _no_speaker_background);
}

void TextFlowZap::set_speaker_name(const std::string& name) {
    // Has to come first, because it hides the name label that is shown again below.
    set_speaker(nullptr);
    if (eng::Label* label = _name_label.get()) {
        // The name is literal text, not a translation key.
        label->set_auto_translate(false);
        label->set_text(name);
        label->remove_theme_color_override("font_color");
        label->show();
    }
}

void TextFlowZap::set_line(const std::string& text) {
    std::string_view line = text;
    bool shows_image = false;
    const std::size_t bar = text.find('|');
    // "cat|Hello" gives the id "cat" and the line "Hello". A bar at the very start, or a line
    // without a picture slot, leaves the whole text as it is.
    if (_image.get() && bar != std::string::npos && bar > 0) {
        const std::string_view id = TextFlowPlayer::strip_edges(std::string_view(text).substr(0, bar));
        line = TextFlowPlayer::strip_edges(std::string_view(text).substr(bar + 1));
        // A table set beforehand is kept; the default is fetched only when an id first needs it.
        if (!images) images = ZapImagesInfo::get_default();
        const std::string path = images ? images->get_img_path(id) : std::string();
        if (path.empty()) {
            // An unknown id costs only the picture: the text after the bar is still shown.
            eng::push_error(std::string("[TEXT FLOW ZAP] Not sure what to do with this ID: ") +
                            std::string(id));
        } else {
            shows_image = true;
            set_image(path);
        }
    }
    if (!shows_image)
        if (eng::TextureRect* image = _image.get()) image->queue_free();
    eng::RichTextLabel* label = _label.get();
    // The accessibility settings come from the scene tree, so the line must be in the tree before
    // this call or its text stays unset.
    if (!label || !get_tree()) return;
    const eng::Accessibility& access = eng::Accessibility::of(*get_tree());
    label->set_text(_prefix + access.parse_bbcode(line, label->get_theme_font_size("normal_font_size")));
    // Counts the parsed text, so BBCode tags do not widen the line.
    const std::size_t characters = eng::utf8_length(label->get_parsed_text()) - eng::utf8_length(_prefix);
    // Both sides are cast because integer division would give 0 for every line below
    // `_chars_large`.
    const float ratio = static_cast<float>(characters) / static_cast<float>(_chars_large);
    if (ratio >= 1) {
        label->set_h_size_flags(SIZE_EXPAND_FILL);
        // Drops a fixed width left by an earlier, shorter text.
        label->set_custom_minimum_size(eng::Vector2());
        if (eng::PanelContainer* panel = _text_panel.get()) panel->set_h_size_flags(SIZE_EXPAND_FILL);
        set_h_size_flags(SIZE_EXPAND_FILL);
    } else {
        // With `_chars_large` at 35, 21 characters give 0.6 * 550 = 330, while 7 give 110, which
        // is raised to 220.
        label->set_custom_minimum_size(
            eng::Vector2(std::clamp(LINE_MAX_WIDTH * ratio, LINE_MIN_WIDTH, LINE_MAX_WIDTH), 0));
        if (eng::PanelContainer* panel = _text_panel.get()) panel->set_h_size_flags(SIZE_SHRINK_BEGIN);
    }
}

void TextFlowZap::set_image(const std::string& path) {
    eng::start(load_image(path));
}

// Takes the path by value: the caller's string may be gone once the coroutine has suspended.
eng::Coro<> TextFlowZap::load_image(std::string path) {
    if (!eng::ResourceLoader::load_threaded_request(path)) {
        if (eng::TextureRect* image = _image.get()) image->set_texture(nullptr);
        co_return;
    }
    while (eng::ResourceLoader::load_threaded_get_status(path) ==
           eng::ResourceLoader::ThreadLoadStatus::InProgress)
        co_await eng::next_frame();
    // The cast gives null for a resource that is not a texture, which leaves the slot empty. The
    // slot is looked up only after the wait, since it may have been freed meanwhile.
    auto texture = std::dynamic_pointer_cast<eng::Texture2D>(eng::ResourceLoader::load_threaded_get(path));
    if (eng::TextureRect* image = _image.get()) image->set_texture(texture);
}

void TextFlowZap::animate(AnimationStyle style) {
    eng::AnimationPlayer* anim = _anim.get();
    // A system line has no player, so it appears at once in either style.
    if (style == AnimationStyle::Basic && anim && anim->has_animation("basic")) anim->play("basic");
}

void TextFlowZap::click_speaker() {
    // Carries null if no contact has been set yet.
    portrait_clicked.emit(_speaker);
}

// Defined after the colours the builders use, as objects in one file are initialised from top to
// bottom.
const eng::SceneRegistration line_registration{TextFlowZap::SCENE_PATH, build_line};
const eng::SceneRegistration system_registration{TextFlowZap::SYSTEM_SCENE_PATH, build_system_line};
