/*
 * Hashes a parameter name once, at construction, and sets or reads the parameter through the
 * SoundEngine singleton by that id; assigning `name` later does not change which parameter is
 * addressed.
 */
#include "engine/audio/sound_parameter.h"

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"

namespace eng {

SoundParameter::SoundParameter(std::string_view parameter_name)
    : name(parameter_name), id(fnv1_32_lower(parameter_name)) {}

void SoundParameter::set_value(Object* game_object, double value) const {
    SoundEngine::get().set_parameter(id, value, game_object);
}

double SoundParameter::get_value(const Object* game_object) const {
    return SoundEngine::get().get_parameter(id, game_object);
}

}  // namespace eng
