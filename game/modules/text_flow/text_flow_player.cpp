#include "game/modules/text_flow/text_flow_player.h"

std::unordered_map<std::string, eng::Weak<eng::Object>> TextFlowPlayer::GLOBAL_SPEAKERS;
