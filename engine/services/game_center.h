#pragma once

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/io/error.h"

namespace eng {

/// Apple Game Center as the iOS build's platform singleton "GameCenter" offers it. Requests take maps of
/// arguments and return at once; every answer waits in a queue of pending events (maps with "type",
/// "result" — "ok" or absent for success — "error_description" or "error_code" on failure, and members of
/// their type) that the game empties every frame. Bytes travel as strings.
class GameCenter : public Object {
public:
    /// The platform singleton name.
    static constexpr const char* SINGLETON_NAME = "GameCenter";

    /// Asks to sign the player in; `Error::Ok` when the request was accepted (answered by "authentication").
    virtual Error authenticate() = 0;
    /// Whether the player is signed in now.
    virtual bool is_authenticated() = 0;
    /// "name", "progress" (100 unlocks, 0 reveals), "show_completion_banner"; answered by
    /// "award_achievement".
    virtual void award_achievement(const Dictionary& args) = 0;
    /// "view" ("achievements" or "leaderboards"), optionally "leaderboard_name".
    virtual void show_game_center(const Dictionary& args) = 0;
    /// "category" (the leaderboard), "score"; answered by "post_score".
    virtual void post_score(const Dictionary& args) = 0;
    /// Lists the saved games; answered by "fetch_saved_games" with "saved_games" (`GameCenterSavedGame`s).
    virtual void fetch_saved_games() = 0;
    /// "name", "data"; answered by "save_game_data" with "name".
    virtual void save_game_data(const Dictionary& args) = 0;
    /// "saved_games", "data" (the kept bytes), "name"; answered by "resolve_conflicting_saved_games".
    virtual void resolve_conflicting_saved_games(const Dictionary& args) = 0;
    /// Number of answers waiting.
    virtual int get_pending_event_count() = 0;
    /// The oldest waiting answer (an empty map when none waits).
    virtual Dictionary pop_pending_event() = 0;
};

}  // namespace eng
