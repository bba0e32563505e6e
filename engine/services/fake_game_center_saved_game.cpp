/*
 * Answers a load through the service given at construction, and does nothing once that service is
 * gone.
 */
#include "engine/services/fake_game_center_saved_game.h"

#include "engine/services/fake_game_center.h"

namespace eng {

void FakeGameCenterSavedGame::load_data() {
    if (FakeGameCenter* service = _service.get()) {
        service->calls.push_back("load_data " + name);
        service->send(Dictionary{{"type", "saved_game_loaded"}, {"name", name}, {"data", data}});
    }
}

}  // namespace eng
