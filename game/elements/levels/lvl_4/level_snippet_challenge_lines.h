#pragma once

#include <memory>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level_snippet_node.h"

class AltarTweenable;

/// Altars carrying a button march up the screen in two waves, alternating at random between the right and
/// the left side of the road, while two lines of copters cross the screen. Each altar opens after its own
/// short delay (or never, for a delay of 0) and goes when it leaves the screen; whatever is left is blown up
/// a few seconds after the last altar was sent, which ends the command.
class Level_Snippet_ChallengeLines : public eng::Clones<Level_Snippet_ChallengeLines, Level_Snippet_Node> {
public:
    std::shared_ptr<eng::PackedScene> altar_scene;        ///< a tweenable altar
    std::shared_ptr<eng::PackedScene> button_scene;       ///< what each altar carries
    double wait_after_send_all = 4.0;                     ///< seconds before the rest is blown up
    std::vector<double> open_times{0.0};                  ///< opening delays, grown and shuffled per wave
    std::vector<float> positions_x_positive{2.0f, 4.5f};  ///< X offsets from the camera, mirrored too
    int amount_first_part = 4;
    int amount_second_part = 4;
    std::shared_ptr<eng::PackedScene> copter_ok;  ///< the copter of both lines
    std::vector<int> copters1;                    ///< slots of the first line (negative: empty)
    std::vector<int> copters2;                    ///< slots of the second line
    eng::Vector2 copters_pos1{-7.5f, 10.0f};      ///< stage grid start of the first line
    eng::Vector2 copters_pos2{0.0f, 0.0f};        ///< stage grid start of the second line
    double copter_delay = 6.0;                    ///< seconds before the first line
    double copters12_delay = 2.0;                 ///< seconds between the lines
    std::vector<float> copters_line1;             ///< legs of the first line, with turn signs
    std::vector<float> copters_line2;             ///< legs of the second line

    // See Level_Snippet_Node::_cmd
    Level::CmdRef _cmd(Level* level) override;

    /// A wave's X offsets: both offset lists shuffled, then right and left in turn, cut to `amount`.
    std::vector<float> make_pos(int amount);
    /// The altars made so far.
    const std::vector<eng::Weak<AltarTweenable>>& get_altars() const { return _altars; }

private:
    eng::Coro<> send_altars(eng::Weak<Level> level);
    eng::Coro<> send_wave(eng::Weak<Level> level, std::vector<float> positions);
    void send_altar(Level& level, float offset, double open_delay);

    std::vector<float> _positions_x_negative;
    std::vector<eng::Weak<AltarTweenable>> _altars;
};
