#pragma once

#include <array>
#include <string_view>
#include <utility>

// The identifiers that Google Play Games assigned to the game's achievements and leaderboards, by the
// number of the game's enumerator. Until the game's entry on the service exists they are the enumerator
// names.
namespace play_games_ids {

inline constexpr std::array<std::pair<int, std::string_view>, 12> ACHIEVEMENTS{{
    {1, "ACH_BEAT_LVL_1"},
    {2, "ACH_BEAT_LVL_2"},
    {3, "ACH_BEAT_LVL_3"},
    {4, "ACH_BEAT_LVL_4"},
    {5, "ACH_BEAT_LVL_5"},
    {6, "ACH_BEAT_LVL_ARCADE"},
    {7, "ACH_START"},
    {8, "ACH_ENDING"},
    {9, "ACH_USE_STAR_1"},
    {10, "ACH_GET_STAR_9"},
    {11, "ACH_GET_STAR_12"},
    {12, "ACH_GET_STAR_18"},
}};

inline constexpr std::array<std::pair<int, std::string_view>, 7> LEADERBOARDS{{
    {1, "HS_LVL_1"},
    {2, "HS_LVL_2"},
    {3, "HS_LVL_3"},
    {4, "HS_LVL_4"},
    {5, "HS_LVL_5"},
    {6, "HS_LVL_ARCADE"},
    {7, "HS_RICHEST"},
}};

}  // namespace play_games_ids
