/*
 * Lets a standing character talk through two children found by name, a quick dialogue and a body.
 * Signals link them: a bubble that starts sets the body's talking flag and bounces the whole
 * character, and the body's death can stop the dialogue. When the node becomes ready, it passes
 * the dialogue's flow signals on as its own conversation signals and draws one line key. The
 * builder at the end puts the two children together and registers the scene.
 */
#include "game/elements/npc/npc_talking_alone.h"

#include "engine/anim/tween.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/npc/npc_draws.h"
#include "game/systems/health/health.h"

namespace {

// The bounce of a bubble: from this scale back to 1 in the given seconds.
const eng::Vector3 BOUNCE_SCALE(0.9f, 1.2f, 0.9f);
constexpr double BOUNCE_SECONDS = 0.25;

}  // namespace

// Draws a number from 0 to the count of extras, where 0 stands for `dialogue_id` and n for extra n
// - 1. With two extras the draw is 0, 1 or 2, and 2 gives extra_dialogue_id[1]; with none it can
// only be 0. Each call draws anew, so the result has to be kept by the caller.
std::string NPCTalkingAlone::get_dialogue_id() const {
    const auto count = static_cast<std::int64_t>(extra_dialogue_id.size());
    const std::int64_t pick = NPCDraws::current().randi_range(0, count);
    return pick <= 0 ? dialogue_id : extra_dialogue_id[static_cast<std::size_t>(pick - 1)];
}

QuickDialogue* NPCTalkingAlone::get_quick_dialogue() const {
    return dynamic_cast<QuickDialogue*>(get_node_or_null("QuickDialogue"));
}

NPC_Basic* NPCTalkingAlone::get_body() const {
    return dynamic_cast<NPC_Basic*>(get_node_or_null("Npc_Basic"));
}

void NPCTalkingAlone::_connect_scene() {
    QuickDialogue* dialogue = get_quick_dialogue();
    NPC_Basic* body = get_body();
    if (dialogue) dialogue->speech_start.connect(this, &NPCTalkingAlone::_on_quick_dialogue_speech_start);
    // Without a body the conditional yields null, so the death handler is simply not connected.
    if (auto* health = body ? dynamic_cast<Health*>(body->get_node_or_null("HitArea/Health")) : nullptr)
        health->dead.connect(this, &NPCTalkingAlone::_on_health_dead);
    // The body talks while a bubble of the dialogue shows.
    if (dialogue && body) {
        dialogue->speech_start.connect(body, [body] { body->is_talking = true; });
        dialogue->speech_end.connect(body, [body] { body->is_talking = false; });
    }
}

void NPCTalkingAlone::_ready() {
    QuickDialogue* dialogue = get_quick_dialogue();
    if (dialogue) {
        dialogue->flow_started.connect(this, [this] { conversation_started.emit(); });
        dialogue->flow_stopped.connect(this, [this] { conversation_ended.emit(); });
        // The one draw for this character: every later flow of the dialogue uses the key stored
        // here unless something else replaces it.
        dialogue->dialogue_id = get_dialogue_id();
        if (overwrite_delay) dialogue->delay = new_delay;
    }
    if (appearence_fixed != GraphicNPC_RegularRandomizer::Type::None)
        if (auto* randomizer = dynamic_cast<GraphicNPC_RegularRandomizer*>(
                get_node_or_null("Npc_Basic/NPC_Graphic_Regular/RandomizeSpriteFrames")))
            randomizer->make_type(appearence_fixed);
}

void NPCTalkingAlone::_on_quick_dialogue_speech_start() {
    // Set before the tween is made, as the tween runs from the scale it finds to 1. The character
    // starts narrow and tall and springs back.
    set_scale(BOUNCE_SCALE);
    create_tween()
        ->tween_property(this, eng::prop::scale, eng::Vector3(1, 1, 1), BOUNCE_SECONDS)
        .set_trans(eng::Trans::Spring)
        .set_ease(eng::Ease::Out);
}

void NPCTalkingAlone::_on_health_dead(Health*) {
    QuickDialogue* dialogue = get_quick_dialogue();
    if (stop_dialogue_on_death && dialogue) dialogue->stop_dialogue();
}

// ------------------------------------------------------------------ scene

namespace {

std::unique_ptr<eng::Node> build_talking_alone() {
    auto root = std::make_unique<NPCTalkingAlone>();
    root->set_name("NPCTalkingAlone");
    auto* body =
        root->add_child(eng::load<eng::PackedScene>(NPC_Basic::SCENE_PATH)->instantiate_as<NPC_Basic>());
    // The name has to match the one that get_quick_dialogue looks up.
    auto* dialogue = root->add_new<QuickDialogue>("QuickDialogue");
    // It talks once it is seen, over its body's head.
    dialogue->needs_in_screen =
        dynamic_cast<eng::VisibleOnScreenNotifier3D*>(body->get_node_or_null("VisibleOnScreenNotifier3D"));
    dialogue->speakers_followee = {body->flow_offset};
    return root;
}

const eng::SceneRegistration registration{
    NPCTalkingAlone::SCENE_PATH, build_talking_alone, {NPC_Basic::SCENE_PATH}};

}  // namespace
