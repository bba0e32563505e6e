/*
 * Chooses sprite frames for the parent sprite and records which kind they belong to. make_type
 * works once and leads through pick to show, while make_custom and the make_ methods of a single
 * kind skip the once-only check and replace the look each time.
 */
#include "game/elements/npc/graphic_npc_regular_randomizer.h"

#include "engine/core/log.h"
#include "engine/render/animated_sprite_3d.h"
#include "game/elements/npc/npc_draws.h"

void GraphicNPC_RegularRandomizer::make_type(Type type) {
    _type = type;
    if (_made) return;
    switch (type) {
        case Type::None:
            // Leaves before the flag is set, so a later make_type can still make a look.
            return;
        case Type::Believer:
            make_believer();
            break;
        case Type::Magenta:
            make_follower();
            break;
        case Type::BelieverFanatic:
            make_fanatic();
            break;
    }
    _made = true;
}

void GraphicNPC_RegularRandomizer::make_custom(Type type, std::shared_ptr<eng::SpriteFrames> sprite_frames) {
    _type = type;
    show(std::move(sprite_frames));
}

void GraphicNPC_RegularRandomizer::pick(Type type,
                                        const std::vector<std::shared_ptr<eng::SpriteFrames>>& looks) {
    _type = type;
    if (looks.empty()) {
        eng::push_warning(eng::str("[NPC] ", get_path(), " has no looks of its kind: it keeps its look"));
        return;
    }
    // Three looks give the range 0 to 2; the empty list returned above, so the range is never
    // reversed.
    const auto last = static_cast<std::int64_t>(looks.size()) - 1;
    show(looks[static_cast<std::size_t>(NPCDraws::current().randi_range(0, last))]);
}

void GraphicNPC_RegularRandomizer::show(std::shared_ptr<eng::SpriteFrames> sprite_frames) {
    auto* sprite = dynamic_cast<eng::AnimatedSprite3D*>(get_parent());
    // Null frames leave the current look in place.
    if (sprite && sprite_frames) sprite->set_sprite_frames(std::move(sprite_frames));
}
