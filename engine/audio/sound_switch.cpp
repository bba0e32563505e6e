/*
 * Hashes a group name and a value name at construction and hands only the two ids to the
 * SoundEngine singleton when set.
 */
#include "engine/audio/sound_switch.h"

#include "engine/audio/sound_engine.h"
#include "engine/core/random.h"

namespace eng {

SoundSwitch::SoundSwitch(std::string_view group, std::string_view value)
    : group_name(group), group_id(fnv1_32_lower(group)), value_name(value), value_id(fnv1_32_lower(value)) {}

void SoundSwitch::set_value(Object* game_object) const {
    SoundEngine::get().set_switch(group_id, value_id, game_object);
}

}  // namespace eng
