#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

namespace eng {

/// Named animations of pictures for animated sprites: each a list of frames (a texture and a relative
/// duration), a speed in frames per second and a loop flag. It starts with one empty animation, "default".
class SpriteFrames : public ResourceClones<SpriteFrames> {
public:
    /// Frames with the empty animation "default".
    SpriteFrames();

    /// Adds an empty animation (5 frames per second, looping); an existing name is an error.
    void add_animation(std::string name);
    /// Removes an animation.
    void remove_animation(std::string_view name);
    /// Whether an animation is called `name`.
    bool has_animation(std::string_view name) const { return _animations.find(name) != _animations.end(); }
    /// The names of the animations, sorted.
    std::vector<std::string> get_animation_names() const;

    /// Appends a frame showing `texture` for `duration` frame lengths (positive), or inserts it at `at`.
    void add_frame(std::string_view animation, std::shared_ptr<Texture2D> texture, double duration = 1.0,
                   int at = -1);
    /// Number of frames (0 for an unknown animation).
    int get_frame_count(std::string_view animation) const;
    /// The texture of a frame, or null.
    std::shared_ptr<Texture2D> get_frame_texture(std::string_view animation, int frame) const;
    /// The relative duration of a frame (1 when unknown).
    double get_frame_duration(std::string_view animation, int frame) const;
    /// Frames per second.
    double get_animation_speed(std::string_view animation) const;
    /// Sets the frames per second (not negative).
    void set_animation_speed(std::string_view animation, double fps);
    /// Whether the animation starts over after its last frame.
    bool get_animation_loop(std::string_view animation) const;
    /// Makes the animation start over after its last frame or not.
    void set_animation_loop(std::string_view animation, bool loop);

private:
    struct Frame {
        std::shared_ptr<Texture2D> texture;
        double duration;
    };
    struct Anim {
        std::vector<Frame> frames;
        double fps = 5;
        bool loop = true;
    };

    const Anim* find(std::string_view name) const;
    Anim* find_or_report(std::string_view name);

    std::map<std::string, Anim, std::less<>> _animations;
};

}  // namespace eng
