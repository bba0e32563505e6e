/*
 * Turns elapsed time into a walk over a noise picture and writes the pixels read as offsets into
 * vector properties. Each frame _process refreshes the picture if the texture changed, then calls
 * shake for the extra nodes and for this node, which differ only in their time offset. The offsets
 * replace the property's value, so shaken properties tremble around zero.
 */
#include "game/systems/utils/node_3d_shaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/math_funcs.h"

namespace {

eng::Vector2 random_direction() {
    const float angle = eng::randf() * eng::TAU;
    return eng::Vector2(std::cos(angle), std::sin(angle));
}

// A pixel coordinate wrapped into [0, size): the truncation of a value just below `size` can land on it.
int wrap_pixel(double coordinate, int size) {
    double wrapped = std::fmod(coordinate, double(size));
    // fmod keeps the sign: for size 64, -3.5 becomes 60.5 and so pixel 60.
    if (wrapped < 0.0) wrapped += size;
    return std::clamp(int(wrapped), 0, size - 1);
}

}  // namespace

void Node3DShaker::_ready() {
    x_dir = random_direction();
    y_dir = random_direction();
    z_dir = random_direction();
    read_image();
    if (stop_shake_on_ready) stop_shake();
}

void Node3DShaker::read_image() {
    noise_image = noise_texture ? noise_texture->get_image() : nullptr;
    _image_version = noise_texture ? noise_texture->get_version() : 0;
}

void Node3DShaker::_process(double) {
    if (noise_texture && noise_texture->get_version() != _image_version) read_image();
    if (!noise_image) return;
    for (std::size_t i = 0; i < extra_shakers.size(); ++i) {
        eng::Node3D* other = extra_shakers[i].get();
        if (!other) continue;
        // By default the first extra shaker runs 0.2 s ahead and the second 0.4 s; an empty entry
        // still uses up its place.
        const double offset = double(i + 1) * shake_difference_frequency;
        shake(property_vector3, *other, offset);
        for (const VectorProperty& extra : extra_properties) shake(extra, *other, offset);
    }
    if (dont_shake_itself) {
        // Written every frame, so this node's main property is held at zero.
        property_vector3.set(*this, eng::Vector3());
        return;
    }
    shake(property_vector3, *this, 0.0);
    for (const VectorProperty& extra : extra_properties) shake(extra, *this, 0.0);
}

float Node3DShaker::read_axis(eng::Vector2 direction, double t) const {
    const int width = noise_image->get_width();
    const int height = noise_image->get_height();
    const int x = wrap_pixel(direction.x * t, width);
    const int y = wrap_pixel(direction.y * t, height);
    // Rows follow one another at four bytes a pixel: at width 64, x 3 and y 2 give pixel 131, byte
    // 524.
    const std::uint8_t red = noise_image->get_data()[std::size_t(y * width + x) * 4];
    // Centres the value to -0.5 to 0.5, so the default amplitude of 0.5 moves an axis at most 0.25
    // either way.
    return red / 255.0f - 0.5f;
}

void Node3DShaker::shake(const VectorProperty& property_vec3, eng::Node3D& shaked, double offset) {
    const float distance = shake_amplitude * shake_amplitude_ratio;
    if (distance == 0.0f || !noise_image || noise_image->is_empty()) {
        // Writing zero brings the property back to its centre once the shake has faded, instead of
        // leaving the last offset.
        property_vec3.set(shaked, eng::Vector3());
        return;
    }
    // Kept in double, since a float would lose whole pixels as the millisecond count grows.
    const double t = (double(eng::Time::ticks_msec()) + offset * 1000.0) * shake_frequency;
    const eng::Vector3 value(shake_x ? read_axis(z_dir, t) : 0.0f, shake_y ? read_axis(y_dir, t) : 0.0f,
                             shake_z ? read_axis(x_dir, t) : 0.0f);
    property_vec3.set(shaked, value * distance);
}

eng::MethodTweener<float>& Node3DShaker::shake_tweener_in(eng::Tween& tween, double duration_in,
                                                          float final_value) {
    // The starting ratio is read now, when the step is appended, not when the tween reaches it.
    return tween.tween_method(eng::Callable(this, &Node3DShaker::set_shake_amplitude_ratio),
                              shake_amplitude_ratio, final_value, duration_in);
}

eng::MethodTweener<float>& Node3DShaker::shake_tweener_out(eng::Tween& tween, double duration_out,
                                                           float initial_value) {
    const float from = initial_value < 0.0f ? shake_amplitude_ratio : initial_value;
    return tween.tween_method(eng::Callable(this, &Node3DShaker::set_shake_amplitude_ratio), from, 0.0f,
                              duration_out);
}
