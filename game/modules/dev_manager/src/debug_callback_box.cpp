/*
 * Shows the text of one debug callback in a foldable box that can hold further boxes. The scene is
 * built in code and its parts are found by node path, so names in the builder and the path
 * constants must agree. The toggle drives apply_state, which shows the content and switches
 * processing; while processing runs, the callback is asked for its text each frame.
 */
#include "game/modules/dev_manager/src/debug_callback_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/rich_text_label.h"

namespace {

// Node paths of the parts that the box's scene provides.
constexpr std::string_view TOGGLE = "Header/Toggle";
// Paths run from the box itself, so renaming a part in build_scene means changing its path here as
// well.
constexpr std::string_view IDENTIFIER = "Header/Id";
constexpr std::string_view CONTENT = "Content";
constexpr std::string_view ITEMS = "Content/Items";
constexpr std::string_view TEXT = "Content/Items/Text";

// Sub-boxes stand this far in from their parent's header.
constexpr int INDENT = 14;
constexpr int TEXT_SIZE = 12;
const eng::Color TEXT_COLOR(0.9f, 0.95f, 0.9f);

std::unique_ptr<eng::Node> build_scene() {
    auto box = std::make_unique<DebugCallbackBox>();
    box->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* header = box->add_new<eng::HBoxContainer>("Header");
    header->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* toggle = header->add_new<eng::Button>("Toggle", "+");
    toggle->set_toggle_mode(true);
    // Starts the box open without sending the signal; _ready reads the button and applies the
    // state.
    toggle->set_pressed_no_signal(true);
    auto* id = header->add_new<eng::Label>("Id", std::string());
    id->set_auto_translate(false);
    id->add_theme_font_size_override("font_size", TEXT_SIZE);
    id->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* content = box->add_new<eng::MarginContainer>(CONTENT);
    content->add_theme_constant_override("margin_left", INDENT);
    content->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* items = content->add_new<eng::VBoxContainer>("Items");
    items->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* text = items->add_new<eng::RichTextLabel>("Text", std::string());
    text->set_autowrap_mode(eng::AutowrapMode::Off);
    text->set_fit_content(true);
    text->add_theme_font_size_override("normal_font_size", TEXT_SIZE);
    text->add_theme_color_override("default_color", TEXT_COLOR);
    text->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return box;
}

}  // namespace

// A copy takes over only the identifier and path. Sub-boxes, parent box and callback belong to the
// original and are not carried across.
DebugCallbackBox::DebugCallbackBox(const DebugCallbackBox& other)
    : Clones(other), _identifier(other._identifier), _path(other._path) {}

eng::Button* DebugCallbackBox::toggle() const {
    return dynamic_cast<eng::Button*>(get_node_or_null(TOGGLE));
}

eng::Control* DebugCallbackBox::content() const {
    return dynamic_cast<eng::Control*>(get_node_or_null(CONTENT));
}

eng::RichTextLabel* DebugCallbackBox::text_label() const {
    return dynamic_cast<eng::RichTextLabel*>(get_node_or_null(TEXT));
}

void DebugCallbackBox::set_identifier(std::string identifier) {
    // Kept even when the label is missing, so the identifier does not depend on the scene.
    _identifier = std::move(identifier);
    if (auto* label = dynamic_cast<eng::Label*>(get_node_or_null(IDENTIFIER))) label->set_text(_identifier);
}

DebugCallbackBox* DebugCallbackBox::add_sub_box(std::unique_ptr<DebugCallbackBox> box) {
    eng::Node* items = get_node_or_null(ITEMS);
    // A box made without its scene has no item list and takes sub-boxes as direct children.
    if (!items) items = this;
    // Set before the box becomes a child, so the parent is already known when the box enters the
    // tree.
    box->_parent_box = this;
    DebugCallbackBox* added = items->add_child(std::move(box));
    // The node tree owns the sub-box; this list only refers to it weakly and keeps the order of
    // adding.
    _sub_boxes.emplace_back(added);
    return added;
}

void DebugCallbackBox::forget_sub_box(const DebugCallbackBox* box) {
    // Also clears out handles whose boxes have been freed, so the list does not fill with dead
    // entries.
    std::erase_if(_sub_boxes,
                  [box](const eng::Weak<DebugCallbackBox>& sub) { return !sub.get() || sub.get() == box; });
}

std::vector<DebugCallbackBox*> DebugCallbackBox::get_sub_boxes() const {
    std::vector<DebugCallbackBox*> boxes;
    for (const eng::Weak<DebugCallbackBox>& sub : _sub_boxes)
        if (DebugCallbackBox* box = sub.get()) boxes.push_back(box);
    return boxes;
}

std::string DebugCallbackBox::get_text() const {
    const eng::RichTextLabel* label = text_label();
    return label ? label->get_text() : "";
}

void DebugCallbackBox::_connect_scene() {
    if (eng::Button* button = toggle()) button->toggled.connect(this, &DebugCallbackBox::apply_state);
}

void DebugCallbackBox::_ready() {
    const eng::Button* button = toggle();
    // The pressed state was set without a signal, so it has to be applied by hand here. A box
    // without a toggle starts closed.
    apply_state(button && button->is_pressed());
}

void DebugCallbackBox::apply_state(bool enabled) {
    _enabled = enabled;
    if (eng::Control* shown = content()) shown->set_visible(enabled);
    // A closed box stops processing, so its callback costs nothing while nobody can see the text.
    set_process(enabled);
    // A box that only groups others shows no text of its own.
    if (!has_callback()) show_text("");
}

void DebugCallbackBox::_process(double) {
    if (!has_callback()) return;
    // A callback whose owner has gone answers nothing any more.
    if (!_callback.is_valid()) {
        show_text("");
        return;
    }
    // Called once per frame and kept, so the label and the log get the same text.
    const std::string text = _callback.call();
    show_text(text);
    eng::print(text);
}

void DebugCallbackBox::show_text(const std::string& text) {
    eng::RichTextLabel* label = text_label();
    // The label is written only when the text differs, which spares it needless work in frames
    // without a change.
    if (label && label->get_text() != text) label->set_text(text);
}

const eng::SceneRegistration registration{DebugCallbackBox::SCENE_PATH, build_scene};
