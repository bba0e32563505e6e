#include "game/modules/dev_manager/dev_manager.h"

bool DevManager::get_setting(const std::string& /*key*/, bool default_value) {
    return default_value;
}
