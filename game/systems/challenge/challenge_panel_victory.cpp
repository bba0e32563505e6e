/*
 * Shows the victory texts and manages the prize altars. The altars are made first and stand closed
 * until `panel_show` opens them; a finished hold on one then hides the panel. The altars are kept
 * as weak references, so those already freed drop out of later calls.
 */
#include "game/systems/challenge/challenge_panel_victory.h"

#include "engine/math/math_funcs.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/log_utils.h"

const std::vector<eng::Vector2> ChallengePanelVictory::DEFAULT_GRID_POSITIONS{
    {-3.0f, 22.0f}, {0.0f, 18.0f}, {3.0f, 22.0f}};
const std::vector<float> ChallengePanelVictory::DEFAULT_TURNS{5.0f, 0.0f, -5.0f};

void ChallengePanelVictory::set_info(const ChallengeInfo& info,
                                     const std::vector<eng::Vector2>& grid_positions, bool create_altars) {
    if (eng::Label* title = _title.get()) title->set_text(info.challenge_victory_title);
    if (eng::Label* text = _text.get()) text->set_text(info.challenge_victory_subtitle);
    // Skipped when altars made earlier should be used, since making new ones would free them.
    if (create_altars) make_altars(info, grid_positions);
}

int ChallengePanelVictory::make_altars(const ChallengeInfo& info, std::vector<eng::Vector2> grid_positions) {
    if (grid_positions.empty()) grid_positions = DEFAULT_GRID_POSITIONS;
    for (const eng::Weak<GenericAltar>& altar : _altars)
        if (GenericAltar* alive = altar.get()) alive->queue_free();
    _altars.clear();

    LevelObjectsController* objects = LevelObjectsController::instance.get();
    const LevelStageController* stage = LevelStageController::instance.get();
    if (!objects || !stage) {
        LogUtils::log_error("[CHALLENGE] No objects controller or stage to put the prize altars on");
        return 0;
    }
    GenericAltar* previous = nullptr;
    // Prizes without a place are left out, and so are places without a prize: two prizes on the
    // default places give altars at (-3, 22) and (0, 18), turned by 5 and 0 degrees, while five
    // prizes give three altars.
    const std::size_t count = std::min(info.scene_prizes.size(), grid_positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        const eng::Vector2 cell = grid_positions[i];
        auto* altar = dynamic_cast<GenericAltar*>(
            objects->create_object(_altar_scene, "", stage->get_grid(cell.x, cell.y)));
        if (!altar) {
            LogUtils::log_error("[CHALLENGE] The prize altar scene makes no generic altar");
            // Later altars keep their own place, turn and prize, as these go by index, and the
            // next link reaches back to the last altar that was made.
            continue;
        }
        const float turn = i < DEFAULT_TURNS.size() ? DEFAULT_TURNS[i] : 0.0f;
        altar->rotate_y(eng::deg_to_rad(turn));
        if (const std::shared_ptr<eng::PackedScene>& prize = info.scene_prizes[i])
            altar->add_obj(prize->instantiate());
        altar->obj_hold_finished.connect(this, [this] { panel_hide(); });
        if (previous) altar->connect_altar(previous);
        previous = altar;
        _altars.emplace_back(altar);
    }
    return int(_altars.size());
}

void ChallengePanelVictory::open_altars() const {
    for (GenericAltar* altar : get_altars()) altar->start_altar();
}

void ChallengePanelVictory::panel_show() {
    ChallengePanel::panel_show();
    // Runs even if the base call returned early because the panel was already up.
    open_altars();
}

std::vector<GenericAltar*> ChallengePanelVictory::get_altars() const {
    std::vector<GenericAltar*> alive;
    for (const eng::Weak<GenericAltar>& altar : _altars)
        if (GenericAltar* found = altar.get()) alive.push_back(found);
    return alive;
}
