// The two traffic challenges: the default texts, and three powerup buttons as prizes.
#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/level/level_cmd_utils.h"

namespace {

// Loads each path as a scene and appends it, so the prizes keep the order of the argument list;
// the other fields stay as the ChallengeInfo constructor leaves them.
std::shared_ptr<eng::Resource> make_challenge(std::initializer_list<std::string_view> prizes) {
    auto info = std::make_shared<ChallengeInfo>();
    for (std::string_view prize : prizes) info->scene_prizes.push_back(eng::load<eng::PackedScene>(prize));
    return info;
}

// Constructed during static initialisation with a path and a function; the prize scenes are loaded
// only when that function is called.
const eng::ResourceRegistration easy{
    LevelChallengeTraffic::CHALLENGE_TRAFFIC_EASY, [] {
        return make_challenge(
            {Level_Cmd_Utils::HOLD_FIRE_RATE, Level_Cmd_Utils::HOLD_WARMUP, Level_Cmd_Utils::HOLD_LVLUP});
    }};
const eng::ResourceRegistration crazy{
    LevelChallengeTraffic::CHALLENGE_TRAFFIC_CRAZY, [] {
        // Differs from the easy set in the first two prizes; HOLD_LVLUP comes last in both.
        return make_challenge(
            {Level_Cmd_Utils::HOLD_RED, Level_Cmd_Utils::TAP_YELLOW, Level_Cmd_Utils::HOLD_LVLUP});
    }};

}  // namespace
