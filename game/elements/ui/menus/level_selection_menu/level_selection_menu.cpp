/*
 * Turns level descriptions into nested rows of buttons that start levels. The scene builder fills
 * `levels` and creates the scroll area; entering the tree then runs rebuild(), which resolves each
 * description to a set, keeps it in `_sets` and hands it to _make_block(). That method calls
 * itself for nested sets and gets its buttons from _make_level_button(), whose press handler
 * passes the description and scene to the level manager.
 */
#include "game/elements/ui/menus/level_selection_menu/level_selection_menu.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"

namespace {

constexpr const char* PROBLEM = "Problem in ";
// Must match the panel variation that the menu themes define under this name.
constexpr const char* PANEL_THEME = "panelcontainer_sub1";
// The list's own size inside the developer overlay; it scrolls beyond it.
constexpr eng::Vector2 LIST_SIZE{320.0f, 640.0f};

// Layout nodes of the list leave the pointer to the buttons and the scroll area around them.
template <class T>
std::unique_ptr<T> layout_node() {
    auto node = std::make_unique<T>();
    node->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return node;
}

// The set a description's resource stands for: a level set as it is, a scene as a set with that parent
// and no sub-levels, anything else none.
std::shared_ptr<LevelSet> set_of(const LevelInfo& info) {
    // A path without a resource ends here, before any load, and the caller shows a problem button
    // for it.
    if (!eng::ResourceLoader::exists(info.lvl_resource_path)) return nullptr;
    std::shared_ptr<eng::Resource> resource = eng::ResourceLoader::load(info.lvl_resource_path);
    if (auto set = std::dynamic_pointer_cast<LevelSet>(resource)) return set;
    if (auto scene = std::dynamic_pointer_cast<eng::PackedScene>(resource)) {
        auto single = std::make_shared<LevelSet>();
        single->parent_level = std::move(scene);
        return single;
    }
    return nullptr;
}

std::unique_ptr<LevelSelectionMenu> build_menu() {
    auto menu = std::make_unique<LevelSelectionMenu>();
    menu->set_name("LevelSelectionMenu");
    menu->set_custom_minimum_size(LIST_SIZE);
    // A path without a resource or with a null load result adds no entry, so `levels` holds no
    // null from here.
    for (std::string_view path : LevelSelectionMenu::LEVEL_INFOS)
        if (auto info = eng::ResourceLoader::exists(path) ? eng::load<LevelInfo>(path) : nullptr)
            menu->levels.push_back(std::move(info));
    // The names "Scroll" and "Viewers" form the default `viewers_top_parent`; renaming either node
    // makes rebuild() find no control and build nothing.
    auto* scroll = menu->add_new<eng::ScrollContainer>("Scroll");
    scroll->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* viewers = scroll->add_new<eng::VBoxContainer>("Viewers");
    viewers->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    viewers->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return menu;
}

}  // namespace

std::string LevelSelectionMenu::file_name(std::string_view path) {
    const std::size_t cut = path.rfind('/');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// Null when the path leads to no node or to one that is not a control. With an empty path the menu
// itself is the target, so rebuild() then removes all of the menu's own children, the scroll area
// included.
eng::Control* LevelSelectionMenu::get_viewers_top_parent() {
    if (viewers_top_parent.empty()) return this;
    return dynamic_cast<eng::Control*>(get_node_or_null(viewers_top_parent));
}

void LevelSelectionMenu::_enter_tree() {
    rebuild();
}

void LevelSelectionMenu::rebuild() {
    eng::Control* top = get_viewers_top_parent();
    if (!top) {
        eng::push_warning("[LEVEL SELECTION] No control at " + viewers_top_parent + " for the level list");
        return;
    }
    // remove_child() hands over ownership, so each panel is destroyed at the end of its pass; no
    // pointer to a panel or its buttons may be used after this loop.
    while (top->get_child_count() > 0) {
        std::unique_ptr<eng::Node> gone = top->remove_child(top->get_child(top->get_child_count() - 1));
    }
    _sets.clear();
    for (const std::shared_ptr<LevelInfo>& info : levels) {
        if (!info) continue;
        std::shared_ptr<LevelSet> set = set_of(*info);
        if (set) _sets.push_back(set);
        // Starts empty for each description, so a set listed by two descriptions is not taken for
        // one nested in itself.
        std::vector<const LevelSet*> enclosing;
        auto panel = layout_node<eng::PanelContainer>();
        panel->set_theme_type_variation(PANEL_THEME);
        panel->set_h_size_flags(SIZE_EXPAND_FILL);
        panel->add_child(_make_block(set, info, info->get_path(), enclosing));
        top->add_child(std::move(panel));
    }
}

// Builds the header row and, when there are sub-levels, the folded content below it. `info` goes
// down unchanged, so a button at any depth starts its scene under the top description.
// `problem_path` only names the block when it cannot be shown.
std::unique_ptr<eng::Control> LevelSelectionMenu::_make_block(const std::shared_ptr<LevelSet>& set,
                                                              const std::shared_ptr<LevelInfo>& info,
                                                              std::string_view problem_path,
                                                              std::vector<const LevelSet*>& enclosing) {
    auto block = layout_node<eng::VBoxContainer>();
    auto* header = block->add_child(layout_node<eng::HBoxContainer>());
    header->set_name("Header");
    // A set that holds itself would nest for ever.
    const bool repeated = set && std::find(enclosing.begin(), enclosing.end(), set.get()) != enclosing.end();
    if (!set || repeated) {
        auto button = _make_level_button(PROBLEM + file_name(problem_path), info, nullptr);
        button->set_disabled(true);
        header->add_child(std::move(button));
        return block;
    }
    // The header starts the parent level. A set without one still needs a heading for its
    // sub-levels, so it gets a disabled button named after the set.
    if (set->parent_level) {
        header->add_child(
            _make_level_button(file_name(set->parent_level->get_path()), info, set->parent_level));
    } else {
        auto button = _make_level_button(file_name(set->get_path()), info, nullptr);
        button->set_disabled(true);
        header->add_child(std::move(button));
    }
    if (set->sub_levels.empty()) return block;

    auto* content = block->add_child(layout_node<eng::HBoxContainer>());
    content->set_name("Content");
    // Folded at first; the check button's toggle is what shows it.
    content->set_visible(false);
    auto check = std::make_unique<eng::CheckButton>();
    check->set_mouse_filter(MouseFilter::Pass);
    check->toggled.connect(content, [content](bool on) { content->set_visible(on); });
    header->add_child(std::move(check));

    auto* list = content->add_child(layout_node<eng::VBoxContainer>());
    list->set_h_size_flags(SIZE_EXPAND_FILL);
    // `enclosing` holds just the chain of sets from the top down to this one. If A holds B and B
    // holds A, the second A is found in [A, B] and ends the recursion. The pop after the loop lets
    // the same set appear again under a sibling.
    enclosing.push_back(set.get());
    // An entry that is null or neither a set nor a scene gets no row.
    for (const std::shared_ptr<eng::Resource>& sub : set->sub_levels) {
        if (auto nested = std::dynamic_pointer_cast<LevelSet>(sub))
            list->add_child(_make_block(nested, info, nested->get_path(), enclosing));
        else if (auto scene = std::dynamic_pointer_cast<eng::PackedScene>(sub))
            list->add_child(_make_level_button(file_name(scene->get_path()), info, scene));
    }
    enclosing.pop_back();
    auto bar = layout_node<eng::ColorRect>();
    bar->set_color(KV7Colors::GREENISH_BLUE);
    bar->set_custom_minimum_size(eng::Vector2(BAR_WIDTH, 0.0f));
    content->add_child(std::move(bar));
    return block;
}

// Without a scene the button gets no press handler, and the callers disable it.
std::unique_ptr<eng::Button> LevelSelectionMenu::_make_level_button(const std::string& text,
                                                                    const std::shared_ptr<LevelInfo>& info,
                                                                    std::shared_ptr<eng::PackedScene> scene) {
    auto button = std::make_unique<eng::Button>(text);
    button->set_auto_translate(false);
    button->set_h_size_flags(SIZE_EXPAND_FILL);
    button->set_text_overrun_behavior(eng::OverrunBehavior::TrimEllipsis);
    button->set_mouse_filter(MouseFilter::Pass);
    // The handler holds shared pointers to the description and the scene, so both live as long as
    // the connection does. `lvl_selected` goes out before the level change is started, and also
    // when there is no manager to start it.
    if (scene)
        button->pressed.connect(this, [this, info, scene = std::move(scene)] {
            lvl_selected.emit();
            if (LevelManager* manager = LevelManager::instance.get())
                eng::start(manager->change_level_by_info(info, scene));
            else
                eng::push_warning("[LEVEL SELECTION] No level manager to start " + info->lvl_id);
        });
    return button;
}

namespace {
const eng::SceneRegistration registration{LevelSelectionMenu::SCENE_PATH, build_menu};
}  // namespace
