/*
 * Runs the in-level shop on its own, outside a real level. build makes the screen and the test
 * description, _enter_tree hands that description to the level manager, and _ready starts a
 * coroutine that waits for a save slot before the first open_shop. Keys R and A go through
 * open_shop as well, which replaces the piece on the road each time. The description in _level is
 * shared by all these shops, so a change to it carries over to the next one.
 */
#include "game/tests/shop_scene.h"

#include <array>
#include <utility>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/elements/player/player.h"
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Color BACKGROUND(0.12f, 0.13f, 0.18f);
const eng::Vector3 EYE(0.0f, 24.0f, 14.0f);
// The piece stands back so that its rows lie around the middle of the view.
constexpr float PIECE_Z = 16.0f;
// Enough for the dearest upgrade at 200 and both tap weapons at 50 each, with 200 left over.
constexpr std::int64_t COINS_GIFT = 500;
constexpr double SLOT_WAIT_SECONDS = 2.0;

using Ware = std::pair<std::string_view, int>;  // scene and price
constexpr std::array<Ware, 1> START_WARES{{{Level_Cmd_Utils::HOLD_BLUE, 0}}};
constexpr std::array<Ware, 3> BUY_ONE_WARES{{{Level_Cmd_Utils::HOLD_FIRE_RATE, 100},
                                             {Level_Cmd_Utils::HOLD_WARMUP, 150},
                                             {Level_Cmd_Utils::HOLD_LVLUP, 200}}};
constexpr std::array<Ware, 2> BUY_ANY_WARES{
    {{Level_Cmd_Utils::TAP_RED, 50}, {Level_Cmd_Utils::TAP_YELLOW, 50}}};
constexpr std::array<Ware, 3> SACRIFICE_WARES{
    {{Level_Cmd_Utils::TAP_BLUE, 0}, {Level_Cmd_Utils::TAP_GREEN, 0}, {Level_Cmd_Utils::HOLD_LVLUP, 0}}};

// N is deduced from the array, so one function serves lists of different lengths. Each call makes
// new ShopObjectInfo objects.
template <std::size_t N>
std::vector<std::shared_ptr<ShopObjectInfo>> wares(const std::array<Ware, N>& list) {
    std::vector<std::shared_ptr<ShopObjectInfo>> out;
    for (const auto& [scene, price] : list) out.push_back(ShopObjectInfo::make(scene, price));
    return out;
}

std::shared_ptr<LevelInfo> test_level() {
    auto level = std::make_shared<LevelInfo>();
    level->lvl_id = "shop_test";
    level->buy_start = wares(START_WARES);
    level->buy_one = wares(BUY_ONE_WARES);
    level->buy_as_many = wares(BUY_ANY_WARES);
    return level;
}

// Does nothing without a manager or a loaded slot, so callers need not check first.
void gain_coins(std::int64_t amount) {
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get(); meta && meta->get_current_save())
        meta->gain_coins(amount);
}

}  // namespace

std::unique_ptr<eng::Node> ShopScene::build() {
    auto root = std::make_unique<ShopScene>();
    root->set_name("Shop");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    root->add_new<ScoreManager>();
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    auto* layer = root->add_new<eng::CanvasLayer>("Overlay");
    auto* column = layer->add_new<eng::VBoxContainer>("Column");
    // Lets clicks on the empty parts of the column pass through to the game behind it; the button
    // still takes its own.
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    root->coins = column->add_new<eng::Label>("Coins", "");
    auto* gift = column->add_new<eng::Button>("Gift", eng::str("+", COINS_GIFT, " coins"));
    gift->pressed.connect(root.get(), [] { gain_coins(COINS_GIFT); });
    root->state = column->add_new<eng::Label>("State", "");
    column->add_new<eng::Label>("Keys", "R: next shop   A: arcade run");
    root->_level = test_level();
    return root;
}

eng::Node3D* ShopScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

// The level manager's description is swapped for the test one while the scene is in the tree, and
// the old one is kept for _exit_tree. Without a manager there is nothing to keep.
void ShopScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    current.set(this, this);
    if (LevelManager* manager = LevelManager::instance.get()) {
        _previous_level = manager->current_level_info;
        manager->current_level_info = _level;
    }
}

void ShopScene::_exit_tree() {
    current.clear(this);
    // Puts the old description back only if the test one is still in place. If another scene has
    // set its own by then, that one must not be overwritten.
    if (LevelManager* manager = LevelManager::instance.get();
        manager && manager->current_level_info == _level)
        manager->current_level_info = _previous_level;
}

void ShopScene::_ready() {
    eng::start(open_first_shop());
}

// The working slot loads in the first frames; a slot that never earned a coin gets some, so the shop opens.
eng::Coro<> ShopScene::open_first_shop() {
    // Looks for the slot about twenty times, 0.1 s apart, and leaves early once there is one. When
    // the time runs out the coroutine still goes on and opens the shop.
    for (double waited = 0; waited < SLOT_WAIT_SECONDS; waited += 0.1) {
        const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
        if (meta && meta->get_current_save()) break;
        co_await eng::seconds(0.1);
    }
    // Tests the coins ever earned, not the present balance, so a slot that has spent everything
    // gets no second gift. If there is still no slot, gain_coins drops the gift.
    if (const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
        meta && meta->get_coins_all_time_amount() == 0)
        gain_coins(COINS_GIFT);
    open_shop();
}

void ShopScene::open_shop() {
    // queue_free puts the deletion off, so the old piece may still exist while the new one is set
    // up. _piece is pointed at the new one below.
    if (LevelShopStagePiece* old = _piece.get()) old->queue_free();
    auto piece =
        eng::load<eng::PackedScene>(LevelShopStagePiece::SCENE_PATH)->instantiate_as<LevelShopStagePiece>();
    piece->set_position(eng::Vector3(0, 0, PIECE_Z));
    // The piece is filled in before add_child, so its values are in place when it enters the tree.
    piece->sacrifice_line = wares(SACRIFICE_WARES);
    piece->repeated_sacrifices_setup = {0, 1, 2};
    piece->second_sacrifices_text = {"shop_sacrifice"};
    LevelShopStagePiece* added = add_child(std::move(piece));
    // Connected before start_shop, so even a shop that ends at once is reported in the label.
    added->shop_finished.connect(this, [this] {
        if (eng::Label* label = state.get()) label->set_text("shop closed");
    });
    _piece = added;
    // The stage counts from 0 and is shown from 1, so stage 0 reads "shop 1 open".
    if (eng::Label* label = state.get())
        label->set_text(eng::str(_level->is_arcade_mode ? "arcade shop " : "shop ",
                                 LevelShopStagePiece::current_arcade_shop_stage + 1, " open"));
    eng::start(added->start_shop());
}

void ShopScene::_process(double) {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // The balance is read only when this holds; otherwise the label says that there is no slot
    // yet.
    const bool slot = meta && meta->get_current_save();
    if (eng::Label* label = coins.get())
        label->set_text(slot ? eng::str("coins: ", meta->get_coins_amount()) : std::string("no slot yet"));
}

void ShopScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::R) {
        open_shop();
    } else if (key->keycode == eng::Key::A) {
        // Nothing in this scene switches arcade mode off again, so a later R opens an arcade shop
        // too. The clear comes before open_shop, which reads the stage for its label.
        _level->is_arcade_mode = true;
        LevelShopStagePiece::arcade_shop_clear();
        open_shop();
    }
}

const eng::SceneRegistration registration{ShopScene::SCENE_PATH, ShopScene::build};
