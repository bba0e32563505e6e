/*
 * Ties the life of a speech bubble to the line the base player is running. `_line_start` closes
 * the old bubble, builds a new one for the current speaker and lets the base draw the time;
 * `_line_process` and `_line_finish` then end the line and its bubble together. A refused line
 * returns false and is passed in the same step.
 */
#include "game/modules/text_flow/text_flow_player_bubbles.h"

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"

TextFlowPlayerBubbles::TextFlowPlayerBubbles()
    : _basic_bubble_scene(eng::load<eng::PackedScene>(TextFlowBubble::SCENE_PATH)) {}

void TextFlowPlayerBubbles::kill_flow(bool emit_killed) {
    // Closed before the base emits `flow_killed`, so handlers run with the old bubble already told
    // to finish.
    finish_bubble();
    TextFlowPlayer::kill_flow(emit_killed);
}

void TextFlowPlayerBubbles::finish_bubble() {
    if (TextFlowBubble* bubble = _current_bubble.get()) bubble->finish();
}

std::shared_ptr<TextFlowBubbleSpeaker> TextFlowPlayerBubbles::current_bubble_speaker() const {
    eng::Object* speaker = get_current_speaker();
    if (auto* bubble_speaker = dynamic_cast<TextFlowBubbleSpeaker*>(speaker))
        return std::static_pointer_cast<TextFlowBubbleSpeaker>(bubble_speaker->weak_from_this().lock());
    if (auto* node = dynamic_cast<eng::Node3D*>(speaker)) {
        eng::push_error("This is not supported anymore, as there's no way to set a voice!");
        return std::make_shared<TextFlowBubbleSpeaker>(node);
    }
    return nullptr;
}

bool TextFlowPlayerBubbles::_line_start() {
    if (_current_cmd_param.empty() || !get_current_speaker()) return false;
    finish_bubble();
    // Cleared before the checks below, so a refused line does not hold on to the previous bubble.
    _current_bubble = nullptr;
    std::shared_ptr<TextFlowBubbleSpeaker> speaker = current_bubble_speaker();
    if (!speaker || !speaker->followee.get() || !_basic_bubble_scene) return false;
    std::unique_ptr<TextFlowBubble> made = _basic_bubble_scene->instantiate_as<TextFlowBubble>();
    if (!made) return false;
    made->bubble_speaker = std::move(speaker);
    made->text = _current_cmd_param;
    TextFlowBubble* bubble = add_child(std::move(made));
    _current_bubble = bubble;
    bubble->start();
    return TextFlowPlayer::_line_start();
}

bool TextFlowPlayerBubbles::_line_process(double delta) {
    // The base runs first so that the time counts down even when the bubble is gone.
    const bool running = TextFlowPlayer::_line_process(delta);
    return _current_bubble.get() && running;
}

void TextFlowPlayerBubbles::_line_finish() {
    finish_bubble();
}
