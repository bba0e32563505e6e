#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace eng {

/// One saved game as Game Center lists it.
class GameCenterSavedGame : public Object {
public:
    std::string name;                    ///< The name it was saved under.
    std::string device_name;             ///< The device that wrote it.
    std::int64_t modification_date = 0;  ///< Whole seconds since the Unix epoch.

    /// Asks for its bytes; answered by a "saved_game_loaded" event with "name" and "data".
    virtual void load_data() = 0;
    /// Whether this device wrote it.
    virtual bool is_current_device() const = 0;
};

}  // namespace eng
