#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/coro/coro.h"

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/audio_sonvex/zk_event_3d_once.h"

/// A scene that shows the sound settings and the palette at work: the pause menu's volume section on the
/// left (its sliders log their lines and sound at most every 50 ms), the palette's named swatches on the
/// right, and buttons that start and stop a looping laser and fire three once-per-frame nodes of one event
/// together, which sound once.
class SoundPaletteScene : public eng::Clones<SoundPaletteScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/sound_palette";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    /// Starts the laser loop.
    void start_loop();
    /// Stops the laser loop.
    void stop_loop();
    /// Asks the three once-per-frame nodes to post their one event.
    void fire_three();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> open_volume_rows();

    eng::Weak<ZkEvent3DLoop> _loop;
    std::vector<eng::Weak<ZKEvent3DOncePerFrame>> _once;
    eng::Weak<eng::Label> _status;
    std::string _last_line;
    int _log_listener = 0;
};
