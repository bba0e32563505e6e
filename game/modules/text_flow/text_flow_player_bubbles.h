#pragma once

#include <memory>

#include "engine/scene/packed_scene.h"
#include "game/modules/text_flow/text_flow_bubble.h"
#include "game/modules/text_flow/text_flow_player.h"

/// A flow player that shows each line as a speech bubble over the current speaker, a
/// `TextFlowBubbleSpeaker`. A line lasts while its bubble exists and its time runs; the bubble closes
/// when its line ends, when the next line starts and when the flow is killed.
class TextFlowPlayerBubbles : public eng::Clones<TextFlowPlayerBubbles, TextFlowPlayer> {
public:
    TextFlowPlayerBubbles();

    /// The bubble scene.
    std::shared_ptr<eng::PackedScene> _basic_bubble_scene;
    /// The bubble of the current line.
    eng::Weak<TextFlowBubble> _current_bubble;

    // See TextFlowPlayer::kill_flow
    void kill_flow(bool emit_killed = true) override;

protected:
    // See TextFlowPlayer::_line_start
    bool _line_start() override;
    // See TextFlowPlayer::_line_process
    bool _line_process(double delta) override;
    // See TextFlowPlayer::_line_finish
    void _line_finish() override;

private:
    void finish_bubble();
    // The current speaker as a bubble speaker, or null.
    std::shared_ptr<TextFlowBubbleSpeaker> current_bubble_speaker() const;
};
