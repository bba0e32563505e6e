#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/vbox_container.h"

namespace eng {
class CheckBox;
class Container;
class Texture2D;
}  // namespace eng
class GameSave;

class GameSave;

/// One titled section of a menu: its own elements (any controls) and its nested sections, each list kept in
/// descending priority with a stable order among equals. Sections are addressed by paths of ids such as
/// ("General", "Volume"); a section that does not exist yet is made on the first lookup of its path.
///
/// Its scene gives it the container of nested sections, the container of elements and, each optional, the
/// title label, the subtitle label and the icon picture, found by their paths (`_sections_path` and the
/// others, "Sections", "Elements", "Header/Texts/Title", "Header/Texts/Subtitle" and "Header/Icon" by
/// default) when used.
///
/// It also builds two setting rows that keep their value in a save document under a key: an option button
/// that opens a choice prompt (the position stored as "0", "1", ...) and a toggle ("TRUE" or "FALSE").
class MenuAggregator : public eng::Clones<MenuAggregator, eng::VBoxContainer> {
public:
    /// The scene of a section, instantiated for every nested section.
    static constexpr std::string_view SCENE_PATH = "res://modules/menu_system/menu_aggregator";
    /// Order of a child that is neither a recorded element nor a section.
    static constexpr int UNRECORDED_PRIORITY = 1000;

    MenuAggregator() = default;
    /// A copy has no nested sections or elements recorded.
    MenuAggregator(const MenuAggregator& other);

    /// The title, a translation key; the title label hides while it is empty.
    const std::string& get_title() const { return _title; }
    void set_title(std::string title);
    /// The subtitle, a translation key; the subtitle label hides while it is empty.
    const std::string& get_subtitle() const { return _subtitle; }
    void set_subtitle(std::string subtitle);
    /// The icon (may be none).
    const std::shared_ptr<eng::Texture2D>& get_icon() const { return _icon; }
    void set_icon(std::shared_ptr<eng::Texture2D> icon);
    /// The order among sibling sections, higher first; every assignment emits `priority_changed`.
    int get_priority() const { return _priority; }
    void set_priority(int priority);

    /// Sets title, subtitle and icon, then the priority, so the parent reorders with the new texts.
    void set_info(std::string title, std::string subtitle, int priority = 0,
                  std::shared_ptr<eng::Texture2D> icon = nullptr);
    /// Adds a control to the elements, ordered by `priority`; it and its direct child controls let pointer
    /// events they do not use pass on. The caller frees it when it no longer wants it shown.
    eng::Control* add_element(std::unique_ptr<eng::Control> control, int priority = 0);
    /// The section at `path` below this one (this one for an empty path), making each missing section on
    /// the way, named after its id.
    MenuAggregator* get_aggregator(std::span<const std::string> path);
    /// `get_aggregator` over a list of ids.
    MenuAggregator* get_aggregator(std::initializer_list<std::string> path);
    /// Adds a button that shows the chosen option (`button_label` instead, while one is given) and opens a
    /// prompt of the options as check entries, the current one marked. The choice is the position stored
    /// under `save_id` in `save` as decimal text (0 when absent, not a whole number or outside the
    /// options; without a document or key nothing is stored); a close with a choice stores it, shows it
    /// and calls `selected_index_callback` with it, a close without one calls it with -1. The callback is
    /// also called once at creation with the stored position. With a `front_label` the button sits in a
    /// row after that label; the button or the row is added with priority 0 and returned.
    eng::Control* create_prompt_button(std::vector<std::string> prompt_options, std::string prompt_title,
                                       std::string prompt_text = "", std::string front_label = "",
                                       std::string button_label = "", GameSave* save = nullptr,
                                       std::string save_id = "",
                                       eng::Callable<void(int)> selected_index_callback = {},
                                       std::shared_ptr<eng::Texture2D> icon = nullptr);
    /// The option position stored under `key` in `save`: a JSON number cut to a whole number, when it
    /// lies within `option_count` options; none when absent, not a number or outside them.
    static std::optional<int> read_option_position(const GameSave* save, const std::string& key,
                                                   int option_count);

    /// Frees every child of both containers at the end of the frame and forgets every section and element
    /// priority; later lookups make fresh sections.
    void delete_all_elements_and_subs();

    /// Adds a check box of `button_label` holding the stored value (or `default_val`); `toggled_callback`
    /// gets the value with true right after building and with false on every toggle, before the value is
    /// stored. Returns the check box.
    eng::CheckBox* create_toggle_option(std::string button_label, bool default_val = false,
                                        eng::Callable<void(bool, bool)> toggled_callback = {},
                                        GameSave* save = nullptr, std::string save_id = "");

    /// Emitted on every assignment of the priority.
    eng::Signal<> priority_changed;

    // Paths of the scene's parts, from this node (set in the scene)
    std::string _sections_path = "Sections";
    std::string _elements_path = "Elements";
    std::string _title_path = "Header/Texts/Title";
    std::string _subtitle_path = "Header/Texts/Subtitle";
    std::string _icon_path = "Header/Icon";

protected:
    /// Sorts the nested sections; the pause menu extends it.
    virtual void _reorder_aggregators_container();
    /// Sorts the elements.
    void _reorder_elements_container();
    /// The container of nested sections, or null.
    eng::Container* aggregators_container() const;
    /// The container of elements, or null.
    eng::Container* elements_container() const;

private:
    void reorder(eng::Container* container);
    int priority_of(const eng::Node* child) const;

    std::string _title;
    std::string _subtitle;
    std::shared_ptr<eng::Texture2D> _icon;
    int _priority = 0;
    std::unordered_map<std::string, eng::Weak<MenuAggregator>> _aggregators;
    std::unordered_map<eng::ObjectId, int> _element_priorities;
};
