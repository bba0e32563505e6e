#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

/// The description of one challenge: the texts of its panels (translation keys) and the prizes offered
/// when it is won, one altar each. Each prize scene's root is a holdable: holding it until it is charged
/// takes the prize.
class ChallengeInfo : public eng::ResourceClones<ChallengeInfo> {
public:
    // General Text
    std::string challenge_begin_title = "menu_challenge_begin_title";            ///< the begin panel's title
    std::string challenge_fail_title = "menu_challenge_fail_title";              ///< the popping fail text
    std::string challenge_victory_title = "menu_challenge_victory_title";        ///< the victory title
    std::string challenge_victory_subtitle = "menu_challenge_victory_subtitle";  ///< under the victory title
    // Challenge Specifics
    std::string challenge_instruction_text = "GO GO GO";          ///< the begin panel's text
    std::vector<std::shared_ptr<eng::PackedScene>> scene_prizes;  ///< at most three with the default places
};
