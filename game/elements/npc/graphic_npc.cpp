/*
 * Maps what a character is doing to a named sprite animation and keeps the shadow and the
 * high-contrast group in step with it. set_animation_npc looks up the name and goes through
 * play_animation, which decides on the shadow by name, so playing by name directly handles the
 * shadow as well. The second half draws the carrier's frames from a small table of poses and
 * registers them under a resource path.
 */
#include "game/elements/npc/graphic_npc.h"

#include <array>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"

const std::string& Graphic_NPC::get_animation_name(NPCAnimation animation) const {
    switch (animation) {
        case NPCAnimation::Idle:
            return anim_idle;
        case NPCAnimation::Hit:
            return anim_hit;
        case NPCAnimation::Press_Idle:
            return anim_press_idle;
        case NPCAnimation::Press_Walk:
            return anim_press_walk;
        case NPCAnimation::Talk:
            return anim_talk;
        case NPCAnimation::Walk:
            // Walk leaves the switch for the return below, which also catches a value outside the
            // enum.
            break;
    }
    return anim_walk;
}

void Graphic_NPC::_ready() {
    // These are copies: a name changed after this point alters what plays, but not which names
    // hide the shadow.
    _shadowless[0] = anim_press_idle;
    _shadowless[1] = anim_press_walk;
    _shadowless[2] = anim_hit;
}

void Graphic_NPC::set_animation_npc(NPCAnimation animation) {
    // Only Hit changes the group, and no other animation here changes it back.
    if (animation == NPCAnimation::Hit)
        if (eng::AccessibilityHighContrastObject* contrast = get_high_contrast_sprite())
            contrast->change_group(high_contrast_dead);
    play_animation(get_animation_name(animation));
}

void Graphic_NPC::play_animation(std::string_view name) {
    play(name);
    if (auto* shadow = dynamic_cast<eng::Node3D*>(get_node_or_null("Shadow"))) {
        bool shown = true;
        for (const std::string& shadowless : _shadowless) shown = shown && name != shadowless;
        shadow->set_visible(shown);
    }
}

GraphicNPC_RegularRandomizer* Graphic_NPC::get_randomizer() const {
    return dynamic_cast<GraphicNPC_RegularRandomizer*>(get_node_or_null("RandomizeSpriteFrames"));
}

eng::AccessibilityHighContrastObject* Graphic_NPC::get_high_contrast_sprite() const {
    return dynamic_cast<eng::AccessibilityHighContrastObject*>(
        get_node_or_null("NPC_HighContrastSprite/NPC_HighContrastSprite"));
}

namespace {

constexpr int WIDTH = 24;
constexpr int HEIGHT = 32;

// One pose of the carrier: a head, a body, both arms raised to hold the box, and legs apart by `stride`
// (negative: the other leg forward); `squash` lowers the whole figure a little, as when pressed or hit.
std::shared_ptr<eng::Texture2D> carrier_pose(int stride, int squash, eng::Color body) {
    auto image = eng::Image::create(WIDTH, HEIGHT);
    const eng::Color skin = KV7Colors::MAGENTA_VERY_BRIGHT;
    const eng::Color legs = KV7Colors::GREY_DARK;
    // Rows count from the top; the feet stand on the bottom row.
    const int top = 2 + squash;
    image->fill_rect(eng::Rect2i(8, top + 4, 8, 6), skin);     // head
    image->fill_rect(eng::Rect2i(7, top + 10, 10, 11), body);  // body
    image->fill_rect(eng::Rect2i(4, top, 3, 14), skin);        // left arm, raised
    image->fill_rect(eng::Rect2i(17, top, 3, 14), skin);       // right arm, raised
    const int leg_top = top + 21;
    // Squash shortens the legs and leaves the feet in place: at 0 the legs start at row 23 and are
    // 9 rows long, at 2 they start at row 25 and are 7 long.
    const int leg_length = HEIGHT - leg_top;
    // A stride of 2 puts the legs at columns 6 and 15; a stride of -2 puts them at 10 and 11,
    // where the 3 pixel wide legs overlap.
    image->fill_rect(eng::Rect2i(8 - stride, leg_top, 3, leg_length), legs);
    image->fill_rect(eng::Rect2i(13 + stride, leg_top, 3, leg_length), legs);
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::Resource> carrier_frames() {
    auto frames = std::make_shared<eng::SpriteFrames>();
    struct Anim {
        const char* name;
        std::array<int, 2> strides;
        int squash;
        eng::Color body;
        double fps;
    };
    const Anim anims[] = {
        {"idle", {0, 0}, 0, KV7Colors::GREENISH_BLUE, 2},
        {"walk", {-2, 2}, 0, KV7Colors::GREENISH_BLUE, 6},
        {"talk", {0, 0}, 1, KV7Colors::GREENISH_BLUE, 4},
        {"hit", {1, -1}, 2, KV7Colors::RED_LIGHT, 8},
        {"press_idle", {0, 0}, 2, KV7Colors::GREENISH_BLUE_MEDIUM, 2},
        {"press_walk", {-1, 1}, 2, KV7Colors::GREENISH_BLUE_MEDIUM, 4},
    };
    frames->remove_animation("default");
    for (const Anim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, true);
        frames->add_frame(anim.name, carrier_pose(anim.strides[0], 0, anim.body));
        // Only the second frame is squashed, so talk, hit and the press animations bob between the
        // upright and the lowered figure.
        frames->add_frame(anim.name, carrier_pose(anim.strides[1], anim.squash, anim.body));
    }
    return frames;
}

// The function is handed over, not its result; the path is what other code names to get these
// frames.
const eng::ResourceRegistration carrier_frames_registration{Graphic_NPC::CARRIER_FRAMES_PATH, carrier_frames};

}  // namespace
