#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "game/systems/level/level.h"

/// A scene that shows the level runner at work with its live debug texts: as a top level it lights three
/// beacons in a sequence played twice, waits side by side for a click (finger 0) or 5 s, branches on which
/// came first, and then plays a two-entry level set (a cube that sweeps across, a cube that pulses three
/// times). The developer shortcuts are on: F finishes the level. A counter shows how often
/// `level_finished` came.
class LevelRunnerScene : public eng::Clones<LevelRunnerScene, Level> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/level_runner";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    /// Emitted when finger 0 touches the screen.
    eng::Signal<> clicked;

    /// Whether a click ended the wait.
    bool was_clicked() const { return _clicked; }
    /// How often `level_finished` came.
    int get_finished_count() const { return _finished_count; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> play_next_frame();
    void light_beacon(int index);
    void paint_beacons(eng::Color color);

    bool _clicked = false;
    int _finished_count = 0;
    eng::Weak<eng::Label> _debug_texts;
    eng::Weak<eng::Label> _counter;
};
