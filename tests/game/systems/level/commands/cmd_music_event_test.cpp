/*
 * Checks that a music command posts its event once for each start, using a repeating sequence to
 * start it several times. The posts are read back from the recorder, which is cleared before the
 * last check so that an extra post would stand out.
 */
#include "game/systems/level/commands/cmd_music_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

TEST(CMD_Music_Event, PostsOncePerPassOfASequence) {
    LogCapture log;
    AudioWorld world;
    world.start();
    SoundPosts sound(world.tree, "Music");
    auto music = cmd_music_event(ZK::EVENTS::MUSIC_LEVEL1_GAMEPLAY_START);
    EXPECT_EQ(music->_get_text(0),
              "CMD_Music_Event (" + std::to_string(ZK::EVENTS::MUSIC_LEVEL1_GAMEPLAY_START) + ")");
    // Two repeats come on top of the first pass, so three posts are expected.
    auto sequence = cmd_sequence({music}, 2);
    sequence->_prepare();
    // The limit of 10 ends the loop even if the sequence never finishes.
    int steps = 0;
    while (!sequence->_cmd_process(1.0 / 60.0) && steps < 10) ++steps;
    const std::vector<std::string> posts = sound.posts();
    // Matches the beginning of each post only, as more text may follow the event name.
    EXPECT_EQ(std::count_if(
                  posts.begin(), posts.end(),
                  [](const std::string& post) { return post.starts_with("MUSIC_LEVEL1_GAMEPLAY_START"); }),
              3);
    EXPECT_TRUE(music->_cmd_process(0.0)) << "finished";
    sound.clear();
    music->_cmd_process(0.0);
    EXPECT_TRUE(sound.posts().empty()) << "stepped again without a start, it posts nothing";
}

}  // namespace
