/*
 * Turns a set of feature switches into the GLSL text of the mesh shaders and into a number that
 * names that set. The set is normalized, written out as #define lines and put in front of one
 * fixed vertex or fragment text, whose #if blocks then keep just the chosen code. The key packs
 * the same normalized set into bits, so a caller can look up a built program by it. Because the
 * sources and the key go through the same normalization, sets that differ in irrelevant switches
 * give equal text and an equal key. Both stages of a program must come from the same features,
 * since the varyings one writes and the other reads are declared under the same switches.
 */
#include "engine/render/gl_mesh_shader.h"

#include "engine/core/str.h"

namespace eng {

namespace {

// Both shaders stay inside what GLSL ES 3.00 accepts as well as GLSL 3.30 core.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_flat;
uniform mat4 u_view;
uniform mat4 u_projection;
#if UV
uniform vec3 u_uv_scale;
uniform vec3 u_uv_offset;
out vec2 v_uv;
#endif
#if WORLD
out vec3 v_world;
#endif
#if LIT
out vec3 v_normal;
#endif
out vec4 v_color;
#if FLAT_COLOR
out vec4 v_flat;
#endif
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
#if BILLBOARD == 0
    vec4 world = model * vec4(a_position, 1.0);
#if LIT && KEEPS_ANGLES
    // A rotation times one scale turns normals as it turns positions; the fragment normalizes them.
    v_normal = mat3(model) * a_normal;
#elif LIT
    v_normal = transpose(inverse(mat3(model))) * a_normal;
#endif
#else
    vec3 cam_back = vec3(u_view[0][2], u_view[1][2], u_view[2][2]);
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
#if BILLBOARD == 2
    vec3 up = model[1].xyz;
    vec3 right = normalize(cross(normalize(up), cam_back));
    vec3 back = cross(right, normalize(up));
    vec4 world = vec4(model[3].xyz + right * a_position.x * scale.x + up * a_position.y
                      + back * a_position.z * scale.z, 1.0);
#else
    vec3 cam_right = vec3(u_view[0][0], u_view[1][0], u_view[2][0]);
    vec3 cam_up = vec3(u_view[0][1], u_view[1][1], u_view[2][1]);
    vec3 back = cam_back;
    vec4 world = vec4(model[3].xyz + cam_right * a_position.x * scale.x + cam_up * a_position.y * scale.y
                      + cam_back * a_position.z * scale.z, 1.0);
#endif
#if LIT
    v_normal = back;
#endif
#endif
#if WORLD
    v_world = world.xyz;
#endif
#if UV
    v_uv = a_uv * u_uv_scale.xy + u_uv_offset.xy;
#endif
#if VERTEX_COLOR
    v_color = i_color * a_color;
#else
    v_color = i_color;
#endif
#if FLAT_COLOR
    v_flat = i_flat;
#endif
    gl_Position = u_projection * u_view * world;
}
)";

// The order of the steps matters here: cut-off, the flat colour's early exit, light, emission,
// fog, exposure, glow, tone mapping, grading. Glow is taken after exposure but before tone
// mapping, while values above 1 still exist to pass the threshold. With intensity 0.8, threshold 1
// and bloom 0.1, a channel at 1.5 glows by 0.8 * (0.5 + 0.1 * 1.5) = 0.52. That amount is added at
// once when GLOW is 1 and goes to the second output when it is 2.
constexpr const char* kMeshFragment = R"(
#if UV
in vec2 v_uv;
#endif
#if WORLD
in vec3 v_world;
#endif
#if LIT
in vec3 v_normal;
#endif
in vec4 v_color;
#if FLAT_COLOR
in vec4 v_flat;
#endif
layout(location = 0) out vec4 frag_color;
#if GLOW == 2
layout(location = 1) out vec4 glow_color;  // what spreads in the blurred glow pass
#endif
uniform vec4 u_albedo;
uniform vec3 u_emission;
uniform float u_cut_off;
uniform sampler2D u_texture;
uniform sampler2D u_detail;
uniform vec3 u_ambient;
uniform int u_light_count;
uniform vec4 u_light_color[32];   // rgb: colour times energy; a: 1 directional, 0 omni
uniform vec4 u_light_vector[32];  // xyz: direction (directional) or position (omni); w: range
uniform float u_light_attenuation[32];
uniform int u_shadow_light;       // the light the shadow map darkens
uniform mat4 u_shadow_matrix;     // world to shadow map coordinates, all three in 0..1
uniform float u_shadow_bias;      // how far off the surface, along its normal, the map is read
uniform vec4 u_shadow_reach;      // xyz: the camera's forward axis; w: how far in front of it shadows show
uniform highp sampler2DShadow u_shadow_map;
uniform vec3 u_camera_position;
uniform float u_fog_density;
uniform vec3 u_fog_color;
uniform float u_exposure;
uniform float u_white;
uniform vec3 u_glow;      // intensity, threshold, bloom
uniform vec3 u_adjust;    // brightness, contrast, saturation
#if SHADOW
// How much of the shadowed light reaches here: one filtered lookup of compared depths, a soft edge a
// texel wide.
float lit_fraction(vec3 n) {
    if (dot(v_world - u_camera_position, u_shadow_reach.xyz) > u_shadow_reach.w) return 1.0;
    vec4 p = u_shadow_matrix * vec4(v_world + n * u_shadow_bias, 1.0);
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(u_shadow_map, p.xyz);
}
#endif
vec3 tonemap(vec3 c) {
#if TONEMAPPER == 1
    return c * (1.0 + c / (u_white * u_white)) / (1.0 + c);
#elif TONEMAPPER == 2
    vec3 x = max(vec3(0.0), c - 0.004);
    return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
#elif TONEMAPPER == 3
    return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
#else
    return c;
#endif
}
void main() {
    vec4 color = u_albedo * v_color;
#if ALBEDO_TEXTURE
    color *= texture(u_texture, v_uv);
#endif
#if DETAIL_TEXTURE
    color *= texture(u_detail, v_uv);
#endif
#if CUT_OFF
    if (color.a < u_cut_off) discard;
#endif
#if FLAT_COLOR
    // A flat colour (high contrast) shows as picked: no light, fog or grading touches it.
    if (v_flat.a > 0.5) {
        frag_color = vec4(v_flat.rgb, color.a);
#if GLOW == 2
        glow_color = vec4(0.0, 0.0, 0.0, color.a);
#endif
        return;
    }
#endif
    vec3 rgb = color.rgb;
#if LIT
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = u_ambient;
#if SHADOW
    float lit = lit_fraction(n);
#endif
    // The view's lights come directional first.
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        float facing = max(dot(n, -u_light_vector[i].xyz), 0.0);
#if SHADOW
        if (i == u_shadow_light) facing *= lit;
#endif
        light += u_light_color[i].rgb * facing;
    }
#if OMNI_LIGHTS
    for (int i = DIRECTIONAL_LIGHTS; i < u_light_count; ++i) {
        vec3 to_light = u_light_vector[i].xyz - v_world;
        float dist = length(to_light);
        float fade = pow(max(1.0 - dist / u_light_vector[i].w, 0.0), u_light_attenuation[i]);
        light += u_light_color[i].rgb * max(dot(n, to_light / max(dist, 1e-4)), 0.0) * fade;
    }
#endif
    rgb *= light;
#endif
    rgb += u_emission;
#if FOG
    float f = 1.0 - exp(-u_fog_density * length(v_world - u_camera_position));
    rgb = mix(rgb, u_fog_color, f);
#endif
    rgb *= u_exposure;
#if GLOW
    vec3 glow = u_glow.x * (max(rgb - u_glow.y, vec3(0.0)) + u_glow.z * rgb);
#if GLOW == 2
    glow_color = vec4(glow, color.a);
#else
    rgb += glow;
#endif
#endif
    rgb = tonemap(rgb);
#if ADJUST
    rgb *= u_adjust.x;
    rgb = mix(vec3(0.5), rgb, u_adjust.y);
    rgb = mix(vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), rgb, u_adjust.z);
#endif
    frag_color = vec4(clamp(rgb, 0.0, 1.0), color.a);
}
)";

// The switches both shaders read, as preprocessor lines.
std::string defines(const MeshShaderFeatures& f) {
    // Texture coordinates are passed on only if some texture is read. A cut-off alone does not
    // need them, as it then tests the alpha of the albedo and the vertex colour.
    const bool uv = f.albedo_texture || f.detail_texture;
    // Fog distance, the shadow lookup and the vector to an omni light each use v_world. A new
    // feature that reads it must be added here, or the fragment shader will name a varying that
    // was not declared.
    const bool world = f.fog || f.shadow || f.omni_lights;
    // Every switch is defined even when it is 0, because GLSL ES rejects an undefined name in an
    // #if. The int casts hand the bools and the std::uint8_t fields to str as plain integers, not
    // as a bool or character type.
    return str("#define BILLBOARD ", int(f.billboard), "\n#define VERTEX_COLOR ", int(f.vertex_color),
               "\n#define ALBEDO_TEXTURE ", int(f.albedo_texture), "\n#define DETAIL_TEXTURE ",
               int(f.detail_texture), "\n#define UV ", int(uv), "\n#define CUT_OFF ", int(f.cut_off),
               "\n#define FLAT_COLOR ", int(f.flat_color), "\n#define LIT ", int(f.lit),
               "\n#define KEEPS_ANGLES ", int(f.keeps_angles), "\n#define DIRECTIONAL_LIGHTS ",
               int(f.directional_lights), "\n#define OMNI_LIGHTS ", int(f.omni_lights), "\n#define SHADOW ",
               int(f.shadow), "\n#define WORLD ", int(world), "\n#define FOG ", int(f.fog),
               "\n#define TONEMAPPER ", int(f.tonemapper), "\n#define GLOW ", int(f.glow),
               "\n#define ADJUST ", int(f.adjust), "\n");
}

}  // namespace

// Works on a copy, so the caller's set stays as it was, and running it twice changes nothing more.
// An unlit set with two directional lights and a shadow comes out with 0 lights and no shadow,
// equal to an unlit set that never had any.
MeshShaderFeatures MeshShaderFeatures::normalized() const {
    MeshShaderFeatures f = *this;
    // Clearing these also affects WORLD in defines(): an unlit surface without fog then carries no
    // world position, even in a view full of omni lights.
    if (!f.lit) {
        f.directional_lights = 0;
        f.omni_lights = false;
        f.shadow = false;
    }
    // Billboards take their normals from the camera, not from the model matrix.
    if (!f.lit || f.billboard != 0) f.keeps_angles = false;
    return f;
}

// Shifts the fields in one after the other. Those after billboard take 21 bits together, which
// leaves the eight bits of billboard room at the top of the 32. A new switch that changes the
// shader text must be added here too, or two different programs would share one key.
std::uint32_t MeshShaderFeatures::key() const {
    const MeshShaderFeatures f = normalized();
    std::uint32_t k = f.billboard;
    // The value is not masked, so it must be below 2 to the power of bits. A larger one would run
    // into the bits of the field added before it.
    const auto add = [&](std::uint32_t value, int bits) { k = (k << bits) | value; };
    add(f.vertex_color, 1);
    add(f.albedo_texture, 1);
    add(f.detail_texture, 1);
    add(f.cut_off, 1);
    add(f.flat_color, 1);
    add(f.lit, 1);
    add(f.keeps_angles, 1);
    // Six bits count up to 63. Five would stop at 31, one short of the 32 entries in the fragment
    // shader's light arrays.
    add(f.directional_lights, 6);
    add(f.omni_lights, 1);
    add(f.shadow, 1);
    add(f.fog, 1);
    // Two bits cover 0 to 3, the four branches of tonemap() in the fragment shader. Glow below
    // uses 0 to 2.
    add(f.tonemapper, 2);
    add(f.glow, 2);
    add(f.adjust, 1);
    return k;
}

// The defines go first because the #if lines in the body read them. The features may be passed raw
// or normalized; the text is the same.
std::string mesh_vertex_source(const MeshShaderFeatures& features) {
    return defines(features.normalized()) + kMeshVertex;
}

std::string mesh_fragment_source(const MeshShaderFeatures& features) {
    return defines(features.normalized()) + kMeshFragment;
}

}  // namespace eng
