#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/scene/resource.h"

namespace eng {

/// A reference to one value of a switch group, as scenes hold it.
class SoundSwitch : public ResourceClones<SoundSwitch> {
public:
    SoundSwitch() = default;
    /// A reference to the value `value_name` of the group `group_name`.
    SoundSwitch(std::string_view group_name, std::string_view value_name);

    /// The switch group's name.
    std::string group_name;
    /// The identifier of the group's name.
    SoundId group_id = 0;
    /// The value's name.
    std::string value_name;
    /// The identifier of the value's name.
    SoundId value_id = 0;

    /// Sets the group to this value on a registered game object.
    void set_value(Object* game_object) const;
};

}  // namespace eng
