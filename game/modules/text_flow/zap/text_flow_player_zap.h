#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/vbox_container.h"
#include "game/modules/text_flow/text_flow_player.h"
#include "game/modules/text_flow/zap/text_flow_zap.h"
#include "game/modules/text_flow/zap/text_flow_zap_group_info_panel.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker_info_panel.h"
#include "game/systems/level/level_info.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/level_info_display.h"

/// The hub phone's group chat as a flow player: each story level's message is a flow. Opening the chat
/// shows every message already received at once, then plays the incoming one live: the group header
/// tells who is typing, lines come one by one, and an unread banner marks where the new lines begin (the
/// lines before the flow's first D piece). S pieces name contacts by id; "system" or an empty id makes
/// system lines. After the story, the arcade level gets one post per visit as the slot's stars pass
/// thresholds.
class TextFlowPlayerZap : public eng::Clones<TextFlowPlayerZap, TextFlowPlayer> {
public:
    /// Where the chat scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://modules/text_flow/zap/text_flow_player_zap";
    /// Quick int of the slot: the star threshold of the last arcade post handed out.
    static constexpr const char* QUICK_INT_POST_DIAL_PREVIOUS = "ZAP.POST_DIAL.PREVIOUS";

    TextFlowPlayerZap();

    // Scene parts
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim_app;       ///< the chat app
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim_screen;    ///< the chat screen
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim_incoming;  ///< the incoming-message indicator
    eng::Weak<eng::TabContainer> _level_tabs;  ///< first tab: the chat; second: the level being unlocked
    std::vector<std::shared_ptr<TextFlowZapSpeaker>> zappers;  ///< the contacts of the group
    std::shared_ptr<eng::PackedScene> basic_zap_scene;
    std::shared_ptr<eng::PackedScene> system_zap_scene;
    eng::Weak<eng::VBoxContainer> _zap_container;
    eng::Weak<eng::ScrollContainer> _scroll;
    eng::Weak<eng::RichTextLabel> _group_description;
    eng::Weak<TextFlowZapSpeakerInfoPanel> _speaker_info_panel;
    eng::Weak<TextFlowZapGroupInfoPanel> _group_info_panel;
    eng::Weak<eng::Button> _group_info_button;
    eng::Weak<eng::Button> _back_button;
    eng::Weak<LevelInfoDisplay> _level_display;  ///< the card of the hub's current level

    /// Arcade posts by the unlocked stars they need, in ascending order.
    std::vector<std::pair<int, std::string>> _post_dials{{0, "zap_post_first"},
                                                         {4, "zap_post_1"},
                                                         {6, "zap_post_2"},
                                                         {9, "zap_post_3"},
                                                         {12, "zap_post_final"}};

    /// Builds the history and the incoming message from the story levels in order and the hub's level.
    void zap_set_levels(const std::vector<std::shared_ptr<LevelInfo>>& sequence_levels,
                        const std::shared_ptr<LevelInfo>& current_lvl);
    /// Opens the chat, plays it, and returns when the player has closed it and it has turned off.
    eng::Coro<> zap_show();
    /// Whether a message waits to be read.
    bool has_incoming_message() const { return !_to_unlock_message.empty(); }
    /// The messages already received, in order.
    const std::vector<std::string>& get_unlocked_messages() const { return _unlocked_messages; }
    /// The incoming message, or "".
    const std::string& get_incoming_message() const { return _to_unlock_message; }
    /// Opens the group info panel.
    void show_group_info();
    /// Whether the chat is scrolled to (about) its end.
    bool is_at_end() const;
    /// Scrolls to the bottom, after one frame when `delayed`.
    void go_to_end(bool delayed = false);

    // See TextFlowPlayer::start_flow
    void start_flow(const std::string& text_flow_id, bool loop = false, bool start_skipping = false,
                    const std::string& tags = "") override;

    /// The scene's back button was pressed.
    eng::Signal<> close_pressed;
    /// A timed chat line has just been shown; carries its contact (or null) and its text.
    eng::Signal<std::shared_ptr<TextFlowZapSpeaker>, std::string> new_zap_finished;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See TextFlowPlayer::_cmd_start
    bool _cmd_start() override;
    // See TextFlowPlayer::_line_start
    bool _line_start() override;
    // See TextFlowPlayer::_line_finish
    void _line_finish() override;

private:
    void _on_back_button_pressed() { close_pressed.emit(); }
    TextFlowZap* add_zap(const std::shared_ptr<eng::PackedScene>& scene);
    void settle_unread_banner();
    void free_lines();
    eng::Coro<> scroll_next_frame();

    eng::Weak<TextFlowZap> _current_zap;
    bool _current_zap_timed = false;
    std::shared_ptr<TextFlowZapSpeaker> _current_speaker;
    std::shared_ptr<TextFlowZapSpeaker> _previous_speaker;
    int _unread_message_counter = 0;
    bool _unread_message_counting = false;
    eng::Weak<TextFlowZap> _unread_message_zap;
    std::vector<std::string> _unlocked_messages;
    std::string _to_unlock_message;
};
