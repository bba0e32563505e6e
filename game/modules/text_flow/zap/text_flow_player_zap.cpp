/*
 * Builds the phone chat and plays flows in it as a list of chat lines. `zap_set_levels` sorts
 * messages into already unlocked ones and at most one incoming, and has to run before `zap_show`,
 * which replays the former skipped, plays the latter live and waits to be closed. Each flow passes
 * through `start_flow`, which makes lines immediate and opens an unread banner; the first D piece
 * settles the banner, and a D piece with a time above zero makes later lines appear only when
 * their time is up. Scene nodes are reached through handles that are checked for null at each use.
 */
#include "game/modules/text_flow/zap/text_flow_player_zap.h"

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/placeholders.h"
#include "engine/text/translation_server.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/scroll_bar.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/text_flow/text_flow_look.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

constexpr const char* SYSTEM_SPEAKER = "system";
constexpr const char* BANNER_SINGULAR = "zap_system_message_singular";
constexpr const char* BANNER_PLURAL = "zap_system_messages_plural";
constexpr const char* TYPING = "zap_ui_group_details_typing";
constexpr const char* CALLOUT = "zap_ui_group_details_callout";
constexpr const char* TYPING_EFFECT = "[pulse freq=1 ease=10.0]";
// Where `go_to_end` scrolls: past the bottom of any chat.
constexpr int SCROLL_END = 1000000;
// The chat counts as at its end within this many pages of the bottom.
constexpr double AT_END_PAGES = 1.5;

// The phone fills the place it is given, within a margin.
constexpr int PHONE_MARGIN = 12;
constexpr float CARD_WIDTH = 400;
// Two rows: the level, and its bosses.
constexpr float LEVEL_CARD_HEIGHT = 168;
constexpr float LEVEL_ICON_SIZE = 64;
constexpr float SCREEN_PADDING = 12;
constexpr int HEADER_SIZE = 18;
const eng::Color PHONE_COLOR(0.08f, 0.08f, 0.1f);
const eng::Color SCREEN_COLOR(0.9f, 0.87f, 0.8f);
const eng::Color INCOMING_COLOR(0.92f, 0.2f, 0.3f);

TextFlowZapGroupInfoPanel* add_group_panel(eng::Node* parent) {
    auto* panel = parent->add_new<TextFlowZapGroupInfoPanel>("GroupInfoPanel");
    panel->add_theme_stylebox_override("panel", text_flow_panel_box(SCREEN_COLOR, 16, SCREEN_PADDING));
    auto* column = panel->add_new<eng::VBoxContainer>("Column");
    auto* close = column->add_new<eng::Button>("Close", "X");
    close->set_h_size_flags(eng::Control::SIZE_SHRINK_END);
    panel->_cards = column->add_new<eng::VBoxContainer>("Cards");
    panel->_close_button = close;
    panel->_speaker_info_scene = eng::load<eng::PackedScene>(TextFlowZapSpeakerInfoDisplay::SCENE_PATH);
    auto* anim = parent->add_new<Switch_Oning_Offing_AnimationPlayer>("GroupInfoOnOff");
    // The fade finds the panel by its node name, so this string has to match the name given to
    // `add_new` above.
    SwitchAnimations::add_control_fade(*anim, "GroupInfoPanel");
    panel->_anim = anim;
    panel->hide();
    return panel;
}

TextFlowZapSpeakerInfoPanel* add_speaker_panel(eng::Node* parent) {
    auto* panel = parent->add_new<TextFlowZapSpeakerInfoPanel>("SpeakerInfoPanel");
    panel->add_theme_stylebox_override("panel", text_flow_panel_box(SCREEN_COLOR, 16, SCREEN_PADDING));
    panel->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::Center);
    panel->set_custom_minimum_size(eng::Vector2(CARD_WIDTH, 0));
    panel->_display = panel->add_child(eng::load<eng::PackedScene>(TextFlowZapSpeakerInfoDisplay::SCENE_PATH)
                                           ->instantiate_as<TextFlowZapSpeakerInfoDisplay>());
    panel->hide();
    return panel;
}

// The card of the level being unlocked: its colour, icon, name, goal and highscore, and a contact card for
// each of its bosses.
LevelInfoDisplay* add_level_card(eng::Node* parent) {
    auto* card = parent->add_new<LevelInfoDisplay>("LevelCard");
    card->set_custom_minimum_size(eng::Vector2(0, LEVEL_CARD_HEIGHT));
    // Added first and stretched over the card so that the column lies over it; it ignores the
    // mouse and leaves input to the rest of the card.
    auto* background = card->add_new<eng::ColorRect>("Background", eng::Color::WHITE);
    background->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    background->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* column = card->add_new<eng::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, int(SCREEN_PADDING));
    auto* row = column->add_new<eng::HBoxContainer>("Row");
    auto* icon = row->add_new<eng::TextureRect>("Icon");
    icon->set_custom_minimum_size(eng::Vector2(LEVEL_ICON_SIZE, LEVEL_ICON_SIZE));
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    auto* texts = row->add_new<eng::VBoxContainer>("Texts");
    texts->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* name = texts->add_new<eng::Label>("Name", "");
    name->add_theme_font_size_override("font_size", HEADER_SIZE);
    auto* goal = texts->add_new<eng::Label>("Goal", "");
    goal->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    auto* highscore = texts->add_new<eng::Label>("Highscore", "");
    // The bosses in a row of their own under the texts, each by portrait and name: their descriptions
    // are on the contact cards.
    auto* bosses = column->add_new<eng::HBoxContainer>("Bosses");
    auto* boss = bosses->add_child(eng::load<eng::PackedScene>(TextFlowZapSpeakerInfoDisplay::SCENE_PATH)
                                       ->instantiate_as<TextFlowZapSpeakerInfoDisplay>());
    boss->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // A contact's colour may be the level's own: the names keep the card's text colour.
    boss->_set_speaker_name_color = false;
    if (auto* description = boss->get_node<eng::Control>(TextFlowZapSpeakerInfoDisplay::DESCRIPTION_PATH))
        description->hide();
    // The card receives this one hidden display as `_boss_display_duplicate`; it carries the
    // settings made above, without name colour or description.
    boss->hide();
    card->_label_level_name = name;
    card->_level_goal_text = goal;
    card->_level_highscore_text = highscore;
    card->_to_set_level_color = {background};
    card->_trect_level_icons = {icon};
    card->_boss_display_duplicate = boss;
    return card;
}

// Creates the whole node tree in code and hands the chat pointers to the nodes it works with. The
// tree owns those nodes. The chat starts hidden until `zap_show`.
std::unique_ptr<eng::Node> build_scene() {
    auto chat = std::make_unique<TextFlowPlayerZap>();
    chat->set_name("TextFlowPlayerZap");
    chat->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, PHONE_MARGIN);
    auto* app = chat->add_new<eng::PanelContainer>("App");
    app->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    app->add_theme_stylebox_override("panel", text_flow_panel_box(PHONE_COLOR, 28, SCREEN_PADDING));
    auto* screen = app->add_new<eng::PanelContainer>("Screen");
    screen->add_theme_stylebox_override("panel", text_flow_panel_box(SCREEN_COLOR, 18, SCREEN_PADDING));
    auto* column = screen->add_new<eng::VBoxContainer>("Column");
    auto* header = column->add_new<eng::HBoxContainer>("Header");
    auto* back = header->add_new<eng::Button>("Back", "<");
    auto* description = header->add_new<eng::RichTextLabel>("Description", "");
    description->set_fit_content(true);
    description->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    description->add_theme_font_size_override("normal_font_size", HEADER_SIZE);
    description->add_theme_color_override("default_color", KV7Colors::BLACK);
    auto* incoming = header->add_new<eng::ColorRect>("Incoming", INCOMING_COLOR);
    incoming->set_custom_minimum_size(eng::Vector2(16, 16));
    incoming->set_pivot_offset(eng::Vector2(8, 8));
    auto* info = header->add_new<eng::Button>("GroupInfo", "i");
    auto* tabs = column->add_new<eng::TabContainer>("LevelTabs");
    // The chat page is empty: the area takes only the room of the page it shows.
    tabs->set_use_hidden_tabs_for_min_size(false);
    // The order of the pages matters: `set_tab` is called with 0 for this empty page and 1 for the
    // level card.
    tabs->add_new<eng::Control>("Chat");
    chat->_level_display = add_level_card(tabs->add_new<eng::VBoxContainer>("Level"));
    auto* scroll = column->add_new<eng::ScrollContainer>("Scroll");
    scroll->set_v_size_flags(eng::Control::SIZE_EXPAND_FILL);
    scroll->set_horizontal_scroll_mode(eng::ScrollContainer::ScrollMode::Disabled);
    auto* lines = scroll->add_new<eng::VBoxContainer>("Lines");
    lines->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    lines->add_theme_constant_override("separation", 10);
    auto* app_anim = chat->add_new<Switch_Oning_Offing_AnimationPlayer>("AppOnOff");
    // The fades name their targets by path below the chat, so renaming or moving App, Screen,
    // Column, Header or Incoming has to be repeated in these strings.
    SwitchAnimations::add_control_fade(*app_anim, "App");
    auto* screen_anim = chat->add_new<Switch_Oning_Offing_AnimationPlayer>("ScreenOnOff");
    SwitchAnimations::add_control_fade(*screen_anim, "App/Screen");
    auto* incoming_anim = chat->add_new<Switch_Oning_Offing_AnimationPlayer>("IncomingOnOff");
    SwitchAnimations::add_control_fade(*incoming_anim, "App/Screen/Column/Header/Incoming");
    chat->_group_info_panel = add_group_panel(chat.get());
    chat->_speaker_info_panel = add_speaker_panel(chat.get());
    chat->_anim_app = app_anim;
    chat->_anim_screen = screen_anim;
    chat->_anim_incoming = incoming_anim;
    chat->_level_tabs = tabs;
    chat->_zap_container = lines;
    chat->_scroll = scroll;
    chat->_group_description = description;
    chat->_group_info_button = info;
    chat->_back_button = back;
    chat->basic_zap_scene = eng::load<eng::PackedScene>(TextFlowZap::SCENE_PATH);
    chat->system_zap_scene = eng::load<eng::PackedScene>(TextFlowZap::SYSTEM_SCENE_PATH);
    chat->hide();
    return chat;
}

// Turns a switch and returns once it stands in the new state (at once without a switch).
eng::Coro<> turn(eng::Weak<Switch_Oning_Offing_AnimationPlayer> handle, bool on) {
    Switch_Oning_Offing_AnimationPlayer* anim = handle.get();
    if (!anim) co_return;
    anim->set_switch(on);
    const auto wanted =
        on ? Switch_Oning_Offing_AnimationPlayer::State::On : Switch_Oning_Offing_AnimationPlayer::State::Off;
    while (handle.get() && handle.get()->get_state() != wanted) co_await eng::next_frame();
}

void set_tab(const eng::Weak<eng::TabContainer>& tabs, int index) {
    if (eng::TabContainer* area = tabs.get()) area->set_current_tab(index);
}

}  // namespace

TextFlowPlayerZap::TextFlowPlayerZap() {
    // Replaces the Ignore filter that the base constructor has set.
    set_mouse_filter(MouseFilter::Pass);
}

// Links the buttons and panels that `build_scene` handed over; where one is missing, its
// connection is left out. A speaker clicked in the group panel opens the same contact card as a
// clicked portrait in a line.
void TextFlowPlayerZap::_connect_scene() {
    if (eng::Button* back = _back_button.get())
        back->pressed.connect(this, &TextFlowPlayerZap::_on_back_button_pressed);
    if (eng::Button* info = _group_info_button.get())
        info->pressed.connect(this, &TextFlowPlayerZap::show_group_info);
    TextFlowZapGroupInfoPanel* group = _group_info_panel.get();
    if (TextFlowZapSpeakerInfoPanel* card = _speaker_info_panel.get(); group && card)
        group->speaker_clicked.connect(card, &TextFlowZapSpeakerInfoPanel::show_speaker);
}

void TextFlowPlayerZap::_ready() {
    TextFlowPlayer::_ready();
    for (const std::shared_ptr<TextFlowZapSpeaker>& zapper : zappers) {
        if (!zapper) continue;
        // Contacts go into this player's own registry, where they win over global speakers of the
        // same id.
        set_speaker(zapper.get(), zapper->id);
        if (TextFlowZapGroupInfoPanel* group = _group_info_panel.get()) group->add_speaker(zapper);
    }
    // The chat starts without the lines its container may already hold.
    free_lines();
}

void TextFlowPlayerZap::free_lines() {
    if (eng::VBoxContainer* lines = _zap_container.get())
        for (eng::Node* line : lines->get_children()) line->queue_free();
}

// ------------------------------------------------------------------------------------------------ levels

void TextFlowPlayerZap::zap_set_levels(const std::vector<std::shared_ptr<LevelInfo>>& sequence_levels,
                                       const std::shared_ptr<LevelInfo>& current_lvl) {
    // Messages of levels before the current one count as unlocked, and the walk stops at the
    // current one. With levels A, B, C and a locked current level B, A is unlocked, B is incoming
    // and C is left out. If the current level is null or not in the list, every level's message
    // counts as unlocked.
    _unlocked_messages.clear();
    _to_unlock_message.clear();
    for (const std::shared_ptr<LevelInfo>& level : sequence_levels) {
        if (!level) continue;
        if (level != current_lvl) {
            _unlocked_messages.push_back(level->dial_zap);
            continue;
        }
        if (level->is_unlocked()) {
            _unlocked_messages.push_back(level->dial_zap);
        } else {
            _to_unlock_message = level->dial_zap;
        }
        break;
    }
    if (LevelInfoDisplay* display = _level_display.get(); display && current_lvl)
        display->set_level(current_lvl);
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!current_lvl || !current_lvl->is_arcade_mode || !meta) return;
    // The star count of the last post handed out; -1 means none yet, so a post at 0 stars can
    // still be new.
    const std::int64_t previous = meta->get_quick_int(QUICK_INT_POST_DIAL_PREVIOUS, -1);
    // Relies on `_post_dials` going up in stars, since the first post above `previous` ends the
    // loop and at most one post is new per call. With posts at 10, 20 and 30, `previous` 10 and 25
    // stars unlocked, 10 is old, 20 is incoming and 30 waits.
    for (const auto& [stars, post] : _post_dials) {
        if (stars <= previous) {
            _unlocked_messages.push_back(post);
            continue;
        }
        if (meta->get_unlocked_stars_count() >= stars) {
            // Takes the place of a level message chosen above. The star count is stored at once,
            // so the next call lists this post among the unlocked ones.
            _to_unlock_message = post;
            meta->set_quick_int(QUICK_INT_POST_DIAL_PREVIOUS, stars);
        }
        break;
    }
}

// -------------------------------------------------------------------------------------------------- showing

eng::Coro<> TextFlowPlayerZap::zap_show() {
    show();
    co_await turn(_anim_app, true);
    // Old messages are played skipped while the screen is still fading in: the first starts now
    // and the others follow from the queue, which rebuilds the history without waits or an unread
    // banner.
    for (const std::string& message : _unlocked_messages)
        if (!message.empty()) queue_flow(message, false, true);
    // Chosen before the screen fades in, so that it appears with the right page.
    set_tab(_level_tabs, has_incoming_message() ? 1 : 0);
    co_await turn(_anim_screen, true);
    if (has_incoming_message()) {
        // Copied because `_to_unlock_message` is cleared below. Moving the message to the unlocked
        // list makes the next showing replay it as history.
        const std::string incoming = _to_unlock_message;
        queue_flow(incoming, false, false);
        _unlocked_messages.push_back(incoming);
        _to_unlock_message.clear();
        set_tab(_level_tabs, 1);
        if (Switch_Oning_Offing_AnimationPlayer* indicator = _anim_incoming.get())
            indicator->set_switch(true);
        // A player that stopped counts as finished, also when a flow started nothing.
        while (is_playing()) co_await eng::next_frame();
        if (Switch_Oning_Offing_AnimationPlayer* indicator = _anim_incoming.get())
            indicator->set_switch(false);
    }
    set_tab(_level_tabs, 0);
    // The wait for closing begins only after the incoming flow has ended.
    co_await close_pressed;
    co_await turn(_anim_screen, false);
    co_await turn(_anim_app, false);
    hide();
    // The lines go once the chat is hidden. `_unlocked_messages` stays, so another `zap_show` can
    // build them again.
    free_lines();
}

void TextFlowPlayerZap::show_group_info() {
    if (TextFlowZapGroupInfoPanel* group = _group_info_panel.get()) group->open();
}

bool TextFlowPlayerZap::is_at_end() const {
    const eng::ScrollContainer* scroll = _scroll.get();
    const eng::ScrollBar* bar = scroll ? scroll->get_v_scroll_bar() : nullptr;
    // Without a visible scroll bar the answer is false, so a chat too short to scroll does not
    // count as being at its end.
    if (!bar || !bar->is_visible()) return false;
    // With a maximum of 2000 and a page of 400 the limit is 1400: a value of 1500 counts as at the
    // end, 1300 does not.
    return bar->get_value() > bar->get_max() - bar->get_page() * AT_END_PAGES;
}

void TextFlowPlayerZap::go_to_end(bool delayed) {
    // The delayed form waits a frame so that a line just added or shown can be laid out before the
    // scroll position is set.
    if (delayed) {
        eng::start(scroll_next_frame());
        return;
    }
    if (eng::ScrollContainer* scroll = _scroll.get()) scroll->set_v_scroll(SCROLL_END);
}

eng::Coro<> TextFlowPlayerZap::scroll_next_frame() {
    co_await eng::next_frame();
    go_to_end();
}

// ---------------------------------------------------------------------------------------------------- flows

void TextFlowPlayerZap::start_flow(const std::string& text_flow_id, bool loop, bool start_skipping,
                                   const std::string& tags) {
    // The base advances the serial by exactly one. Any other value afterwards means that a handler
    // started a newer flow, which has already gone through this method, so its settings must not
    // be touched.
    const std::uint64_t serial = get_flow_serial() + 1;
    TextFlowPlayer::start_flow(text_flow_id, loop, start_skipping, tags);
    if (serial != get_flow_serial() || !is_playing()) return;
    // Lines show at once until the flow's first D piece.
    set_duration_range(0, 0);
    _previous_speaker = nullptr;
    _unread_message_counting = !start_skipping;
    if (start_skipping) return;
    _unread_message_counter = 0;
    // There is one banner at a time. The new one is added empty, ahead of the flow's lines, and
    // gets its text once they are counted. Skipped flows leave the existing banner alone.
    if (TextFlowZap* old = _unread_message_zap.get()) old->queue_free();
    _unread_message_zap = add_zap(system_zap_scene);
}

bool TextFlowPlayerZap::_cmd_start() {
    // The lines before the first D piece are the unread ones. In "S=a>>Hi>>Hello>>D=1,2>>Bye" the
    // banner counts 2, and "Bye" comes after the count is closed.
    if (_current_cmd == FlowCMD::Delay && _unread_message_counting) settle_unread_banner();
    return TextFlowPlayer::_cmd_start();
}

void TextFlowPlayerZap::settle_unread_banner() {
    // Cleared first, also when the banner is gone, so that later D pieces of the flow do not
    // settle it again.
    _unread_message_counting = false;
    TextFlowZap* banner = _unread_message_zap.get();
    if (!banner) return;
    if (_unread_message_counter == 0) {
        banner->queue_free();
        return;
    }
    if (_unread_message_counter == 1) {
        banner->set_line("[b]" + eng::tr(BANNER_SINGULAR));
        return;
    }
    banner->set_line("[b]" +
                     eng::format_placeholders(eng::tr(BANNER_PLURAL),
                                              eng::Dictionary{{"msg_count", _unread_message_counter}}));
}

// Adds a line at the bottom of the chat and returns it, still owned by the container. Gives null
// without a scene or container or when the scene makes no such line, so callers have to check.
TextFlowZap* TextFlowPlayerZap::add_zap(const std::shared_ptr<eng::PackedScene>& scene) {
    eng::VBoxContainer* lines = _zap_container.get();
    if (!scene || !lines) return nullptr;
    std::unique_ptr<TextFlowZap> zap = scene->instantiate_as<TextFlowZap>();
    if (!zap) return nullptr;
    TextFlowZap* added = lines->add_child(std::move(zap));
    if (TextFlowZapSpeakerInfoPanel* card = _speaker_info_panel.get())
        added->portrait_clicked.connect(card, &TextFlowZapSpeakerInfoPanel::show_speaker);
    return added;
}

bool TextFlowPlayerZap::_line_start() {
    const std::string& id = get_current_speaker_id();
    std::shared_ptr<TextFlowZapSpeaker> contact;
    // Looks for exactly this id: the fallback of `get_speaker` would put a system line or an
    // unknown sender under some other contact.
    if (auto* found = dynamic_cast<TextFlowZapSpeaker*>(find_speaker(id)))
        contact = std::static_pointer_cast<TextFlowZapSpeaker>(found->weak_from_this().lock());
    _current_zap = nullptr;
    _current_speaker = contact;
    // A contact registered under the system id still speaks as a contact. Real system lines show
    // at once, take no time and are not counted as unread.
    if (!contact && (id.empty() || id == SYSTEM_SPEAKER)) {
        if (TextFlowZap* line = add_zap(system_zap_scene)) line->set_line(_current_cmd_param);
        // Ends the run of the last contact, so its next line is given the speaker again.
        _previous_speaker = nullptr;
        return false;
    }
    const bool takes_time = TextFlowPlayer::_line_start();
    TextFlowZap* zap = add_zap(basic_zap_scene);
    // The drawn time is kept even without a line to show, so the rhythm of the flow stays the
    // same.
    if (!zap) return takes_time;
    _current_zap = zap;
    // Only the first line of a run by one contact gets the speaker; the following ones get null.
    // An id without a contact is shown as the name itself, and it breaks the run because
    // `_previous_speaker` becomes null.
    if (contact && contact == _previous_speaker) {
        zap->set_speaker(nullptr);
    } else if (contact) {
        zap->set_speaker(contact);
    } else {
        zap->set_speaker_name(id);
    }
    _previous_speaker = contact;
    // Judged by the range and not by `takes_time`, which is also false when the flow is skipped
    // midway. Such a line is hidden here and shown by `_line_finish` within the same step.
    _current_zap_timed = get_duration_max() > 0;
    if (!_current_zap_timed) {
        zap->set_line(_current_cmd_param);
    } else {
        // A timed line stays hidden while the header says that the contact is typing.
        zap->hide();
        eng::RichTextLabel* description = _group_description.get();
        if (contact && description) {
            const std::string speaker = "[b][color=" + contact->color.to_html(true) + "]" +
                                        eng::tr(contact->get_name()) + "[/color][/b]";
            description->set_text(
                TYPING_EFFECT +
                eng::format_placeholders(eng::tr(TYPING), eng::Dictionary{{"speaker", speaker}}));
        }
    }
    go_to_end(true);
    if (_unread_message_counting) ++_unread_message_counter;
    return takes_time;
}

void TextFlowPlayerZap::_line_finish() {
    TextFlowZap* zap = _current_zap.get();
    // Untimed and system lines are already complete, so they are neither animated nor reported
    // through `new_zap_finished`.
    if (!zap || !_current_zap_timed) return;
    zap->show();
    zap->set_line(_current_cmd_param);
    zap->animate(TextFlowZap::AnimationStyle::Basic);
    // The speaker is null when the line came from an id without a contact, and the text includes
    // the flow's tags.
    new_zap_finished.emit(_current_speaker, _current_cmd_param);
    if (eng::RichTextLabel* description = _group_description.get()) description->set_text(eng::tr(CALLOUT));
    go_to_end(true);
}

// Constructed during static initialization, which ties the scene path to `build_scene` without an
// explicit call.
const eng::SceneRegistration registration{TextFlowPlayerZap::SCENE_PATH, build_scene};
