/*
 * Turns changes of a number into sound on the parent node, remembering the last value to tell a
 * rise from a fall.
 */
#include "game/elements/player/potencial_sound_cue.h"

#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"

void PotencialSoundCue::on_hold_potencial_change(int potencial) {
    eng::Node* parent = get_parent();
    eng::SceneTree* tree = get_tree();
    if (parent && tree) {
        eng::SoundEngine& sound = eng::SoundEngine::of(*tree);
        // The parent is the cue's sound object: made one on first use, forgotten when it leaves the tree.
        if (!sound.is_game_object_registered(parent)) {
            sound.register_game_object(parent, parent->get_name());
            parent->tree_exiting.connect(
                this,
                [parent] {
                    if (eng::SceneTree* now = parent->get_tree())
                        eng::SoundEngine::of(*now).unregister_game_object(parent);
                },
                eng::ConnectFlags::OneShot);
        }
        // The parameter is set before the event is posted, so the sound starts with the new
        // potential already in place.
        if (game_parameter) sound.set_parameter(game_parameter->id, double(potencial), parent);
        // Going 0, 1, 2, 1, 2 posts at the first 1 and at both 2s, but not on the fall.
        if (sound_event && potencial > _level) sound.post_event(sound_event->id, parent);
    }
    _level = potencial;
}
