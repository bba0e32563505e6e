/*
 * Keeps animations in a map keyed by name and edits or reads their frames, speed and loop flag.
 * Changes to a missing animation report an error and do nothing, while reads quietly return a
 * fallback, so callers may query names that don't exist.
 */
#include "engine/render/sprite_frames.h"

#include <cassert>

#include "engine/core/log.h"

namespace eng {

// The "default" entry has no special protection: remove_animation erases it like any other.
SpriteFrames::SpriteFrames() {
    _animations.emplace("default", Anim{});
}

void SpriteFrames::add_animation(std::string name) {
    // Checked first because emplace on a map leaves an existing entry untouched without a message;
    // name is also still needed here, before it is moved below.
    if (has_animation(name)) {
        push_error(str("SpriteFrames: an animation '", name, "' exists already."));
        return;
    }
    _animations.emplace(std::move(name), Anim{});
}

void SpriteFrames::remove_animation(std::string_view name) {
    auto it = _animations.find(name);
    if (it == _animations.end()) {
        push_error(str("SpriteFrames: no animation '", name, "' to remove."));
        return;
    }
    _animations.erase(it);
}

std::vector<std::string> SpriteFrames::get_animation_names() const {
    std::vector<std::string> names;
    for (const auto& [name, anim] : _animations) names.push_back(name);
    return names;
}

// The pointer leads into the map's node, so it survives adding or removing other animations but
// dangles once this one is erased.
const SpriteFrames::Anim* SpriteFrames::find(std::string_view name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : &it->second;
}

SpriteFrames::Anim* SpriteFrames::find_or_report(std::string_view name) {
    auto it = _animations.find(name);
    if (it != _animations.end()) return &it->second;
    push_error(str("SpriteFrames: no animation '", name, "'."));
    return nullptr;
}

void SpriteFrames::add_frame(std::string_view animation, std::shared_ptr<Texture2D> texture, double duration,
                             int at) {
    assert(duration > 0 && "a frame must last");
    Anim* anim = find_or_report(animation);
    if (!anim) return;
    const auto count = static_cast<int>(anim->frames.size());
    // With three frames, at = 1 inserts before the second one, while -1, 3 or 7 all append. An
    // out-of-range position is thus no error.
    const int index = at < 0 || at > count ? count : at;
    anim->frames.insert(anim->frames.begin() + index, Frame{std::move(texture), duration});
}

int SpriteFrames::get_frame_count(std::string_view animation) const {
    const Anim* anim = find(animation);
    return anim ? static_cast<int>(anim->frames.size()) : 0;
}

std::shared_ptr<Texture2D> SpriteFrames::get_frame_texture(std::string_view animation, int frame) const {
    const Anim* anim = find(animation);
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!anim || frame < 0 || frame >= static_cast<int>(anim->frames.size())) return nullptr;
    return anim->frames[static_cast<std::size_t>(frame)].texture;
}

double SpriteFrames::get_frame_duration(std::string_view animation, int frame) const {
    const Anim* anim = find(animation);
    // An unknown frame counts as one plain frame length rather than zero.
    if (!anim || frame < 0 || frame >= static_cast<int>(anim->frames.size())) return 1.0;
    return anim->frames[static_cast<std::size_t>(frame)].duration;
}

double SpriteFrames::get_animation_speed(std::string_view animation) const {
    const Anim* anim = find(animation);
    return anim ? anim->fps : 0.0;
}

void SpriteFrames::set_animation_speed(std::string_view animation, double fps) {
    // Zero is accepted; the assert stops only negative speeds, and only in builds that keep
    // asserts.
    assert(fps >= 0 && "frames per second cannot be negative");
    if (Anim* anim = find_or_report(animation)) anim->fps = fps;
}

bool SpriteFrames::get_animation_loop(std::string_view animation) const {
    const Anim* anim = find(animation);
    return anim && anim->loop;
}

void SpriteFrames::set_animation_loop(std::string_view animation, bool loop) {
    if (Anim* anim = find_or_report(animation)) anim->loop = loop;
}

}  // namespace eng
