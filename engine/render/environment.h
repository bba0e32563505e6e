#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/resource.h"

namespace eng {

/// How a world looks around and between its objects: background, ambient light, fog, tone mapping, glow and
/// colour adjustments. Set on a WorldEnvironment node (the world's) or on a camera (its own).
class Environment : public ResourceClones<Environment> {
public:
    /// What fills the background.
    enum class BackgroundMode : std::uint8_t {
        ClearColor,  ///< the viewport's clear colour
        Color,       ///< `background_color`
    };
    /// How bright values are brought into the displayable range.
    enum class ToneMapper : std::uint8_t { Linear, Reinhardt, Filmic, Aces };

    /// The `background_mode` setting.
    BackgroundMode get_background_mode() const { return _background_mode; }
    /// Sets `background_mode`.
    void set_background_mode(BackgroundMode mode) { _background_mode = mode; }
    /// The `background_color` setting.
    eng::Color get_background_color() const { return _background; }
    /// Sets `background_color`.
    void set_background_color(eng::Color color) { _background = color; }

    /// Light that reaches every surface from all sides.
    eng::Color get_ambient_light_color() const { return _ambient; }
    /// Sets `ambient_light_color`.
    void set_ambient_light_color(eng::Color color) { _ambient = color; }
    /// The `ambient_light_energy` setting.
    float get_ambient_light_energy() const { return _ambient_energy; }
    /// Sets `ambient_light_energy`.
    void set_ambient_light_energy(float energy) { _ambient_energy = energy; }

    /// Exponential distance fog toward `fog_light_color`.
    bool is_fog_enabled() const { return _fog; }
    /// Sets `fog_enabled`.
    void set_fog_enabled(bool enabled) { _fog = enabled; }
    /// The `fog_density` setting.
    float get_fog_density() const { return _fog_density; }
    /// Sets `fog_density`.
    void set_fog_density(float density) { _fog_density = density; }
    /// The `fog_light_color` setting.
    eng::Color get_fog_light_color() const { return _fog_color; }
    /// Sets `fog_light_color`.
    void set_fog_light_color(eng::Color color) { _fog_color = color; }
    /// The `fog_light_energy` setting.
    float get_fog_light_energy() const { return _fog_energy; }
    /// Sets `fog_light_energy`.
    void set_fog_light_energy(float energy) { _fog_energy = energy; }

    /// The `tonemapper` setting.
    ToneMapper get_tonemapper() const { return _tonemapper; }
    /// Sets `tonemapper`.
    void set_tonemapper(ToneMapper mapper) { _tonemapper = mapper; }
    /// Multiplies the colours before tone mapping.
    float get_tonemap_exposure() const { return _exposure; }
    /// Sets `tonemap_exposure`.
    void set_tonemap_exposure(float exposure) { _exposure = exposure; }
    /// The value that maps to white (not used by the linear mapper).
    float get_tonemap_white() const { return _white; }
    /// Sets `tonemap_white`.
    void set_tonemap_white(float white) { _white = white; }

    /// Glow: what shines above the threshold spills over as extra brightness.
    bool is_glow_enabled() const { return _glow; }
    /// Sets `glow_enabled`.
    void set_glow_enabled(bool enabled) { _glow = enabled; }
    /// The `glow_intensity` setting.
    float get_glow_intensity() const { return _glow_intensity; }
    /// Sets `glow_intensity`.
    void set_glow_intensity(float intensity) { _glow_intensity = intensity; }
    /// The `glow_hdr_threshold` setting.
    float get_glow_hdr_threshold() const { return _glow_threshold; }
    /// Sets `glow_hdr_threshold`.
    void set_glow_hdr_threshold(float threshold) { _glow_threshold = threshold; }
    /// How much of everything (not only what passes the threshold) glows, 0..1.
    float get_glow_bloom() const { return _glow_bloom; }
    /// Sets `glow_bloom`.
    void set_glow_bloom(float bloom) { _glow_bloom = bloom; }

    /// Final brightness, contrast and saturation changes (1 leaves each as it is).
    bool is_adjustment_enabled() const { return _adjust; }
    /// Sets `adjustment_enabled`.
    void set_adjustment_enabled(bool enabled) { _adjust = enabled; }
    /// The `adjustment_brightness` setting.
    float get_adjustment_brightness() const { return _brightness; }
    /// Sets `adjustment_brightness`.
    void set_adjustment_brightness(float brightness) { _brightness = brightness; }
    /// The `adjustment_contrast` setting.
    float get_adjustment_contrast() const { return _contrast; }
    /// Sets `adjustment_contrast`.
    void set_adjustment_contrast(float contrast) { _contrast = contrast; }
    /// The `adjustment_saturation` setting.
    float get_adjustment_saturation() const { return _saturation; }
    /// Sets `adjustment_saturation`.
    void set_adjustment_saturation(float saturation) { _saturation = saturation; }

private:
    BackgroundMode _background_mode = BackgroundMode::ClearColor;
    eng::Color _background = eng::Color::BLACK;
    eng::Color _ambient = eng::Color::BLACK;
    float _ambient_energy = 1.0f;
    bool _fog = false;
    float _fog_density = 0.01f;
    eng::Color _fog_color{0.518f, 0.553f, 0.608f, 1.0f};
    float _fog_energy = 1.0f;
    ToneMapper _tonemapper = ToneMapper::Linear;
    float _exposure = 1.0f;
    float _white = 1.0f;
    bool _glow = false;
    float _glow_intensity = 0.8f;
    float _glow_threshold = 1.0f;
    float _glow_bloom = 0.0f;
    bool _adjust = false;
    float _brightness = 1.0f;
    float _contrast = 1.0f;
    float _saturation = 1.0f;
};

}  // namespace eng
