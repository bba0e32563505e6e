#include <memory>
#include <string>

#include "engine/scene/resource_registration.h"
#include "game/systems/score/score_manager.h"

// The bonuses that score groups pay when every member of a formation was shot down. They go straight to the
// score, shown as an unpositioned pop-up with their title.
namespace {

std::shared_ptr<eng::Resource> group_info(std::string title, int value) {
    auto info = std::make_shared<ScoreInfo>();
    info->score_title = std::move(title);
    info->score_value = value;
    info->world_positioned = false;
    info->adds_to_combo = false;
    return info;
}

const eng::ResourceRegistration copter{ScoreManager::SCORE_INFO_GROUP_COPTER,
                                       [] { return group_info("score_group_copter", 100); }};
const eng::ResourceRegistration bombs{ScoreManager::SCORE_INFO_GROUP_BOMBS,
                                      [] { return group_info("score_group_bombs", 100); }};
const eng::ResourceRegistration pizzas{ScoreManager::SCORE_INFO_GROUP_PIZZAS,
                                       [] { return group_info("score_group_pizzas", 100); }};
const eng::ResourceRegistration snakes{ScoreManager::SCORE_INFO_GROUP_SNAKE,
                                       [] { return group_info("score_group_snakes", 150); }};
const eng::ResourceRegistration generic{ScoreManager::SCORE_INFO_GROUP_GENERIC,
                                        [] { return group_info("score_group_generic", 50); }};

}  // namespace
