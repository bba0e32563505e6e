#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/anim/curve.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/stage_pieces/shop/shop_object_info.h"
#include "game/systems/stage/level_stage_piece.h"

class GenericAltar;

/// The in-level shop: a stretch of road where the level pauses while rows of altars offer wares for coins.
/// The rows come from the current level's description (a start row whose purchase ends the shop, a row
/// where one ware may be bought, a row where any may); in an arcade run every shop after the first offers
/// a sacrifice row instead, repeated for the extra turns of `repeated_sacrifices_setup`. While it is open
/// the scenery's animations stand still, the shop music plays, the score is in shop mode and the piece's
/// decorations scroll past. A slot that has never earned a coin meets no shop.
///
/// A shop opens and closes once per piece: later purchases of a start ware, and later calls of `finish`,
/// do nothing.
class LevelShopStagePiece : public eng::Clones<LevelShopStagePiece, LevelStagePiece> {
public:
    /// The shop piece scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/stage_pieces/shop/stage_piece_shop";
    /// Played on the piece's animation when the shop closes.
    static constexpr const char* STOP_ANIMATION = "stop";

    /// Kinds of rows.
    enum class LineStyle { Start, BuyOne, BuyAny, Sacrifice };
    /// One row of wares.
    struct Line {
        LineStyle style = LineStyle::BuyAny;
        std::vector<std::shared_ptr<ShopObjectInfo>> objects;
    };

    eng::Weak<eng::Node3D> objs_container;  ///< its 3-D children scroll while the shop runs
    float position_to_return = -40.0f;      ///< where a scrolling object goes back to once its z reaches 0
    std::shared_ptr<eng::StandardMaterial3D> mat_to_move;  ///< its texture offset scrolls along z
    float mat_to_move_speed_multiplier = 1.0f;
    eng::Weak<eng::AnimationPlayer> animation;           ///< plays "stop" when the shop closes
    std::shared_ptr<eng::PackedScene> line_title_scene;  ///< a `ShopTextTitle` over each row
    std::shared_ptr<eng::PackedScene> altar_scene;       ///< a `GenericAltar` for each ware
    float speed = 20.0f;                                 ///< scroll speed, units per second
    /// When not empty, the buy-any row of every shop of this piece.
    std::vector<std::shared_ptr<ShopObjectInfo>> test_objs;
    /// Pause before each altar opens, sampled at its place in the list; its value at 0 before each closes.
    std::shared_ptr<eng::Curve> altars_appear_delay;
    std::vector<std::shared_ptr<ShopObjectInfo>> sacrifice_line;  ///< the wares of every sacrifice row
    /// Per shop of an arcade run (from the second): how many sacrifice turns follow the first.
    std::vector<int> repeated_sacrifices_setup;
    std::vector<std::string> second_sacrifices_text;  ///< titles of the extra sacrifice turns

    /// Shops met since the arcade run began, shared by all pieces.
    static inline int current_arcade_shop_stage = 0;
    /// Starts a new arcade run's count.
    static void arcade_shop_clear() { current_arcade_shop_stage = 0; }

    /// The title key of a row kind.
    static std::string_view get_line_title(LineStyle style);
    /// The z of each of `count` rows, in the piece's space.
    static std::vector<float> get_line_positions(int count);
    /// The x of each of `count` altars of a row.
    static std::vector<float> get_object_positions(int count);

    /// Opens the shop; a shop with no row, or in a slot that never earned a coin, closes at once.
    eng::Coro<> start_shop();
    /// Closes the shop, once.
    eng::Coro<> finish();

    /// The altars still standing, in the order they were made.
    std::vector<GenericAltar*> get_altars() const;
    /// Sacrifice turns done after the first.
    int get_sacrifice_turns() const { return _sacrifice_turns; }
    /// Whether the shop has begun closing.
    bool is_finishing() const { return _finishing; }

    /// The shop is over (its altars may still be closing).
    eng::Signal<> shop_finished;
    /// A sacrifice was made in an extra turn.
    eng::Signal<> extra_sacrifice;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    enum class LineEnd { Finish, FirstSacrifice, ExtraSacrifice, None };

    std::vector<Line> choose_lines();
    void give_touch_only_weapon();
    bool lay_out_lines(const std::vector<Line>& lines, bool with_titles, LineEnd end);
    void lay_out_line(const Line& line, float z, bool with_titles, LineEnd end);
    void on_line_end(LineEnd end);
    eng::Coro<> open_altars();
    eng::Coro<> close_altars();
    eng::Coro<> sacrifice_turns();
    eng::Coro<> wait_delay(float at);
    int extra_turns_for_this_shop();
    void report_missing(const char* what);

    std::vector<eng::Weak<eng::Node3D>> _moving_objects;
    std::vector<eng::Weak<GenericAltar>> _altars;
    int _sacrifice_turns = 0;
    bool _counted_in_arcade = false;
    bool _finishing = false;
    bool _sacrificing = false;
    bool _turn_ended = false;
    std::vector<std::string> _reported;
};
