#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/method_tweener.h"
#include "engine/anim/tween.h"
#include "engine/core/property.h"
#include "engine/math/vector2.h"
#include "engine/render/image.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/node_3d.h"

/// Trembles 3-D vector properties (its own position by default, and those of other nodes) by reading a
/// grey noise picture along three random directions, one for each axis.
class Node3DShaker : public eng::Clones<Node3DShaker, eng::Node3D> {
public:
    /// A shaken property.
    using VectorProperty = eng::Property<eng::Node3D, eng::Vector3>;

    bool stop_shake_on_ready = false;               ///< set the ratio to 0 when ready
    std::shared_ptr<eng::Texture2D> noise_texture;  ///< grey noise read through its red channel (required)
    VectorProperty property_vector3 = eng::prop::position;  ///< the property that is shaken
    std::vector<VectorProperty> extra_properties;           ///< further properties shaken alike
    float shake_amplitude_ratio = 1.0f;                     ///< multiplier of the shake, 0 to 1 as a rule
    float shake_amplitude = 0.5f;                       ///< shake distance in world units before the ratio
    float shake_frequency = 1.0f;                       ///< pixels travelled over the picture per millisecond
    bool shake_x = true;                                ///< whether x shakes
    bool shake_y = true;                                ///< whether y shakes
    bool shake_z = true;                                ///< whether z shakes
    bool dont_shake_itself = false;                     ///< shake only the extra shakers
    std::vector<eng::Weak<eng::Node3D>> extra_shakers;  ///< other nodes shaken with the same settings
    double shake_difference_frequency = 0.2;            ///< seconds between successive extra shakers

    eng::Vector2 x_dir;  ///< direction read for z (drawn when ready)
    eng::Vector2 y_dir;  ///< direction read for y (drawn when ready)
    eng::Vector2 z_dir;  ///< direction read for x (drawn when ready)
    /// The noise picture, read when ready and again whenever the texture changes.
    std::shared_ptr<const eng::Image> noise_image;

    /// Shakes `property_vec3` of `shaked`, `offset` seconds ahead of the node's own pattern.
    void shake(const VectorProperty& property_vec3, eng::Node3D& shaked, double offset);
    /// Stops shaking: the ratio becomes 0.
    void stop_shake() { shake_amplitude_ratio = 0.0f; }
    /// Appends a step that brings the ratio from its present value to `final_value`.
    eng::MethodTweener<float>& shake_tweener_in(eng::Tween& tween, double duration_in,
                                                float final_value = 1.0f);
    /// Appends a step that brings the ratio from `initial_value` (the present ratio when negative) to 0.
    eng::MethodTweener<float>& shake_tweener_out(eng::Tween& tween, double duration_out,
                                                 float initial_value = -1.0f);
    /// Sets `shake_amplitude_ratio`.
    void set_shake_amplitude_ratio(float ratio) { shake_amplitude_ratio = ratio; }
    /// Sets `shake_amplitude`.
    void set_shake_amplitude(float amplitude) { shake_amplitude = amplitude; }
    /// Sets `shake_frequency`.
    void set_shake_frequency(float frequency) { shake_frequency = frequency; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void read_image();
    float read_axis(eng::Vector2 direction, double t) const;

    std::uint64_t _image_version = 0;
};

namespace prop {
/// The node shaker's amplitude ratio, for tweens.
inline constexpr eng::Property<Node3DShaker, float> shake_amplitude_ratio{
    [](const Node3DShaker& s) { return s.shake_amplitude_ratio; },
    [](Node3DShaker& s, const float& v) { s.set_shake_amplitude_ratio(v); }, "shake_amplitude_ratio"};
/// The node shaker's distance before the ratio.
inline constexpr eng::Property<Node3DShaker, float> shake_amplitude{
    [](const Node3DShaker& s) { return s.shake_amplitude; },
    [](Node3DShaker& s, const float& v) { s.set_shake_amplitude(v); }, "shake_amplitude"};
}  // namespace prop

/// The node shaker's fields that scenes set and tween by name.
inline const eng::PropertyNames<prop::shake_amplitude_ratio, prop::shake_amplitude>
    node_3d_shaker_property_names;
