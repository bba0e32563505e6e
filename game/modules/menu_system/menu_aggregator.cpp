/*
 * Builds a section's node tree in code and fills it on demand: a path lookup descends one id at a
 * time, making and recording whatever section is absent. Added children and priority changes both
 * end in one stable sort of the container concerned, which reads an element's priority from a map
 * by object id and a section's from the section itself. The two setting rows read their stored
 * value while being built, report it through the caller's callback, and write back when the player
 * chooses or toggles. They hold the document weakly, so a row may outlive it.
 */
#include "game/modules/menu_system/menu_aggregator.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/prompt_system/prompt_window.h"

namespace {

constexpr int ICON_SIZE = 48;
constexpr int SEPARATION = 12;

// An empty text hides the label, so it takes no room in its container. A scene without that label
// is accepted, and the caller keeps the text either way.
void show_text(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->set_visible(!text.empty());
}

void let_pointer_pass(eng::Control& control) {
    control.set_mouse_filter(eng::Control::MouseFilter::Pass);
}

// The node names are a contract with the default paths in the class, such as "Header/Texts/Title".
// With "Sections" or "Elements" renamed, the lookups give null and the asserts in `get_aggregator`
// and `add_element` fail.
std::unique_ptr<eng::Node> build_scene() {
    auto section = std::make_unique<MenuAggregator>();
    section->add_theme_constant_override("separation", SEPARATION);
    auto* header = section->add_new<eng::HBoxContainer>("Header");
    auto* icon = header->add_new<eng::TextureRect>("Icon");
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size(eng::Vector2(ICON_SIZE, ICON_SIZE));
    icon->hide();
    auto* texts = header->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    for (std::string_view name : {"Title", "Subtitle"}) {
        auto* label = texts->add_new<eng::Label>(name, "");
        label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
        label->hide();
    }
    section->add_new<eng::VBoxContainer>("Elements");
    section->add_new<eng::VBoxContainer>("Sections");
    return section;
}

std::string bool_text(bool value) {
    return value ? "TRUE" : "FALSE";
}

}  // namespace

// The two maps are left out because they refer to the source's own children; a copy holding them
// would hand out the source's sections from `get_aggregator`.
MenuAggregator::MenuAggregator(const MenuAggregator& other)
    : Clones(other),
      _sections_path(other._sections_path),
      _elements_path(other._elements_path),
      _title_path(other._title_path),
      _subtitle_path(other._subtitle_path),
      _icon_path(other._icon_path),
      _title(other._title),
      _subtitle(other._subtitle),
      _icon(other._icon),
      _priority(other._priority) {}

eng::Container* MenuAggregator::aggregators_container() const {
    return dynamic_cast<eng::Container*>(get_node_or_null(_sections_path));
}

eng::Container* MenuAggregator::elements_container() const {
    return dynamic_cast<eng::Container*>(get_node_or_null(_elements_path));
}

void MenuAggregator::set_title(std::string title) {
    _title = std::move(title);
    show_text(dynamic_cast<eng::Label*>(get_node_or_null(_title_path)), _title);
}

void MenuAggregator::set_subtitle(std::string subtitle) {
    _subtitle = std::move(subtitle);
    show_text(dynamic_cast<eng::Label*>(get_node_or_null(_subtitle_path)), _subtitle);
}

void MenuAggregator::set_icon(std::shared_ptr<eng::Texture2D> icon) {
    _icon = std::move(icon);
    if (auto* rect = dynamic_cast<eng::TextureRect*>(get_node_or_null(_icon_path))) {
        rect->set_texture(_icon);
        rect->set_visible(_icon != nullptr);
    }
}

void MenuAggregator::set_priority(int priority) {
    _priority = priority;
    priority_changed.emit();
}

void MenuAggregator::set_info(std::string title, std::string subtitle, int priority,
                              std::shared_ptr<eng::Texture2D> icon) {
    set_title(std::move(title));
    set_subtitle(std::move(subtitle));
    set_icon(std::move(icon));
    // Must stay last: the signal makes the parent reorder at once, and a pause menu then reads
    // this section's icon for its tab button.
    set_priority(priority);
}

eng::Control* MenuAggregator::add_element(std::unique_ptr<eng::Control> control, int priority) {
    eng::Container* elements = elements_container();
    assert(elements && "a menu section's scene gives it an element container");
    let_pointer_pass(*control);
    for (eng::Node* child : control->get_children())
        if (auto* child_control = dynamic_cast<eng::Control*>(child)) let_pointer_pass(*child_control);
    eng::Control* added = elements->add_child(std::move(control));
    // Recorded before the sort, or the new element would count as unrecorded and sort at 1000,
    // above an element of priority 5.
    _element_priorities[added->get_instance_id()] = priority;
    _reorder_elements_container();
    return added;
}

MenuAggregator* MenuAggregator::get_aggregator(std::initializer_list<std::string> path) {
    return get_aggregator(std::span<const std::string>(path.begin(), path.size()));
}

// Handles the first id and passes the rest on: ("General", "Social") finds or makes General here,
// then Social inside General, where the path is empty and the section returns itself.
MenuAggregator* MenuAggregator::get_aggregator(std::span<const std::string> path) {
    if (path.empty()) return this;
    const std::string& id = path.front();
    MenuAggregator* section = nullptr;
    // A recorded section that has since been freed reads as null from its weak pointer, and is
    // made afresh below under the same id.
    if (auto it = _aggregators.find(id); it != _aggregators.end()) section = it->second.get();
    if (!section) {
        eng::Container* sections = aggregators_container();
        assert(sections && "a menu section's scene gives it a section container");
        auto made = eng::load<eng::PackedScene>(SCENE_PATH)->instantiate_as<MenuAggregator>();
        made->set_name(id);
        made->priority_changed.connect(this, [this] { _reorder_aggregators_container(); });
        section = sections->add_child(std::move(made));
        _aggregators[id] = section;
        _reorder_aggregators_container();
    }
    return section->get_aggregator(path.subspan(1));
}

std::optional<int> MenuAggregator::read_option_position(const GameSave* save, const std::string& key,
                                                        int option_count) {
    if (!save || key.empty() || !save->has_data(key)) return std::nullopt;
    const eng::Variant stored = save->get_json_parsed_data(key);
    if (!stored.is_number()) return std::nullopt;
    const double position = stored.as_float();
    // Written as a negated range test so that a NaN fails too. With 3 options, 2.7 passes and is
    // cut to 2 below, while 3 and -0.5 give none.
    if (!(position >= 0 && position < option_count)) return std::nullopt;
    return int(position);
}

void MenuAggregator::delete_all_elements_and_subs() {
    for (eng::Container* container : {aggregators_container(), elements_container()})
        if (container)
            for (eng::Node* child : container->get_children()) child->queue_free();
    // `queue_free` leaves the children in place until the end of the frame. Clearing the maps now
    // makes a lookup later in this frame build a new section instead of returning one that is
    // about to go.
    _aggregators.clear();
    _element_priorities.clear();
}

eng::Control* MenuAggregator::create_prompt_button(std::vector<std::string> prompt_options,
                                                   std::string prompt_title, std::string prompt_text,
                                                   std::string front_label, std::string button_label,
                                                   GameSave* save, std::string save_id,
                                                   eng::Callable<void(int)> selected_index_callback,
                                                   std::shared_ptr<eng::Texture2D> icon) {
    const bool stores = save && !save_id.empty();
    const int option_count = int(prompt_options.size());
    // Reads the document anew on each call, so the prompt marks a position that was changed
    // elsewhere after the button was built. An unusable stored value warns on each call and reads
    // as 0.
    const auto position = [document = eng::Weak<GameSave>(stores ? save : nullptr), save_id, option_count] {
        const GameSave* stored = document.get();
        if (stored && stored->has_data(save_id) && !read_option_position(stored, save_id, option_count))
            eng::push_warning(
                "[MENU AGGREGATOR] Stored option is not one of the options, showing the first: " + save_id);
        return read_option_position(stored, save_id, option_count).value_or(0);
    };
    const int initial = position();

    // An explicit label wins over the current option's text. An empty option list gives an empty
    // text, because position 0 would lie outside it.
    auto made = std::make_unique<eng::Button>(!button_label.empty() ? button_label
                                              : option_count > 0    ? prompt_options[std::size_t(initial)]
                                                                    : "");
    made->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    made->set_icon(std::move(icon));
    eng::Button* button = made.get();
    // The prompt can close after the button is gone, so its callback checks this weak pointer
    // first.
    eng::Weak<eng::Button> shown(button);
    button->pressed.connect(button, [=, document = eng::Weak<GameSave>(stores ? save : nullptr)] {
        const int current = position();
        std::vector<PromptEntry> entries;
        for (int i = 0; i < option_count; ++i)
            entries.push_back(PromptEntry::CreateButton(prompt_options[std::size_t(i)], i, false, true,
                                                        document.get() && i == current));
        PromptWindow::new_prompt_advanced(
            prompt_title, prompt_text,
            [=](int chosen) {
                // A close without a choice arrives as -1 and must change neither the document nor
                // the text; the callback below still hears of it.
                if (chosen >= 0 && chosen < option_count) {
                    if (GameSave* target = document.get()) target->set_data(save_id, std::to_string(chosen));
                    if (eng::Button* label = shown.get())
                        label->set_text(prompt_options[std::size_t(chosen)]);
                }
                if (selected_index_callback.is_valid()) selected_index_callback.call(chosen);
            },
            std::move(entries));
    });
    if (selected_index_callback.is_valid()) selected_index_callback.call(initial);

    if (front_label.empty()) return add_element(std::move(made));
    auto row = std::make_unique<eng::HBoxContainer>();
    auto* label = row->add_new<eng::Label>("FrontLabel", front_label);
    label->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    row->add_child(std::move(made));
    return add_element(std::move(row));
}

eng::CheckBox* MenuAggregator::create_toggle_option(std::string button_label, bool default_val,
                                                    eng::Callable<void(bool, bool)> toggled_callback,
                                                    GameSave* save, std::string save_id) {
    // An empty key gives a null document, which turns off both the read below and the write on a
    // toggle.
    eng::Weak<GameSave> document(save_id.empty() ? nullptr : save);
    const bool initial =
        document.get() ? save->get_data(save_id, bool_text(default_val)) == bool_text(true) : default_val;
    auto made = std::make_unique<eng::CheckBox>(std::move(button_label));
    // Set silently and before the handler is connected, so building the box neither writes to the
    // document nor reports a toggle.
    made->set_pressed_no_signal(initial);
    made->toggled.connect(made.get(), [=](bool value) {
        if (toggled_callback.is_valid()) toggled_callback.call(value, false);
        if (GameSave* doc = document.get()) doc->set_data(save_id, bool_text(value));
    });
    if (toggled_callback.is_valid()) toggled_callback.call(initial, true);
    return static_cast<eng::CheckBox*>(add_element(std::move(made), 0));
}

void MenuAggregator::_reorder_aggregators_container() {
    reorder(aggregators_container());
}

void MenuAggregator::_reorder_elements_container() {
    eng::Container* elements = elements_container();
    reorder(elements);
    // Forget the priorities of elements that have left, so a long-lived menu does not collect them.
    std::unordered_set<eng::ObjectId> present;
    for (eng::Node* child : elements->get_children()) present.insert(child->get_instance_id());
    std::erase_if(_element_priorities, [&](const auto& entry) { return !present.contains(entry.first); });
}

// A recorded priority comes first, so a section added through `add_element` sorts by the number
// given there, not by its own.
int MenuAggregator::priority_of(const eng::Node* child) const {
    if (auto it = _element_priorities.find(child->get_instance_id()); it != _element_priorities.end())
        return it->second;
    if (auto* section = dynamic_cast<const MenuAggregator*>(child)) return section->get_priority();
    return UNRECORDED_PRIORITY;
}

void MenuAggregator::reorder(eng::Container* container) {
    if (!container) return;
    std::vector<eng::Node*> children = container->get_children();
    // Descending and stable: children A, B, C with priorities 0, 5, 0 become B, A, C.
    std::stable_sort(children.begin(), children.end(), [this](const eng::Node* a, const eng::Node* b) {
        return priority_of(a) > priority_of(b);
    });
    // Going up from 0, each move fills its final place without disturbing the ones already placed.
    for (int i = 0; i < int(children.size()); ++i) container->move_child(children[i], i);
}

// Ties the path to `build_scene`, which the load in `get_aggregator` relies on. A const at
// namespace scope is local to its source file, so the same name elsewhere does not clash.
const eng::SceneRegistration registration{MenuAggregator::SCENE_PATH, build_scene};
