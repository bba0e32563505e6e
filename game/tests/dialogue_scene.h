#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/text/translation.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/systems/level/level.h"

/// A scene of the dialogue at work: three talking boxes whose bubbles say a looping flow that uses every
/// command, a quick dialogue over two of them that key Q runs as a level command, and the phone chat at
/// the side over three test levels (a message already read, a live one with a picture, typing and the
/// unread banner). Its back button closes the chat; key Z opens it again.
class DialogueScene : public eng::Clones<DialogueScene, Level> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/dialogue";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    /// The bubble player of the boxes.
    eng::Weak<TextFlowPlayerBubbles> boxes_player;
    /// The quick dialogue over two boxes.
    eng::Weak<QuickDialogue> quick;
    /// The phone chat.
    eng::Weak<TextFlowPlayerZap> chat;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> open_chat();
    eng::Coro<> play_next_frame();

    std::shared_ptr<eng::Translation> _texts;
    bool _chat_open = false;
};
