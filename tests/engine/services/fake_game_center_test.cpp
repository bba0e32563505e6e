/*
 * Drives the fake game service through a scene tree and reads its answers back from a queue of
 * event dictionaries. A request returns at once, its event is queued when the tree steps, and the
 * test then drains the queue and checks the events in request order. The first test covers
 * sign-in, achievements and a refused request. The second follows saved games through fetching,
 * loading, a scripted failure and a conflict between two copies.
 */
#include "engine/services/fake_game_center.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/services/fake_game_center_saved_game.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// The tree is declared first because the service is built with a reference to it. Members are
// destroyed in reverse order, so the service goes before the tree.
struct GameCenterFixture : testing::Test {
    SceneTree tree;
    FakeGameCenter center{tree};

    // Every event waiting now, in order.
    std::vector<Dictionary> drain() {
        std::vector<Dictionary> events;
        // The count is read once, before the first pop, since popping shrinks the queue. With two
        // events waiting, n runs 2, 1 and the loop ends.
        for (int n = center.get_pending_event_count(); n > 0; --n)
            events.push_back(center.pop_pending_event());
        return events;
    }
};

}  // namespace

TEST_F(GameCenterFixture, ARequestIsAnsweredThroughTheQueueInALaterFrame) {
    ASSERT_EQ(center.authenticate(), Error::Ok);
    center.award_achievement(
        Dictionary{{"name", "ACH_START"}, {"progress", 100}, {"show_completion_banner", true}});
    // Both requests were accepted, yet nothing is queued until the tree steps. Code that polls
    // straight after a call must cope with an empty queue.
    EXPECT_EQ(center.get_pending_event_count(), 0);
    tree.step(kFrame);
    std::vector<Dictionary> events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].get("type"), Variant("authentication"));
    EXPECT_EQ(events[0].get("result"), Variant("ok"));
    EXPECT_EQ(events[1].get("type"), Variant("award_achievement"));
    EXPECT_TRUE(center.is_authenticated());
    // Popping an empty queue yields an empty dictionary, so a caller can poll without asking for
    // the count first.
    EXPECT_TRUE(center.pop_pending_event().empty());
    EXPECT_EQ(center.calls,
              (std::vector<std::string>{"authenticate", "award_achievement ACH_START 100 true"}));

    // A refusal is reported by the return value alone. A caller that waits for an event after an
    // error would wait forever.
    center.authenticate_result = Error::Unavailable;
    EXPECT_EQ(center.authenticate(), Error::Unavailable);
    tree.step(kFrame);
    EXPECT_EQ(center.get_pending_event_count(), 0) << "a refused request sends no event";
}

TEST_F(GameCenterFixture, SavedGamesAreFetchedLoadedSavedAndFailWhenTold) {
    center.put_saved_game("slot_1", "{\"coins\":3}", "phone", 1'600'000'000, false);
    center.fetch_saved_games();
    tree.step(kFrame);
    std::vector<Dictionary> events = drain();
    ASSERT_EQ(events.size(), 1u);
    const Array& games = events[0].get("saved_games").as_array();
    ASSERT_EQ(games.size(), 1u);
    // The event carries the game as a plain object, so the cast also proves its type before the
    // fields are read.
    auto* game = dynamic_cast<GameCenterSavedGame*>(games[0].as_object());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->name, "slot_1");
    EXPECT_EQ(game->modification_date, 1'600'000'000);
    EXPECT_FALSE(game->is_current_device());

    game->load_data();
    // The scripted failure is used up by one call: the save of slot_1 fails with this text, and
    // the save of slot_2 right after it succeeds.
    center.fail_next("save_game_data", "The disk is full");
    center.save_game_data(Dictionary{{"name", "slot_1"}, {"data", "{\"coins\":4}"}});
    center.save_game_data(Dictionary{{"name", "slot_2"}, {"data", "{}"}});
    tree.step(kFrame);
    events = drain();
    ASSERT_EQ(events.size(), 3u);
    // Three requests went out in one frame, so the load is event 0, the failed save event 1 and
    // the good save event 2.
    EXPECT_EQ(events[0].get("data"), Variant("{\"coins\":3}"));
    EXPECT_EQ(events[1].get("result"), Variant("error"));
    EXPECT_EQ(events[1].get("error_description"), Variant("The disk is full"));
    EXPECT_EQ(events[2].get("result"), Variant("ok"));
    EXPECT_EQ(center.find_saved_game("slot_1")->data, "{\"coins\":3}") << "a failed save keeps the old data";
    EXPECT_EQ(center.find_saved_game("slot_2")->modification_date, center.now);

    // The copy shares the name slot_1 but stays out of the listing, so looking up slot_1 still
    // finds the old data until the conflict is resolved.
    FakeGameCenterSavedGame* other =
        center.make_unlisted_copy("slot_1", "{\"coins\":8}", "tablet", 1'650'000'000, false);
    center.emit_conflict({center.find_saved_game("slot_1"), other});
    center.resolve_conflicting_saved_games(
        Dictionary{{"saved_games", Array{Variant(static_cast<Object*>(other))}},
                   {"data", "{\"coins\":8}"},
                   {"name", "slot_1"}});
    tree.step(kFrame);
    events = drain();
    ASSERT_EQ(events.size(), 2u);
    // The conflict event comes first and holds both copies. The resolve answer follows it, and the
    // listed game then has the data passed to the resolve call.
    EXPECT_EQ(events[0].get("saved_games").as_array().size(), 2u);
    EXPECT_EQ(events[1].get("type"), Variant("resolve_conflicting_saved_games"));
    EXPECT_EQ(center.find_saved_game("slot_1")->data, "{\"coins\":8}");
}
