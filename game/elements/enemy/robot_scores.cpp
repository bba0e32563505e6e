#include "game/elements/enemy/robot_scores.h"

#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/systems/score/score_info.h"

namespace {

std::shared_ptr<eng::Resource> kind(int value) {
    auto info = std::make_shared<ScoreInfo>();
    info->score_value = value;
    return info;
}

const eng::ResourceRegistration pizza{robot_scores::PIZZA, [] { return kind(10); }};
const eng::ResourceRegistration laser_roboto{robot_scores::LASER_ROBOTO, [] { return kind(50); }};
const eng::ResourceRegistration copter{robot_scores::COPTER, [] { return kind(20); }};
const eng::ResourceRegistration bomb{robot_scores::BOMB, [] { return kind(30); }};
const eng::ResourceRegistration brawny{robot_scores::BRAWNY, [] { return kind(100); }};

}  // namespace
