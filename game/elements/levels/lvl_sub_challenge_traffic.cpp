/*
 * Fills the stage with street, moves the camera over it and queues a command list of two lead
 * cars, a semaphore and the challenge's cars and copters. Easy and Crazy share one class; what
 * differs sits in a style table read by the set-up, the car making and the command list.
 * start_when_played hands over set_up ahead of the challenge, because cars and copters are placed
 * relative to the camera and stage that set_up arranges. Callbacks inside commands run later than
 * the code that builds them, so they look up stage, camera and player afresh and test for null.
 */
#include "game/elements/levels/lvl_sub_challenge_traffic.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/crazy_car/enemy_crazy_car.h"
#include "game/elements/player/player.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/graphics/mesh_parts.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"
#include "game/systems/ui/display_semaphor.h"
#include "game/systems/utils/log_utils.h"

namespace {

using Axis = LevelCameraController::MovementAxis;

// What the two styles set apart.
struct TrafficStyle {
    float pivot_x;          ///< the stage pivot's X offset
    bool camera_both_axes;  ///< the camera goes to the grid point (0, 0), else only its X to the stage X
    double wait_after_setting_up;  ///< seconds
    std::string_view challenge;    ///< the challenge description
    std::vector<float> last_car_columns;
    double first_interval;      ///< seconds between the two lead cars
    double challenge_interval;  ///< seconds between the challenge's cars
    bool steering;              ///< cars steer towards the nearest finger
};

// Any style but Crazy gets the easy row. The rows are function statics built on the first call, so
// references to them, including the one get_last_car_columns hands out, stay valid while the
// program runs.
const TrafficStyle& style_of(LevelChallengeTraffic::Style style) {
    static const TrafficStyle EASY{
        -6.0f, false, 1.0,  LevelChallengeTraffic::CHALLENGE_TRAFFIC_EASY, {5.0f, -1.0f, 3.0f},
        1.5,   1.0,   false};
    static const TrafficStyle CRAZY{6.0f,          true, 1.8,  LevelChallengeTraffic::CHALLENGE_TRAFFIC_CRAZY,
                                    {-5.0f, 3.0f}, 1.75, 0.75, true};
    return style == LevelChallengeTraffic::Style::Crazy ? CRAZY : EASY;
}

constexpr double CAMERA_TO_STREET = 2.0;
constexpr float FILL_FIRST = 10.0f;
constexpr float FILL_ALL = 100.0f;
// Camera speeds along Z: negative values carry it towards −Z, the way the street pieces extend.
constexpr float LEAD_SPEED = -2.0f;
constexpr double LEAD_SPEED_UP = 3.0;
constexpr double BEFORE_LEAD_CARS = 0.09;
constexpr double LEAD_SLOW_DOWN = 12.0;
constexpr double ARMING = 1.25;
constexpr float CHALLENGE_SPEED = -5.0f;
constexpr double CHALLENGE_SPEED_UP = 2.0;
constexpr int CHALLENGE_CARS = 9;
constexpr int COPTERS = 7;
// Counted in the style's car intervals, so the gap follows its pace: 5 × 1.0 = 5 s for Easy, 5 ×
// 0.75 = 3.75 s for Crazy.
constexpr int INTERVALS_BETWEEN_COPTER_LINES = 5;
constexpr double AFTER_LAST_CARS = 1.0;
constexpr double SETTLE = 2.0;
constexpr double VICTORY_WAIT = 2.0;
constexpr double AT_THE_END = 0.75;
// A car with no finger to chase drives on towards the bottom of the screen.
constexpr float STRAIGHT_ON = 10.0f;

// The street: a grey road 10 units long between two kerbs, with its screen notifier. It is wide enough
// that the camera, gone to either side of its middle, sees street from edge to edge of the screen.
constexpr float STREET_WIDTH = 34.0f;
constexpr float STREET_LENGTH = 10.0f;

// The piece's origin is the middle of its near edge and the street runs from there to z = −10, so
// the forward and backward pivots lie exactly one STREET_LENGTH apart. Pivots, meshes and notifier
// box are all worked out from the length and width constants and follow a change to them.
std::unique_ptr<eng::Node> build_street_piece() {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name("StreetPiece");
    auto add_pivot = [&piece](const char* name, eng::Vector3 at) {
        auto* pivot = piece->add_new<eng::Node3D>(name);
        pivot->set_position(at);
        return pivot;
    };
    const float half = STREET_WIDTH / 2.0f;
    piece->pivot_forward = add_pivot("PivotForward", eng::Vector3(0, 0, -STREET_LENGTH));
    piece->pivot_backward = add_pivot("PivotBackward", eng::Vector3());
    piece->pivot_right = add_pivot("PivotRight", eng::Vector3(half, 0, -STREET_LENGTH / 2));
    piece->pivot_left = add_pivot("PivotLeft", eng::Vector3(-half, 0, -STREET_LENGTH / 2));
    // Centred at y = −0.1 and 0.2 thick, the road has its surface at y = 0. At 9.95 long it leaves
    // a seam of 0.05 between two pieces set end to end.
    mesh_parts::add_block(piece.get(), "Road", eng::Vector3(STREET_WIDTH, 0.2f, STREET_LENGTH - 0.05f),
                          eng::Vector3(0, -0.1f, -STREET_LENGTH / 2), KV7Colors::GREY_DARK);
    // Half as long as the piece, so a row of pieces shows 5 units of line, then 5 of gap. Its top,
    // at y = 0.035, stands clear of the road surface.
    mesh_parts::add_block(piece.get(), "Line", eng::Vector3(0.2f, 0.05f, STREET_LENGTH * 0.5f),
                          eng::Vector3(0, 0.01f, -STREET_LENGTH / 2), KV7Colors::GREY_LIGHT);
    for (const float side : {-1.0f, 1.0f})
        mesh_parts::add_block(piece.get(), side < 0 ? "KerbLeft" : "KerbRight",
                              eng::Vector3(0.6f, 0.3f, STREET_LENGTH),
                              eng::Vector3(side * (half + 0.3f), 0.15f, -STREET_LENGTH / 2), KV7Colors::GREY);
    // The box spans x from −18 to 18, one unit past the road on either side, and so takes in the
    // kerbs, which end at 17.6.
    auto* notifier = piece->add_new<eng::VisibleOnScreenNotifier3D>();
    notifier->set_aabb(eng::AABB(eng::Vector3(-half - 1, 0, -STREET_LENGTH),
                                 eng::Vector3(STREET_WIDTH + 2, 1, STREET_LENGTH)));
    notifier->screen_entered.connect(piece.get(), &LevelStagePiece::_on_screen_entered);
    notifier->screen_exited.connect(piece.get(), &LevelStagePiece::_on_screen_exited);
    return piece;
}

// The style is set here because _ready leads straight to code that reads it. The street is loaded
// by its path, so that path must be registered by the time a level is built.
std::unique_ptr<eng::Node> build_level(LevelChallengeTraffic::Style style, const char* name) {
    auto level = std::make_unique<LevelChallengeTraffic>();
    level->set_name(name);
    level->style = style;
    level->street_pieces = {eng::load<eng::PackedScene>(LevelChallengeTraffic::STREET_PIECE_PATH)};
    return level;
}

// The middle row of the victory panel's prize altars on the stage grid.
float prize_row() {
    // Halfway between the lowest and highest row, not an average over the cells: rows 2, 2 and 6
    // would give 4. The list must not be empty, since both iterators are dereferenced.
    const std::vector<eng::Vector2>& cells = ChallengePanelVictory::DEFAULT_GRID_POSITIONS;
    const auto [nearest, farthest] = std::minmax_element(
        cells.begin(), cells.end(), [](eng::Vector2 a, eng::Vector2 b) { return a.y < b.y; });
    return (nearest->y + farthest->y) / 2.0f;
}

}  // namespace

void LevelChallengeTraffic::_ready() {
    eng::start(start_when_played());
}

eng::Coro<> LevelChallengeTraffic::start_when_played() {
    co_await await_for_level_ready();
    // Clears whatever pivot offset the stage controller had, so set_up starts from zero.
    if (LevelStageController* controller = stage()) {
        controller->set_pivot_offset(eng::Vector3());
        controller->repivot();
    }
    cmd_array({cmd_callable(eng::Callable<void()>(this, &LevelChallengeTraffic::set_up, "set_up")),
               cmd_wait_seconds(style_of(style).wait_after_setting_up)},
              false);
    cmd_array(challenge_template(), false);
}

void LevelChallengeTraffic::set_up() {
    LevelStageController* controller = stage();
    LevelCameraController* rig = cam();
    if (!controller || !rig) {
        LogUtils::log_error("[TRAFFIC] No stage or camera rig to set the street up on");
        return;
    }
    const TrafficStyle& look = style_of(style);
    controller->fill_with(street_pieces, FILL_FIRST);
    // The camera targets below are read after this repivot, so that the camera heads for the
    // street as it lies with the style's offset.
    controller->set_pivot_offset_x(look.pivot_x);
    controller->repivot();
    controller->fill_with(street_pieces, FILL_ALL);
    if (look.camera_both_axes)
        rig->tween_position_vector(stage_grid(0.0f, 0.0f), CAMERA_TO_STREET, eng::Trans::Sine,
                                   eng::Ease::InOut);
    else
        rig->tween_position(controller->get_pos_x(), CAMERA_TO_STREET, LevelCameraController::X,
                            eng::Trans::Sine, eng::Ease::InOut);
}

void LevelChallengeTraffic::make_car_at(float x, float z) {
    LevelObjectsController* objects = objs();
    const LevelCameraController* rig = cam();
    const LevelStageController* controller = stage();
    if (!objects || !rig || !controller) return;
    // The car joins the CARS group in both styles; the challenge ends by waiting on that group, so
    // a car made under another name would not be waited for.
    auto* car = dynamic_cast<Enemy_CrazyCar*>(
        objects->create_object(eng::load<eng::PackedScene>(ENEMY_CRAZY_CAR), std::string(CARS),
                               rig->get_stage_grid_pos(*controller, x, z)));
    if (!car || !style_of(style).steering) return;
    // The getter is stored in the car itself and holds only a weak handle, so it neither keeps the
    // car alive nor reads a dead one.
    eng::Weak<Enemy_CrazyCar> driver = car;
    car->turn_target_getter = [driver] {
        const Enemy_CrazyCar* self = driver.get();
        const eng::Vector3 at = self ? self->get_global_position() : eng::Vector3();
        const Player* player = Player::instance.get();
        if (player && !player->currentTouches.empty()) return Player::get_closest_position(at);
        // Worked out from the car's present position at each call, so the target stays 10 units
        // ahead: a car at z = −8 aims at z = 2.
        return at + eng::Vector3(0.0f, 0.0f, STRAIGHT_ON);
    };
}

// Lanes wrap around eight columns: adding 7 (or 6), taking the remainder by 8 and subtracting 4
// moves on by 3 (or 2). From −3 the lead cars use −3 and 0; the counter then restarts and the nine
// challenge cars use 3, −2, 1, −4, −1, 1, 3, −3, −1. Since the lane is never below −4, the
// remainder is never negative.
void LevelChallengeTraffic::make_car() {
    make_car_at(float(_lane), -1.0f);
    // Three columns on at first, then two, always within -4 to 3.
    _lane = (_counter < 4 ? (_lane + 7) % 8 : (_lane + 6) % 8) - 4;
    ++_counter;
}

// The second car starts four rows farther up on the mirrored column: column 5 gives cars at (−5,
// −1) and (5, −5).
void LevelChallengeTraffic::make_last_cars(float column) {
    make_car_at(-column, -1.0f);
    make_car_at(column, -5.0f);
}

const std::vector<float>& LevelChallengeTraffic::get_last_car_columns(Style style) {
    return style_of(style).last_car_columns;
}

Level::CmdRef LevelChallengeTraffic::cmd_car() {
    return cmd_callable(eng::Callable<void()>(this, &LevelChallengeTraffic::make_car, "make_car"));
}

Level::CmdRef LevelChallengeTraffic::cmd_copters(eng::Vector2 grid_from, float dir_x,
                                                 std::vector<float> line) {
    // The start is passed as a callable, not a point, because the camera moves between building
    // the command and launching the copters.
    auto where = eng::Callable<eng::Vector3()>::bind(
        this,
        [this, grid_from] {
            const LevelCameraController* rig = cam();
            const LevelStageController* controller = stage();
            return rig && controller ? rig->get_stage_grid_pos(*controller, grid_from.x, grid_from.y)
                                     : eng::Vector3();
        },
        "copters_start");
    return AI_Roboto_Copter::cmd_make_copters_quick(this, {eng::load<eng::PackedScene>(ENEMY_ROBOTO_COPTER)},
                                                    std::vector<int>(COPTERS, 0), std::move(where),
                                                    eng::Vector3(dir_x, 0.0f, 0.0f), std::move(line));
}

// Builds the commands without running them. If a controller is missing the list is empty: the
// level still sets up its street but has no challenge.
Level::CmdList LevelChallengeTraffic::challenge_template() {
    const TrafficStyle& look = style_of(style);
    LevelCameraController* rig = cam();
    ChallengeController* challenges = ChallengeController::instance.get();
    LevelObjectsController* objects = objs();
    if (!rig || !challenges || !objects) {
        LogUtils::log_error(
            "[TRAFFIC] No camera rig, challenge controller or objects controller for the challenge");
        return {};
    }
    auto info = eng::load<ChallengeInfo>(look.challenge);
    const double interval = look.challenge_interval;

    CmdList cars;
    for (int i = 0; i < CHALLENGE_CARS; ++i) {
        cars.push_back(cmd_car());
        cars.push_back(cmd_wait_seconds(interval));
    }
    // The lead cars have already moved the counter to 2, so without the reset only two of the
    // challenge's cars would be followed by a three-column step instead of four.
    CmdList body{
        cmd_callable(
            eng::Callable<void()>(this, &LevelChallengeTraffic::reset_car_counter, "reset_car_counter")),
        rig->cmd_speed(CHALLENGE_SPEED, CHALLENGE_SPEED_UP, Axis::Z, eng::Trans::Circ, eng::Ease::Out),
        cmd_parallel_complete({cmd_sequence(std::move(cars)),
                               cmd_sequence({cmd_copters({-7.0f, -6.0f}, 1.0f, {8.0f, -5.0f}),
                                             cmd_wait_seconds(interval * INTERVALS_BETWEEN_COPTER_LINES),
                                             cmd_copters({7.0f, -6.0f}, -1.0f, {-8.0f, 4.0f})})}),
    };
    for (const float column : look.last_car_columns) {
        // The column is captured by value, as the loop variable is gone when the command runs.
        body.push_back(cmd_callable(eng::Callable<void()>::bind(
            this, [this, column] { make_last_cars(column); }, "make_last_cars")));
        body.push_back(cmd_wait_seconds(interval));
    }
    body.push_back(cmd_wait_seconds(AFTER_LAST_CARS));
    // The body ends only after this wait, so success also depends on the last cars. The waits
    // before it alone add up to 13 s for Easy (9 + 3 + 1) and 9.25 s for Crazy (6.75 + 1.5 + 1).
    body.push_back(objects->cmd_wait_group(std::string(CARS)));

    // The camera settles on the row of the prizes, which stand on the stage grid from the new pivot.
    CmdRef success = cmd_sequence({
        cmd_callable(eng::Callable<void()>::bind(
            this,
            [this] {
                LevelStageController* controller = stage();
                LevelCameraController* camera = cam();
                if (!controller || !camera) return;
                // Must come before get_grid, which would otherwise answer for the old pivot.
                controller->repivot();
                camera->tween_position(controller->get_grid(0.0f, prize_row()).z, SETTLE, Axis::Z,
                                       eng::Trans::Sine, eng::Ease::InOut);
            },
            "settle_on_street")),
        challenges->cmd_victory(info, VICTORY_WAIT),
    });
    // The body set the camera moving at −5, so failing brings that speed back to 0 ahead of the
    // fail command.
    CmdRef fail = cmd_sequence({rig->cmd_speed(0.0f, SETTLE, Axis::Z, eng::Trans::Sine, eng::Ease::InOut),
                                challenges->cmd_fail(info)});
    // Any touch counts, wherever it is; without a player the answer is false, the same as a lifted
    // finger.
    auto has_a_finger = eng::Callable<bool()>::bind(
        this,
        [] {
            const Player* player = Player::instance.get();
            return player && !player->currentTouches.empty();
        },
        "has_a_finger");

    // The same challenge description goes to begin, victory and fail, so all three concern one
    // challenge. Body, success and fail are moved into the semaphore command and cannot be used
    // again afterwards.
    return {
        rig->cmd_speed(LEAD_SPEED, LEAD_SPEED_UP, Axis::Z, eng::Trans::Circ, eng::Ease::Out),
        cmd_wait_seconds(BEFORE_LEAD_CARS),
        cmd_car(),
        cmd_wait_seconds(look.first_interval),
        cmd_car(),
        rig->cmd_speed(0.0f, LEAD_SLOW_DOWN, Axis::Z, eng::Trans::Sine, eng::Ease::Out),
        challenges->cmd_begin(info),
        DisplaySemaphor::cmd_semaphor(this, message_semaphor, has_a_finger, cmd_sequence(std::move(body)),
                                      std::move(success), std::move(fail), ARMING),
        cmd_wait_seconds(AT_THE_END),
    };
}

// Both level paths build the same class and differ only in style and node name.
const eng::SceneRegistration street{LevelChallengeTraffic::STREET_PIECE_PATH, build_street_piece};
const eng::SceneRegistration easy{
    LevelChallengeTraffic::SCENE_PATH,
    [] { return build_level(LevelChallengeTraffic::Style::Easy, "ChallengeTraffic"); }};
const eng::SceneRegistration crazy{
    LevelChallengeTraffic::CRAZY_SCENE_PATH,
    [] { return build_level(LevelChallengeTraffic::Style::Crazy, "ChallengeTrafficCrazy"); }};
