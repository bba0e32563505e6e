#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "game/systems/level/level.h"

class ChallengeController;
class ChallengeInfo;

/// The traffic challenge, a level built in code on a street: cars drive down towards the bottom of the
/// screen and the player must keep a finger on the screen the whole time while steering clear of them. A
/// hold-to-start semaphore arms it, the challenge controller frames it, and it is won when a finger stayed
/// down until every car had gone. Easy cars drive straight; Crazy ones steer towards the nearest finger.
class LevelChallengeTraffic : public eng::Clones<LevelChallengeTraffic, Level> {
public:
    /// The Easy challenge level.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_sub_challenge_traffic";
    /// The Crazy challenge level.
    static constexpr std::string_view CRAZY_SCENE_PATH =
        "res://elements/levels/lvl_sub_challenge_traffic_crazy";
    /// The plain street piece of both.
    static constexpr std::string_view STREET_PIECE_PATH =
        "res://elements/levels/lvl_sub_challenge_traffic_street";

    static constexpr std::string_view ENEMY_CRAZY_CAR = "res://elements/enemy/crazy_car/enemy_crazy_car";
    static constexpr std::string_view ENEMY_ROBOTO_COPTER = "res://elements/enemy/copter/enemy_roboto_copter";
    static constexpr std::string_view CHALLENGE_TRAFFIC_EASY =
        "res://systems/challenge/challenges/challenge_traffic_easy";
    static constexpr std::string_view CHALLENGE_TRAFFIC_CRAZY =
        "res://systems/challenge/challenges/challenge_traffic_crazy";
    /// The objects group of the cars.
    static constexpr std::string_view CARS = "cars";

    /// How the cars drive.
    enum class Style { Easy, Crazy };

    Style style = Style::Easy;                                    ///< straight or steering cars
    SceneList street_pieces;                                      ///< the street
    std::string message_semaphor = "challenge_traffic_semaphor";  ///< the semaphore's text

    /// The column of the next car.
    int get_lane() const { return _lane; }
    /// Makes a car in the next lane, just above the screen, and moves the lane on.
    void make_car();
    /// Makes a car at the stage grid distance (x, z) from the camera.
    void make_car_at(float x, float z);
    /// The challenge's car counter starts again; the lane goes on from where it was.
    void reset_car_counter() { _counter = 0; }
    /// A last pair of cars: one at the grid distance (−column, −1), one at (column, −5).
    void make_last_cars(float column);
    /// The columns of the last pairs of the style, in order.
    static const std::vector<float>& get_last_car_columns(Style style);

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> start_when_played();
    void set_up();
    CmdList challenge_template();
    CmdRef cmd_car();
    CmdRef cmd_copters(eng::Vector2 grid_from, float dir_x, std::vector<float> line);

    int _lane = -3;
    int _counter = 0;
};
