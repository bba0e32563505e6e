#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/label.h"
#include "game/systems/challenge/challenge_panel.h"

class ChallengeInfo;
class GenericAltar;

/// The panel of a won challenge: a title and the prize altars, one a prize, standing on the stage grid.
/// The altars are linked, so taking one prize closes the others; taking it hides the panel.
class ChallengePanelVictory : public eng::Clones<ChallengePanelVictory, ChallengePanel> {
public:
    /// Where the prizes stand on the stage grid, by index, when no places are given.
    static const std::vector<eng::Vector2> DEFAULT_GRID_POSITIONS;
    /// How far each altar is turned about the vertical, in degrees, by index; 0 from the fourth on.
    static const std::vector<float> DEFAULT_TURNS;

    eng::Weak<eng::Label> _title;                    ///< the victory title
    eng::Weak<eng::Label> _text;                     ///< the victory subtitle
    std::shared_ptr<eng::PackedScene> _altar_scene;  ///< the prize altar, a `GenericAltar`

    /// Takes the info's victory texts, then makes its altars unless told not to.
    void set_info(const ChallengeInfo& info, const std::vector<eng::Vector2>& grid_positions,
                  bool create_altars = true);
    /// Frees the altars made before and makes one per prize that has a place (the default places for
    /// none), each holding a new instance of its prize. Answers how many it made.
    int make_altars(const ChallengeInfo& info, std::vector<eng::Vector2> grid_positions);
    /// Opens every altar still standing.
    void open_altars() const;
    /// Shows the panel, then opens the altars.
    void panel_show() override;
    /// The altars still standing, in order.
    std::vector<GenericAltar*> get_altars() const;

private:
    std::vector<eng::Weak<GenericAltar>> _altars;
};
