/*
 * Posts and stops an event through a small SoundEvent value that holds only the hash of a name,
 * and checks the result in the engine's recording backend.
 */
#include "engine/audio/sound_event.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"

using namespace eng;

TEST(SoundEvent, PostsAndStopsByTheIdentifierOfItsName) {
    SceneTree tree;
    SoundEngine& engine = SoundEngine::get();
    engine.load_bank("Music");
    Object manager;
    engine.register_game_object(&manager, "AudioManager");
    SoundEvent event("music_stop");
    // The literal pins the hash, so a change to the hash function shows here.
    EXPECT_EQ(event.id, 3227181061u);
    const PlayingId playing = event.post(&manager);
    event.stop(&manager, 50, FadeCurve::Log3);
    auto& record = dynamic_cast<RecordingSoundBackend&>(engine.get_backend());
    EXPECT_EQ(record.calls().back(), str("stop ", playing, " fade 50 log3"));
    EXPECT_EQ(SoundEvent().id, 0u);
}
