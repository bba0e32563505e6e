#pragma once

#include <string>

#include "engine/services/game_center_saved_game.h"

namespace eng {

class FakeGameCenter;

/// A saved game of `FakeGameCenter`, holding its bytes.
class FakeGameCenterSavedGame : public GameCenterSavedGame {
public:
    /// A saved game of `service`.
    explicit FakeGameCenterSavedGame(FakeGameCenter& service) : _service(&service) {}

    /// The saved bytes.
    std::string data;
    /// Whether this device wrote it.
    bool current_device = true;

    // See GameCenterSavedGame::load_data
    void load_data() override;
    // See GameCenterSavedGame::is_current_device
    bool is_current_device() const override { return current_device; }

private:
    Weak<FakeGameCenter> _service;
};

}  // namespace eng
