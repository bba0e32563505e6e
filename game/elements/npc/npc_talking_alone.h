#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node_3d.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"
#include "game/elements/npc/npc_basic.h"
#include "game/modules/text_flow/quick_dialogue.h"

class Health;

/// A crowd character who says one of a few lines, picked when it becomes ready, through a quick dialogue
/// over its body; it bounces each time a bubble of it shows. Its children: "QuickDialogue" (which waits
/// for the screen, a delay or a call, so the line and the delay are in place before it starts) and
/// "Npc_Basic" (its body).
class NPCTalkingAlone : public eng::Clones<NPCTalkingAlone, eng::Node3D> {
public:
    /// Where its scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/npc/npc_talking_alone";

    /// The first candidate line key.
    std::string dialogue_id;
    /// Further candidates.
    std::vector<std::string> extra_dialogue_id;
    /// A fixed look (`None`: the body's own).
    GraphicNPC_RegularRandomizer::Type appearence_fixed = GraphicNPC_RegularRandomizer::Type::None;
    /// Its death stops the dialogue.
    bool stop_dialogue_on_death = true;
    /// Replace the quick dialogue's delay by `new_delay` seconds.
    bool overwrite_delay = false;
    double new_delay = 0;

    /// One of `dialogue_id` and the keys of `extra_dialogue_id`, each as likely.
    std::string get_dialogue_id() const;

    QuickDialogue* get_quick_dialogue() const;
    NPC_Basic* get_body() const;

    // Handlers its scene connects
    void _on_quick_dialogue_speech_start();
    void _on_health_dead(Health* health);

    /// The quick dialogue started a flow.
    eng::Signal<> conversation_started;
    /// A flow of the quick dialogue ended.
    eng::Signal<> conversation_ended;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
};
