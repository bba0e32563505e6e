#pragma once

namespace eng {

/// How much the renderer draws: the engine's side of the game's graphics settings, which sets it on the
/// render service (RenderService::set_quality).
struct RenderQuality {
    /// The most lights the shaders take in one view.
    static constexpr int MAX_LIGHTS = 32;

    bool shadows = true;            ///< Whether directional lights that cast shadows get a shadow map.
    int shadow_size = 2048;         ///< Side of the shadow map in texels.
    float shadow_distance = 60.0f;  ///< How far from the camera shadows are drawn, in world units.
    int max_lights = MAX_LIGHTS;    ///< The most lights a view uses: directional ones, then the nearest.
    bool glow_blur = true;          ///< Glow spreads as a blurred pass (off: each pixel brightens alone).
    /// How many pixels a coarser copy of a round mesh may stray from its shape, drawn where the mesh shows
    /// small; 0 draws every mesh at full detail.
    float detail_threshold = 1.0f;

    bool operator==(const RenderQuality&) const = default;
};

}  // namespace eng
