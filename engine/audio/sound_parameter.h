#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/scene/resource.h"

namespace eng {

/// A reference to a game parameter by name, as scenes hold it.
class SoundParameter : public ResourceClones<SoundParameter> {
public:
    SoundParameter() = default;
    /// A reference to the game parameter `parameter_name`.
    explicit SoundParameter(std::string_view parameter_name);

    /// The parameter's name.
    std::string name;
    /// The identifier of the name.
    SoundId id = 0;

    /// Sets the parameter on a registered game object, or globally when `game_object` is null.
    void set_value(Object* game_object, double value) const;
    /// The parameter's value on the game object (its own, else the global one, else 0).
    double get_value(const Object* game_object) const;
};

}  // namespace eng
