/*
 * Opens and closes the pause menu over a paused tree and keeps a column of tab buttons in step
 * with the top-level sections. Opening fades the panel in, pauses the tree, presses the first tab
 * and fills the level card; closing fades the panel out and releases the tree one frame later in a
 * coroutine. Whether the menu counts as open is read from the tree's pause state, not from a flag
 * here. Section changes arrive through the overridden reorder, which fits the tab buttons again,
 * and tab presses by the player or by code end in `on_tab_button`.
 */
#include "game/modules/menu_system/pause_menu.h"

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button_group.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/switchable/switch_animations.h"
#include "game/systems/time/time_manager.h"

namespace {

// These paths start at the menu's root and serve both as node lookups and as targets of the fades,
// so they must follow the names given in `build_scene`.
constexpr std::string_view PANEL = "Panel";
constexpr std::string_view TAB_PANEL = "Panel/Body/TabPanel";
constexpr std::string_view CONTENT = "Panel/Body/TabPanel/Content";
constexpr float OPEN_CLOSE_SIZE = 72.0f;
constexpr float TAB_BUTTON_SIZE = 64.0f;
constexpr float CARD_HEIGHT = 96.0f;
constexpr float CARD_ICON_SIZE = 80.0f;
constexpr int MARGIN = 12;
// Ties the public constant to the bar's lower edge, 12 + 72 = 84; changing the margin or the
// button size alone stops the build.
static_assert(PauseMenu::BAR_BOTTOM == MARGIN + OPEN_CLOSE_SIZE);

void post(eng::SoundId id) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_one_shot_event(id);
}

std::shared_ptr<eng::Texture2D> icon_at(std::string_view path) {
    return eng::load<eng::Texture2D>(path);
}

// The level card: the level's icon beside its name, goal and highscore.
LevelInfoDisplay* add_level_card(eng::Node* parent) {
    auto* card = parent->add_new<LevelInfoDisplay>("LevelCard");
    card->set_custom_minimum_size(eng::Vector2(0, CARD_HEIGHT));
    auto* row = card->add_new<eng::HBoxContainer>("Row");
    row->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* icon = row->add_new<eng::TextureRect>("Icon");
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size(eng::Vector2(CARD_ICON_SIZE, CARD_ICON_SIZE));
    auto* texts = row->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    card->_label_level_name = texts->add_new<eng::Label>("Name", "");
    card->_level_goal_text = texts->add_new<eng::Label>("Goal", "");
    card->_level_highscore_text = texts->add_new<eng::Label>("Highscore", "");
    card->_level_goal_text.get()->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    card->_trect_level_icons.push_back(icon);
    // Shown once there is a level to show.
    card->hide();
    return card;
}

std::unique_ptr<eng::Node> build_scene() {
    auto menu = std::make_unique<PauseMenu>();
    menu->set_name("Menu");
    menu->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, MARGIN);
    // The menu covers nearly the whole screen, so touches outside its bar and panel must pass
    // through to what lies below.
    menu->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // Has to keep running while the tree is paused, or the button that closes the menu would stop
    // responding with everything else.
    menu->set_process_mode(eng::Node::ProcessMode::Always);
    menu->hide();

    auto* bar = menu->add_new<eng::HBoxContainer>("Bar");
    bar->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    std::unique_ptr<ExtendedButton> open_close =
        UIFactory::get_button("", {}, false, icon_at(PauseMenu::ICON_PAUSE));
    open_close->set_name("OpenClose");
    open_close->set_h_size_flags(eng::Control::SIZE_SHRINK_BEGIN);
    open_close->set_custom_minimum_size(eng::Vector2(OPEN_CLOSE_SIZE, OPEN_CLOSE_SIZE));
    open_close->_tts_custom_hover_text = "tts_button_menu_open";
    ExtendedButton* button = bar->add_child(std::move(open_close));
    button->pressed.connect(menu.get(), &PauseMenu::on_toggle_button_pressed);
    auto* badge = bar->add_new<eng::PanelContainer>("SaveBadge");
    badge->set_h_size_flags(eng::Control::SIZE_SHRINK_END | eng::Control::SIZE_EXPAND);
    badge->set_theme_type_variation("panelcontainer_sub1");
    badge->hide();
    auto* number = badge->add_new<eng::Label>("Number", "");
    number->set_auto_translate(false);

    auto* panel = menu->add_new<eng::PanelContainer>(PANEL);
    panel->set_v_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* body = panel->add_new<eng::HBoxContainer>("Body");
    auto* tab_buttons = body->add_new<eng::VBoxContainer>("TabButtons");
    auto* first_tab = tab_buttons->add_child(UIFactory::get_button());
    first_tab->set_name("TabButton");
    first_tab->set_toggle_mode(true);
    first_tab->set_button_group(std::make_shared<eng::ButtonGroup>());
    first_tab->set_custom_minimum_size(eng::Vector2(TAB_BUTTON_SIZE, TAB_BUTTON_SIZE));
    first_tab->set_h_size_flags(eng::Control::SIZE_FILL);
    auto* tab_panel = body->add_new<eng::PanelContainer>("TabPanel");
    tab_panel->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    tab_panel->set_theme_type_variation("panelcontainer_sub1");
    auto* content = tab_panel->add_new<eng::VBoxContainer>("Content");
    auto* header = content->add_new<eng::HBoxContainer>("Header");
    auto* icon = header->add_new<eng::TextureRect>("Icon");
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size(eng::Vector2(TAB_BUTTON_SIZE, TAB_BUTTON_SIZE));
    icon->hide();
    auto* texts = header->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    for (std::string_view name : {"Title", "Subtitle"}) texts->add_new<eng::Label>(name, "")->hide();
    auto* card = add_level_card(content);
    content->add_new<eng::VBoxContainer>("Elements");
    auto* scroll = content->add_new<eng::ScrollContainer>("Scroll");
    scroll->set_v_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* tabs = scroll->add_new<eng::TabContainer>("Sections");
    tabs->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // The container's own tab strip stays hidden because the button column selects the tabs.
    tabs->set_tabs_visible(false);

    auto* panel_switch = menu->add_new<Switch_Oning_Offing_AnimationPlayer>("PanelSwitch");
    SwitchAnimations::add_control_fade(*panel_switch, std::string(PANEL));
    auto* tab_switch = menu->add_new<Switch_Oning_Offing_AnimationPlayer>("TabSwitch");
    SwitchAnimations::add_control_fade(*tab_switch, std::string(TAB_PANEL));

    const std::string content_path(CONTENT);
    // The inherited defaults describe a plain section. Here the same parts lie deeper, so every
    // path is replaced before a lookup through the base class can use it.
    menu->_sections_path = content_path + "/Scroll/Sections";
    menu->_elements_path = content_path + "/Elements";
    menu->_title_path = content_path + "/Header/Texts/Title";
    menu->_subtitle_path = content_path + "/Header/Texts/Subtitle";
    menu->_icon_path = content_path + "/Header/Icon";
    menu->animation_player = panel_switch;
    menu->_menu_openclose_button = button;
    menu->_tab_animation_player = tab_switch;
    menu->_level_info_display = card;
    menu->_tab_container = tabs;
    menu->_tab_buttons_container = tab_buttons;
    menu->_save_icon_control = badge;
    menu->_save_number_label = number;
    return menu;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Start-up

void PauseMenu::_ready() {
    MenuAggregator::_ready();
    set_title("");
    set_subtitle("");
    // Connected only if a level manager exists by now. The end of a transition goes through
    // `unpause(true)`, whose coroutine shows the menu again; that also brings it up after the
    // `hide` below.
    if (LevelManager* levels = LevelManager::instance.get()) {
        levels->transition_started.connect(this, [this] { hide(); });
        levels->transition_ended.connect(this, [this] { unpause(true); });
    }
    // Priority 1000 puts this section ahead of those with lower numbers, towards index 0, the tab
    // that `pause` presses. `set_info` also triggers a reorder, which gives the tab button its
    // icon.
    get_aggregator({"General"})
        ->set_info("menu_options_title", "menu_options_text", 1000, icon_at(ICON_SETTINGS));
    hide();
    if (Switch_Oning_Offing_AnimationPlayer* sw = animation_player.get()) {
        // The panel takes no touches while it is off.
        if (auto* panel = dynamic_cast<eng::Control*>(get_node_or_null(PANEL))) {
            sw->turned_off.connect(panel, [panel] { panel->hide(); });
            panel->hide();
        }
        sw->set_switch_immediate(false);
    }
    if (Switch_Oning_Offing_AnimationPlayer* sw = _tab_animation_player.get())
        sw->set_switch_immediate(false);
    eng::start(follow_high_contrast());
}

eng::Coro<> PauseMenu::follow_high_contrast() {
    eng::Accessibility& access = eng::Accessibility::of(*get_tree());
    while (!access.high_contrast_controller()) co_await eng::next_frame();
    eng::HighContrastController* contrast = access.high_contrast_controller();
    contrast->enabled_changed.connect(this, [this, contrast] { apply_theme(contrast->get_enabled()); });
    // The signal only reports later changes, so the current state is applied once by hand.
    apply_theme(contrast->get_enabled());
}

void PauseMenu::apply_theme(bool high_contrast) {
    eng::print(high_contrast ? "[PAUSE MENU] Will set HIGH CONTRAST THEME"
                             : "[PAUSE MENU] Will set DEFAULT MENU THEME");
    set_theme(MenuThemes::theme_for(high_contrast));
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing

bool PauseMenu::is_paused() const {
    // False outside a tree. It reflects the tree itself, so a pause set by other code counts as
    // well.
    return get_tree() && get_tree()->is_paused();
}

void PauseMenu::toggle() {
    if (is_paused())
        unpause();
    else
        pause();
}

void PauseMenu::on_toggle_button_pressed() {
    // Chosen before toggling, while the state still tells which way the menu is about to go.
    post(is_paused() ? ZK::EVENTS::PLAY_UI_BUTTON_BACK : ZK::EVENTS::PLAY_UI_BUTTON_PRESSED);
    toggle();
}

void PauseMenu::pause() {
    if (is_paused()) return;
    if (TimeManager* time = TimeManager::instance.get()) time->set_game_paused();
    update_social_menu();
    // Stamped before `press_tab(0)` below, which may end in `on_tab_button`; the time since this
    // stamp decides whether that press makes a sound.
    _opened_usec = eng::Time::ticks_usec();
    if (ExtendedButton* button = _menu_openclose_button.get()) {
        button->set_icon(icon_at(ICON_CLOSE));
        button->_tts_custom_hover_text = "tts_button_menu_close";
    }
    // The panel was hidden when its switch turned off, so it must be made visible again for the
    // fade-in to be seen.
    if (auto* panel = dynamic_cast<eng::Control*>(get_node_or_null(PANEL))) panel->show();
    if (Switch_Oning_Offing_AnimationPlayer* sw = animation_player.get()) sw->set_switch(true);
    get_tree()->set_paused(true);
    // Returns to the first tab if another one was left selected, or reopens it if it was closed; a
    // first tab that is still pressed is left alone.
    press_tab(0);
    if (LevelInfoDisplay* card = _level_info_display.get())
        if (LevelManager* levels = LevelManager::instance.get(); levels && levels->current_level_info) {
            card->set_level(levels->current_level_info);
            card->show();
        }
    if (eng::Label* number = _save_number_label.get()) {
        // Without this manager there is no slot number to show, so the badge goes even if
        // `show_save_number` had shown it.
        Kv7MetaManager* meta = Kv7MetaManager::instance.get();
        if (meta) number->set_text(std::to_string(meta->get_slot_number()));
        if (eng::Control* badge = _save_icon_control.get(); badge && !meta) badge->hide();
    }
    post(ZK::EVENTS::PLAY_GAME_PAUSED);
    // Pairs the start event above with its stop: `unpause` posts the stop only while this is set,
    // so an instant unpause without an earlier opening posts none.
    _loop_playing = true;
    post(ZK::EVENTS::PLAY_UI_PAUSE_OPEN);
}

// The instant form also runs when nothing is paused, because the end of a level transition uses it
// to bring the hidden menu back. It skips the fade and the closing sound.
void PauseMenu::unpause(bool instant) {
    if (!is_paused() && !instant) return;
    if (TimeManager* time = TimeManager::instance.get()) time->set_game_unpaused();
    if (ExtendedButton* button = _menu_openclose_button.get()) {
        button->set_icon(icon_at(ICON_PAUSE));
        button->_tts_custom_hover_text = "tts_button_menu_open";
    }
    if (Switch_Oning_Offing_AnimationPlayer* sw = animation_player.get()) {
        if (instant)
            sw->set_switch_immediate(false);
        else
            sw->set_switch(false);
    }
    // The tree is still paused when this method returns, so `is_paused` stays true until the
    // coroutine resumes in the next frame.
    eng::start(finish_unpause());
    if (_loop_playing) post(ZK::EVENTS::STOP_GAME_PAUSED);
    _loop_playing = false;
    if (!instant) post(ZK::EVENTS::PLAY_UI_PAUSE_CLOSE);
}

eng::Coro<> PauseMenu::finish_unpause() {
    co_await eng::next_frame();
    get_tree()->set_paused(false);
    // Undoes the `hide` made when a level transition started. After an ordinary close only the
    // panel goes away, and the menu with its bar is already visible.
    show();
}

void PauseMenu::show_save_number() {
    if (eng::Control* badge = _save_icon_control.get()) badge->show();
}

void PauseMenu::hide_save_number() {
    if (eng::Control* badge = _save_icon_control.get()) badge->hide();
}

void PauseMenu::go_to_aggregator(const std::string& ag_id) {
    // The lookup makes the section when it is absent, so an unknown id leads to a new, empty tab.
    MenuAggregator* section = get_aggregator({ag_id});
    // Pausing presses tab 0, so it has to come before the press of the wanted tab.
    if (!is_paused()) pause();
    eng::TabContainer* tabs = _tab_container.get();
    if (!tabs) return;
    // Compared by pointer, since a section's tab index shifts with the priorities of its siblings.
    for (int i = 0; i < tabs->get_tab_count(); ++i)
        if (tabs->get_tab_control(i) == section) press_tab(i);
}

// ---------------------------------------------------------------------------------------------------------
// Social buttons

void PauseMenu::update_social_menu() {
    SocialPlatformManager* social = SocialPlatformManager::instance.get();
    // Either reason is enough: the developer setting shows the row even without a social manager,
    // and a signed-in player sees it without the setting.
    const bool wanted = DevManager::get_setting(DevManager::SETTING_INTEGRATIONS_UI_ENABLED) ||
                        (social && social->is_authenticated());
    MenuAggregator* section = _social.get();
    if (section && section->is_queued_for_deletion()) section = nullptr;
    if (section && !wanted) {
        section->queue_free();
        return;
    }
    if (section || !wanted) return;
    section = get_aggregator({"General", "Social"});
    section->set_info("", "");
    auto row = std::make_unique<eng::HBoxContainer>();
    row->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // Looks the manager up on each press instead of capturing `social`, which may be null now or
    // gone by the time the button is used.
    const auto show_leaderboards = [] {
        if (SocialPlatformManager* manager = SocialPlatformManager::instance.get())
            manager->show_all_leaderboards();
    };
    const auto show_achievements = [] {
        if (SocialPlatformManager* manager = SocialPlatformManager::instance.get())
            manager->show_all_achievements();
    };
    row->add_child(UIFactory::get_button(social ? social->get_leaderboards_text() : "playgames_leaderboards",
                                         show_leaderboards, false,
                                         social ? social->get_leaderboards_icon() : nullptr));
    row->add_child(UIFactory::get_button(social ? social->get_achievements_text() : "playgames_achievements",
                                         show_achievements, false,
                                         social ? social->get_achievements_icon() : nullptr));
    // Priority -1 sorts the row below elements added with the default 0.
    section->add_element(std::move(row), -1);
    _social = section;
}

// ---------------------------------------------------------------------------------------------------------
// Tabs

void PauseMenu::_reorder_aggregators_container() {
    MenuAggregator::_reorder_aggregators_container();
    // Has to follow the sort: buttons match tabs by position and would otherwise take their icons
    // from the old order.
    update_tab_buttons();
}

// Fits the button column to the tabs, the button at index i standing for tab i. It runs on each
// reorder, so an icon set without a priority change reaches its button only at the next one.
void PauseMenu::update_tab_buttons() {
    eng::Container* container = _tab_buttons_container.get();
    eng::TabContainer* tabs = _tab_container.get();
    if (!container || !tabs) return;
    if (!_tab_buttons_taken) {
        // Set before the search, so collecting and connecting happen once; a second connection
        // would handle each press twice. If no button is found, later calls stop at the empty
        // check below.
        _tab_buttons_taken = true;
        for (eng::Node* child : container->get_children())
            if (auto* button = dynamic_cast<eng::BaseButton*>(child)) _tab_buttons.push_back(button);
        if (_tab_buttons.empty()) {
            eng::push_error("[PAUSE MENU] The menu has no tab button: its tabs switch only from code");
            return;
        }
        _tab_group = _tab_buttons.front().get()->get_button_group();
        // The buttons need one shared group, because its `pressed` signal is where the player's
        // presses are heard.
        if (!_tab_group) {
            _tab_group = std::make_shared<eng::ButtonGroup>();
            for (const eng::Weak<eng::BaseButton>& button : _tab_buttons)
                button.get()->set_button_group(_tab_group);
        }
        _tab_group->pressed.connect(this, [this](eng::BaseButton* button) { on_tab_button(button); });
    }
    if (_tab_buttons.empty()) return;
    eng::BaseButton* first = _tab_buttons.front().get();
    const int count = tabs->get_tab_count();
    // The list only grows: 3 tabs with 1 button add "TabButton1" and "TabButton2". When tabs
    // become fewer, the surplus buttons are hidden below and serve again later.
    while (first && int(_tab_buttons.size()) < count) {
        auto copy = first->duplicate();
        copy->set_name(eng::str("TabButton", _tab_buttons.size()));
        auto* button = static_cast<eng::BaseButton*>(container->add_child(std::move(copy)));
        // The copy may carry the pressed state of the first button, and a silent reset keeps the
        // tab handling from running.
        button->set_pressed_no_signal(false);
        _tab_buttons.push_back(button);
    }
    for (const eng::Weak<eng::BaseButton>& weak : _tab_buttons) {
        eng::BaseButton* button = weak.get();
        if (!button) continue;
        // The place among the container's children, not the place in `_tab_buttons`, decides which
        // tab a button stands for.
        const int index = button->get_index();
        button->set_visible(index < count);
        if (index >= count) continue;
        if (auto* shown = dynamic_cast<eng::Button*>(button)) {
            const auto* section = dynamic_cast<const MenuAggregator*>(tabs->get_tab_control(index));
            shown->set_icon(section ? section->get_icon() : nullptr);
            shown->set_text("");
        }
    }
    // Lets a second press release the active tab, which `on_tab_button` turns into fading the tab
    // panel out.
    _tab_group->set_allow_unpress(true);
}

void PauseMenu::press_tab(int index) {
    eng::TabContainer* tabs = _tab_container.get();
    if (_tab_buttons.empty()) {
        if (tabs && index < tabs->get_tab_count()) tabs->set_current_tab(index);
        return;
    }
    for (const eng::Weak<eng::BaseButton>& weak : _tab_buttons) {
        eng::BaseButton* button = weak.get();
        // A tab that is already pressed is skipped, so asking for it again neither speaks its
        // title nor restarts its fade.
        if (!button || button->get_index() != index || button->is_pressed()) continue;
        button->set_pressed(true);
        on_tab_button(button);
    }
}

// Handles a release as well as a press: the tab stays current in its container, and only the panel
// around it fades out.
void PauseMenu::on_tab_button(eng::BaseButton* button) {
    const int index = button->get_index();
    eng::TabContainer* tabs = _tab_container.get();
    if (tabs && index < tabs->get_tab_count()) {
        tabs->set_current_tab(index);
        if (auto* section = dynamic_cast<MenuAggregator*>(tabs->get_tab_control(index)))
            eng::Accessibility::of(*get_tree()).tts_speak(eng::tr(section->get_title()));
    }
    const bool pressed = button->is_pressed();
    if (Switch_Oning_Offing_AnimationPlayer* sw = _tab_animation_player.get()) sw->set_switch(pressed);
    // For `TAB_SOUND_DELAY_USEC` after opening, tab sounds are left out, so the press made by
    // `pause` is not heard on top of the opening sounds.
    if (eng::Time::ticks_usec() - _opened_usec > TAB_SOUND_DELAY_USEC)
        post(pressed ? ZK::EVENTS::PLAY_UI_PAUSE_TAB_CHANGE : ZK::EVENTS::PLAY_UI_PAUSE_TAB_CLOSE);
}

// Gives `Menu::add_to` the scene it loads by this path.
const eng::SceneRegistration registration{Menu::SCENE_PATH, build_scene};
