#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class LevelWave;
class Tutorial3DLabel;

class ConstantPieceCreator;

/// Keeps road of random `pieces` coming ahead of the camera for as long as it travels: a piece creator
/// under `level` that attaches the next piece whenever the road's end comes on screen, started with one
/// piece now.
ConstantPieceCreator* add_endless_road(Level& level,
                                       const std::vector<std::shared_ptr<eng::PackedScene>>& pieces);

/// Lays road of random pieces of `road` under the screen, from below it to beyond its top, when the stage
/// has none yet, and puts the stage's point at its end, where the first strip begins.
void lay_road_under_camera(Level& level, const std::vector<std::string_view>& road);

/// A stretch of road played as a sub-level: once it is ready it lays road under the screen when there is
/// none, then queues what its script gives. Its scene holds the stretch's waves (parked far away until a
/// strip lays them on the road) and its tutorial labels; the helpers here build both and the commands that
/// use them.
class RoadStretch : public eng::Clones<RoadStretch, Level> {
public:
    /// What the stretch does, in order.
    using Script = std::function<Level::CmdList(RoadStretch&)>;
    /// Something a wave holds: a scene placed at (x, z) from the wave's centre, and what to set on it.
    struct Placed {
        std::string_view scene;
        float x = 0.0f;
        float z = 0.0f;
        std::function<void(eng::Node&)> setup = {};
    };

    /// Seconds the camera takes for a unit of a strip.
    static constexpr float STRIP_SECONDS_PER_UNIT = 0.6f;

    Script script;
    /// The stage piece scenes the road is made of.
    std::vector<std::string_view> road;

    /// A row of `count` walkers of `scene` across the road at z, `spacing` apart.
    static std::vector<Placed> row(std::string_view scene, int count, float z, float spacing = 2.0f);
    /// The parts, one after another.
    static std::vector<Placed> join(std::vector<std::vector<Placed>> parts);

    /// The scene of a stretch named `name`: `build` adds its waves and labels, `script` is what it does.
    static std::shared_ptr<eng::PackedScene> scene(std::string name, std::vector<std::string_view> road,
                                                   std::function<void(RoadStretch&)> build, Script script);

    /// A wave `depth` units long across the road. Its `enemies` join the objects group `group` when it
    /// comes on screen (so the strip waits for them); its `props` stand on the road and are waited for by
    /// nobody.
    LevelWave* add_wave(const std::string& name, float depth, const std::string& group,
                        const std::vector<Placed>& enemies, const std::vector<Placed>& props = {});
    /// A hidden tutorial label showing the translation of `key`.
    Tutorial3DLabel* add_label(const std::string& name, std::string_view key);

    /// The strip of the named waves, one after another along the road, the camera sweeping over them;
    /// finished when the sweep is over and `group` is empty.
    Level::CmdRef cmd_strip(const std::string& group, const std::vector<std::string>& waves);
    /// Shows the named label `offset` from the camera's point.
    Level::CmdRef cmd_show_label(const std::string& name, eng::Vector3 offset);
    /// A file of `count` copters crossing the screen from one side, in `group`.
    Level::CmdRef cmd_copters(const std::string& group, int count, bool from_left);
    /// Waits until the objects group `group` is empty, `seconds` at most.
    Level::CmdRef cmd_wait_group(const std::string& group, double seconds);
    /// A row of altars walking in from the left, each carrying one of the `buttons` scenes, in `group`;
    /// finished when every button is taken or `seconds` have passed.
    Level::CmdRef cmd_altar_row(const std::vector<std::string_view>& buttons, const std::string& group,
                                double seconds);

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
};
