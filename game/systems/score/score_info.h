#pragma once

#include <string>

#include "engine/scene/resource.h"

/// One kind of score: what a giver pays and how the score manager treats the payment.
class ScoreInfo : public eng::ResourceClones<ScoreInfo> {
public:
    // Normal Score
    std::string score_title;          ///< title of the pop-up that shows no world position
    int score_value = 10;             ///< points before the boost multiplier
    bool world_positioned = true;     ///< the pop-up follows the giver's place on screen
    bool works_in_shop_mode = false;  ///< still pays while the shop is open
    // Combo Score
    bool adds_to_combo = true;  ///< goes into the combo bucket instead of straight into the score
    // Boost Score
    bool ignore_boost_multiplier = false;  ///< paid without the boost multiplier
};
