#pragma once

#include <string>
#include <vector>

#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/player_trace.h"
#include "tests/support/upgrade_levels.h"

// What a player needs before it becomes ready: a quiet console and the slot's upgrade levels.
struct PlayerWorldBefore {
    LogCapture log;
    UpgradeLevels upgrades;
};

// A finger world whose player reads its upgrades from `upgrades` and whose signals `trace` records.
struct PlayerWorld : PlayerWorldBefore, FingerWorld {
    using Lines = std::vector<std::string>;
    PlayerTrace trace{*player};
};
