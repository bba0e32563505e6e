#include "game/modules/menu_system/menu_aggregator.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace {

// Node paths of the parts that a section's scene provides.
constexpr std::string_view SECTIONS = "Sections";
constexpr std::string_view ELEMENTS = "Elements";
constexpr std::string_view TITLE = "Header/Texts/Title";
constexpr std::string_view SUBTITLE = "Header/Texts/Subtitle";
constexpr std::string_view ICON = "Header/Icon";

constexpr int ICON_SIZE = 48;
constexpr int SEPARATION = 12;

void show_text(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->set_visible(!text.empty());
}

void let_pointer_pass(eng::Control& control) {
    control.set_mouse_filter(eng::Control::MouseFilter::Pass);
}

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
    section->add_new<eng::VBoxContainer>(ELEMENTS);
    section->add_new<eng::VBoxContainer>(SECTIONS);
    return section;
}

}  // namespace

MenuAggregator::MenuAggregator(const MenuAggregator& other)
    : Clones(other),
      _title(other._title),
      _subtitle(other._subtitle),
      _icon(other._icon),
      _priority(other._priority) {}

eng::Container* MenuAggregator::aggregators_container() const {
    return dynamic_cast<eng::Container*>(get_node_or_null(SECTIONS));
}

eng::Container* MenuAggregator::elements_container() const {
    return dynamic_cast<eng::Container*>(get_node_or_null(ELEMENTS));
}

void MenuAggregator::set_title(std::string title) {
    _title = std::move(title);
    show_text(dynamic_cast<eng::Label*>(get_node_or_null(TITLE)), _title);
}

void MenuAggregator::set_subtitle(std::string subtitle) {
    _subtitle = std::move(subtitle);
    show_text(dynamic_cast<eng::Label*>(get_node_or_null(SUBTITLE)), _subtitle);
}

void MenuAggregator::set_icon(std::shared_ptr<eng::Texture2D> icon) {
    _icon = std::move(icon);
    if (auto* rect = dynamic_cast<eng::TextureRect*>(get_node_or_null(ICON))) {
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
    set_priority(priority);
}

eng::Control* MenuAggregator::add_element(std::unique_ptr<eng::Control> control, int priority) {
    eng::Container* elements = elements_container();
    assert(elements && "a menu section's scene gives it an element container");
    let_pointer_pass(*control);
    for (eng::Node* child : control->get_children())
        if (auto* child_control = dynamic_cast<eng::Control*>(child)) let_pointer_pass(*child_control);
    eng::Control* added = elements->add_child(std::move(control));
    _element_priorities[added->get_instance_id()] = priority;
    _reorder_elements_container();
    return added;
}

MenuAggregator* MenuAggregator::get_aggregator(std::initializer_list<std::string> path) {
    return get_aggregator(std::span<const std::string>(path.begin(), path.size()));
}

MenuAggregator* MenuAggregator::get_aggregator(std::span<const std::string> path) {
    if (path.empty()) return this;
    const std::string& id = path.front();
    MenuAggregator* section = nullptr;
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

int MenuAggregator::priority_of(const eng::Node* child) const {
    if (auto it = _element_priorities.find(child->get_instance_id()); it != _element_priorities.end())
        return it->second;
    if (auto* section = dynamic_cast<const MenuAggregator*>(child)) return section->get_priority();
    return UNRECORDED_PRIORITY;
}

void MenuAggregator::reorder(eng::Container* container) {
    if (!container) return;
    std::vector<eng::Node*> children = container->get_children();
    std::stable_sort(children.begin(), children.end(), [this](const eng::Node* a, const eng::Node* b) {
        return priority_of(a) > priority_of(b);
    });
    for (int i = 0; i < int(children.size()); ++i) container->move_child(children[i], i);
}

const eng::SceneRegistration registration{MenuAggregator::SCENE_PATH, build_scene};
