/*
 * Runs a shop piece inside a real scene tree and checks what a player would meet: rows of altars
 * built from the level's wares, purchases made with a simulated finger, and the way the shop
 * closes. ShopTest builds the world, and each test fills the level's rows, calls open() and then
 * buy(), which step the tree at a fixed frame rate because the shop does its work over frames.
 * Results are read from the slot's purse, the altars still listed, the titles, the music posts,
 * the flashes and the score's shop mode. Wares must be set before open(), and a second shop needs
 * make_piece() first. The arcade stage is static, so it outlives a piece and is cleared between
 * tests.
 */
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/stage_pieces/shop/shop_text_title.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/test_scene_services.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/camera_rig.h"
#include "tests/support/meta_slot.h"
#include "tests/support/screen_effect_recorder.h"
#include "tests/support/sound_posts.h"

namespace {

using Piece = LevelShopStagePiece;

// A ware that a finger buys with one charge loop, priced through its tag.
std::shared_ptr<ShopObjectInfo> ware(int cost = 0) {
    // With the default cost of 0 the purchase leaves the purse as it was, so tests that count
    // coins pass a cost of their own.
    auto info = std::make_shared<ShopObjectInfo>();
    info->object_cost = cost;
    // The scene is a factory: each instantiation builds its own button, so one ware can be shown
    // by more than one piece.
    info->object_scene = std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto button = eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>();
        // A single loop keeps the hold short enough to end within the 150 frames that buy() waits.
        button->animation_loops = 1;
        button->hold_finished_mode = Holdable::HoldFinishedMode::DESTROY;
        button->protect_against_leaving_screen();
        // The button owns the tag through add_child; the field keeps a plain pointer to that same
        // child.
        button->_coins_changer_tag = static_cast<CoinsChangerTag*>(
            button->add_child(eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH)->instantiate()));
        return button;
    });
    return info;
}

// Each ware is an object of its own. A count of 0 gives an empty vector, which the tests use for a
// row that the shop leaves out.
std::vector<std::shared_ptr<ShopObjectInfo>> wares(int count, int cost = 0) {
    std::vector<std::shared_ptr<ShopObjectInfo>> out;
    for (int i = 0; i < count; ++i) out.push_back(ware(cost));
    return out;
}

// A level with the shop piece, the player on a camera looking straight down at it, the score, the music,
// the scenery's animation and the flashes, over a slot in memory. The piece stands 14 units back, so its
// rows of altars lie at z 7, 0 and -7 of the world.
struct ShopTest : testing::Test {
    // Turns places on the piece into places in the world: an altar at z -7 of the piece is touched
    // at 14 - 7 = 7.
    static constexpr float PIECE_Z = 14.0f;

    // The order matters: the level manager exists before the provider, and the scenery is
    // registered before the first frame. The weapon comes after that frame, once the player has
    // been through a step in the tree.
    ShopTest() {
        test_scenes::start_accessibility(slot.tree);
        for (const std::string_view bank : AudioManager::BANKS)
            eng::SoundEngine::of(slot.tree).load_bank(bank);
        slot.open();
        levels = slot.tree.get_root()->add_new<LevelManager>();
        // The manager shares this object with the fixture, so a test changes the rows through
        // `level` without going back to the manager.
        levels->current_level_info = level;
        provider.emplace(slot.tree.get_root());
        audio = slot.tree.get_root()->add_new<AudioManager>();
        score = slot.tree.get_root()->add_new<ScoreManager>();
        rig = add_camera_rig(slot.tree.get_root(), eng::Vector3(0, 30, 0.001f));
        player = slot.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        scenery_animation = environment->add_new<eng::AnimationPlayer>();
        // The animation is a child of the environment, which is not in the tree. Stepping frames
        // therefore does not advance it, and tests see just the speed that the shop sets.
        environment->_animation = scenery_animation;
        LevelEnvironment::main_environment = environment.get();
        step();
        auto blue =
            eng::load<eng::PackedScene>("res://elements/player/weapons/weapon_hold_blue")->instantiate();
        // A real hold weapon makes the shop's swap visible: BLUE means the player kept its own,
        // TOUCH_ONLY that the shop took over. The root owns the weapon node and the player
        // receives a pointer.
        player->add_weapon(static_cast<PlayerWeapon*>(slot.tree.get_root()->add_child(std::move(blue))));
        make_piece();
        step();
        // Drops just the recorded lines. Problems are a separate list, so a test that expects none
        // covers this setup too.
        slot.log.lines.clear();
    }
    // A new shop piece in place of the last (a shop opens once per piece), with a short even pause
    // before each altar.
    void make_piece() {
        // The old piece is queued for deletion and leaves later, while `piece` already points to
        // the new one. On the first call there is none to remove.
        if (piece) piece->queue_free();
        piece = slot.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Piece::SCENE_PATH)->instantiate_as<Piece>());
        piece->set_position(eng::Vector3(0, 0, PIECE_Z));
        // Two points of equal height make the curve constant, so the pause is 0.05 wherever the
        // shop samples it.
        auto flat = std::make_shared<eng::Curve>();
        flat->add_point(eng::Vector2(0, 0.05f));
        flat->add_point(eng::Vector2(1, 0.05f));
        piece->altars_appear_delay = flat;
        // Both counters belong to the fixture and run on across pieces, so a test that opens
        // several shops resets `finished` itself.
        piece->shop_finished.connect(piece, [this] { ++finished; });
        piece->extra_sacrifice.connect(piece, [this] { ++extra; });
    }
    // The arcade stage is static and would otherwise leak into the next test, whose first shop
    // would then count as a later one.
    ~ShopTest() override { Piece::arcade_shop_clear(); }

    void step(int frames = 1) { slot.tree.step_frames(frames, 1.0 / 60.0); }
    // Adds a half before truncating to round to the nearest frame: 1.5 seconds gives 90.5, hence
    // 90 frames.
    void step_seconds(double seconds) { step(int(seconds * 60 + 0.5)); }
    // Opens the shop and waits until every altar stands open.
    void open() {
        // start_shop() runs on over several frames, so it is started here and the frames that
        // follow carry it through.
        eng::start(piece->start_shop());
        step_seconds(1.5);
    }
    // Holds a finger on the altar at world (x, z) until its ware is bought or refused.
    void buy(float x, float z) {
        // The touch goes through the camera's projection and the normal input path, so x and z
        // must match where an altar really stands.
        slot.tree.push_input(
            eng::InputEventScreenTouch(0, rig->world_to_viewport_position(eng::Vector3(x, 0, z)), true));
        // A purchase shows as a shorter altar list. A refused ware leaves the list alone, so the
        // loop then runs to its limit of 150 frames, 2.5 seconds.
        const std::size_t standing = piece->get_altars().size();
        for (int frame = 0; frame < 150 && piece->get_altars().size() == standing; ++frame) step();
        // The release carries the same finger index 0 as the press; its position is not that of
        // the altar.
        slot.tree.push_input(eng::InputEventScreenTouch(0, eng::Vector2(), false));
        step();
    }
    // Places are relative to the piece and in the order of the altar list, so comparing them
    // checks both the layout and the building order.
    std::vector<eng::Vector3> altar_places() const {
        std::vector<eng::Vector3> places;
        for (const GenericAltar* altar : piece->get_altars()) places.push_back(altar->get_position());
        return places;
    }
    // The list can still hold altars that have closed, so its size is not the number open. An
    // altar counts as open until is_finished() is true.
    int open_altars() const {
        int count = 0;
        for (const GenericAltar* altar : piece->get_altars()) count += altar->is_finished() ? 0 : 1;
        return count;
    }
    // Titles are found by type among the direct children, so the result follows the order of the
    // children.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (eng::Node* child : piece->get_children())
            if (auto* title = dynamic_cast<ShopTextTitle*>(child))
                out.push_back(title->label.get()->get_text());
        return out;
    }
    PlayerWeapon::WeaponID hold_weapon() const { return player->equippedHold.get()->id; }

    // Declared first and so destroyed last: its tree owns most of the nodes that the plain
    // pointers below refer to.
    MetaSlot slot;
    std::shared_ptr<LevelInfo> level = std::make_shared<LevelInfo>();
    LevelManager* levels = nullptr;
    AudioManager* audio = nullptr;
    ScoreManager* score = nullptr;
    LevelCameraController* rig = nullptr;
    Player* player = nullptr;
    // Owned by the fixture and not by the tree; the static main_environment points at it.
    std::unique_ptr<LevelEnvironment> environment = std::make_unique<LevelEnvironment>();
    eng::AnimationPlayer* scenery_animation = nullptr;
    ScreenEffectRecorder flashes;
    std::optional<TestLevelProvider> provider;  // after the level manager, which offers no level
    Piece* piece = nullptr;
    // Counts shop_finished, over all the pieces of a test.
    int finished = 0;
    // Counts extra_sacrifice, over all the pieces of a test.
    int extra = 0;
};

TEST(ShopLayout, RowsAndAltarsSpreadWithinTheirSpans) {
    struct Case {
        int count;
        std::vector<float> rows;
        std::vector<float> objects;
    };
    // In these cases the first row lies at -10 and the rest go further back, 8 apart for two rows
    // and 7 apart for three. Altars are centred on 0: two stand 5 apart, three stand 3.5 apart. No
    // rows or no altars give an empty list.
    const Case cases[] = {
        {0, {}, {}}, {1, {-10}, {0}}, {2, {-10, -18}, {-2.5f, 2.5f}}, {3, {-10, -17, -24}, {-3.5f, 0, 3.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Piece::get_line_positions(c.count), c.rows);
        EXPECT_EQ(Piece::get_object_positions(c.count), c.objects);
    }
    EXPECT_EQ(Piece::get_line_title(Piece::LineStyle::Start), "shop_start");
    EXPECT_EQ(Piece::get_line_title(Piece::LineStyle::BuyOne), "shop_buy_one");
    // The buy-any row has an empty title, unlike the three other styles.
    EXPECT_EQ(Piece::get_line_title(Piece::LineStyle::BuyAny), "");
    EXPECT_EQ(Piece::get_line_title(Piece::LineStyle::Sacrifice), "shop_sacrifice");
}

TEST_F(ShopTest, RowsComeFromTheLevelWithTheTestWaresAsTheBuyAnyRow) {
    struct Case {
        const char* name;
        int start, one, any, test;
        std::vector<eng::Vector3> altars;
    };
    // An altar stands 3 in front of its row's position. Three rows at -10, -17 and -24 give altars
    // at -7, -14 and -21; two rows at -10 and -18 give -7 and -15. Empty rows take no place, so a
    // lone buy-any row moves up to the front.
    const Case cases[] = {
        {"all three",
         1,
         2,
         3,
         0,
         {{0, 0, -7}, {-2.5f, 0, -14}, {2.5f, 0, -14}, {-3.5f, 0, -21}, {0, 0, -21}, {3.5f, 0, -21}}},
        {"start only", 1, 0, 0, 0, {{0, 0, -7}}},
        {"test wares added", 1, 0, 0, 2, {{0, 0, -7}, {-2.5f, 0, -15}, {2.5f, 0, -15}}},
        {"test wares in place of the level's", 0, 0, 3, 1, {{0, 0, -7}}},
    };
    // A slot has to have earned coins for the shop to open, even though these wares cost nothing.
    slot.meta->gain_coins(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->buy_start = wares(c.start);
        level->buy_one = wares(c.one);
        level->buy_as_many = wares(c.any);
        make_piece();
        // The test wares belong to the piece and not to the level, so they are set on each new
        // piece before it opens.
        piece->test_objs = wares(c.test);
        open();
        EXPECT_EQ(altar_places(), c.altars);
        EXPECT_EQ(open_altars(), int(c.altars.size()));
        EXPECT_TRUE(score->is_in_shop_mode());
        EXPECT_EQ(hold_weapon(), PlayerWeapon::WeaponID::TOUCH_ONLY);
    }
    // The message is evaluated just when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(slot.log.problems.empty()) << slot.log.problems.front();
}

TEST_F(ShopTest, BuyingOneOfTheBuyOneRowClosesTheOthersAndBuyAnyWaresGoOneByOne) {
    slot.meta->gain_coins(100);
    level->buy_one = wares(3, 10);
    level->buy_as_many = wares(2, 10);
    open();
    // Rows at -10 and -18 of the piece: the altars at world z 7 and -1.
    ASSERT_EQ(open_altars(), 5);
    // The middle altar of the three in the front row, at x 0. Its price takes the purse from 100
    // to 90.
    buy(0, PIECE_Z - 7);
    EXPECT_EQ(slot.meta->get_coins_amount(), 90);
    // Of the five altars the bought one has left the list. The other two of its row are closed but
    // still listed first, followed by the two open buy-any altars.
    const std::vector<GenericAltar*> after_one = piece->get_altars();
    ASSERT_EQ(after_one.size(), 4u) << "the bought altar went";
    EXPECT_TRUE(after_one[0]->is_finished());
    EXPECT_TRUE(after_one[1]->is_finished());
    EXPECT_EQ(open_altars(), 2) << "the buy-any row stays open";
    // The second of two rows lies at -18, so its altars stand at -15 of the piece. Two purchases
    // here at 10 each take the purse from 90 to 70.
    buy(-2.5f, PIECE_Z - 15);
    EXPECT_EQ(open_altars(), 1);
    buy(2.5f, PIECE_Z - 15);
    EXPECT_EQ(open_altars(), 0);
    EXPECT_EQ(slot.meta->get_coins_amount(), 70);
    EXPECT_EQ(finished, 0) << "only a start ware ends the shop";
}

TEST_F(ShopTest, AWareThePurseCannotPayIsRefusedAndItsAltarStaysOpen) {
    slot.meta->gain_coins(5);
    level->buy_as_many = wares(1, 10);
    open();
    // The purse holds 5 and the price is 10, so the finger is held for the full wait and nothing
    // may change.
    buy(0, PIECE_Z - 7);
    EXPECT_EQ(open_altars(), 1);
    EXPECT_EQ(slot.meta->get_coins_amount(), 5);
}

TEST_F(ShopTest, AStartPurchaseClosesTheShopOnceInOrder) {
    SoundPosts sound(slot.tree, "Music");
    slot.meta->gain_coins(10);
    level->buy_start = wares(2);
    level->buy_as_many = wares(2);
    open();
    // Opening the shop sets this speed to 0. A value that is neither 0 nor 1 proves that closing
    // writes 1 itself.
    scenery_animation->set_speed_scale(0.5);
    // Forgets the sounds of the opening, so the posts counted below come from the closing.
    sound.clear();
    auto music = [&sound] {
        std::vector<std::string> out;
        for (const std::string& post : sound.posts())
            if (post.starts_with("MUSIC_")) out.push_back(post);
        return out;
    };
    std::vector<std::string> at_finish;
    // Takes a snapshot at the moment of the signal, which fixes the order: the scenery, the flash,
    // the stop animation and both music posts come before it, while closing the altars and leaving
    // shop mode come after. That is why all four altars, the bought one included, still count as
    // open.
    piece->shop_finished.connect(piece, [&] {
        at_finish.push_back(eng::str("speed ", scenery_animation->get_speed_scale()));
        at_finish.push_back(eng::str("flashes ", flashes.effects.size()));
        at_finish.push_back(eng::str("stop ", piece->animation.get()->get_current_animation()));
        at_finish.push_back(eng::str("posts ", music().size()));
        at_finish.push_back(eng::str("open ", open_altars()));
        at_finish.push_back(eng::str("shop mode ", score->is_in_shop_mode()));
    });
    buy(-2.5f, PIECE_Z - 7);
    EXPECT_EQ(at_finish, (std::vector<std::string>{"speed 1", "flashes 1", "stop stop", "posts 2", "open 4",
                                                   "shop mode true"}));
    EXPECT_EQ(music(),
              (std::vector<std::string>{"MUSIC_STOP on AudioManager", "MUSIC_SHOP_END on AudioManager"}));
    // The second start altar is touched while the shop is already closing, which must not emit
    // shop_finished again.
    buy(2.5f, PIECE_Z - 7);
    step_seconds(1);
    EXPECT_EQ(finished, 1) << "a second start ware bought while the altars close ends nothing more";
    // Calling finish() directly on a finished shop must change nothing: no further signal, music
    // or flash.
    eng::start(piece->finish());
    step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(music().size(), 2u);
    EXPECT_EQ(flashes.effects, std::vector<ScreenEffect>{ScreenEffect::ShortFlash});
    EXPECT_EQ(open_altars(), 0);
    EXPECT_TRUE(piece->get_altars().empty());
    EXPECT_FALSE(score->is_in_shop_mode());
}

TEST_F(ShopTest, AShopThatDoesNotOpenLeavesThePlayerItsHoldWeapon) {
    struct Case {
        const char* name;
        bool rows;
        bool coins_earned;
        bool opens;
    };
    // The case that opens stands last, because it takes the blue weapon and stops the scenery, and
    // the loop puts neither back. The two cases before it check that both are untouched.
    const Case cases[] = {{"no row", false, true, false},
                          {"a slot that never earned a coin", true, false, false},
                          {"a slot with coins", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens the slot afresh, so coins earned in one case do not count in the next.
        slot.open();
        // Both branches leave 50 coins in the purse, but just gain_coins() counts as earning. The
        // shop decides by what was earned, not by what the purse holds.
        if (c.coins_earned)
            slot.meta->gain_coins(50);
        else
            slot.meta->set_coins_amount(50);
        level->buy_start = c.rows ? wares(1) : wares(0);
        make_piece();
        finished = 0;
        open();
        // A shop that does not open still reports that it finished, so whoever waits for the
        // signal can go on.
        EXPECT_EQ(finished, c.opens ? 0 : 1);
        EXPECT_EQ(open_altars(), c.opens ? 1 : 0);
        EXPECT_EQ(hold_weapon(), c.opens ? PlayerWeapon::WeaponID::TOUCH_ONLY : PlayerWeapon::WeaponID::BLUE);
        EXPECT_EQ(scenery_animation->get_speed_scale(), c.opens ? 0.0 : 1.0);
        EXPECT_EQ(score->is_in_shop_mode(), c.opens);
    }
}

TEST_F(ShopTest, AnArcadeRunSellsFirstAndThenAsksForSacrificesTurnByTurn) {
    slot.meta->gain_coins(100);
    level->is_arcade_mode = true;
    level->buy_start = wares(1);
    level->buy_one = wares(2);
    Piece::arcade_shop_clear();
    // Run on each new piece, since these fields belong to the piece. The setup is read by shop: no
    // extra turns for the first, two for the second. The texts title the extra turns in order.
    auto setup = [this] {
        piece->sacrifice_line = wares(3);
        piece->repeated_sacrifices_setup = {0, 2};
        piece->second_sacrifices_text = {"shop_again", "shop_last"};
    };
    // First shop: the level's rows and the touch-only weapon.
    setup();
    open();
    // One start ware and two buy-one wares; the sacrifice row is not offered in the first shop.
    EXPECT_EQ(open_altars(), 3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"shop_start", "shop_buy_one"}));
    EXPECT_EQ(hold_weapon(), PlayerWeapon::WeaponID::TOUCH_ONLY);
    EXPECT_EQ(Piece::current_arcade_shop_stage, 1);
    buy(0, PIECE_Z - 7);
    EXPECT_EQ(finished, 1);

    // Second shop: a sacrifice row, then two extra turns under the next titles.
    make_piece();
    setup();
    finished = 0;
    open();
    EXPECT_EQ(Piece::current_arcade_shop_stage, 2);
    EXPECT_EQ(titles(), std::vector<std::string>{"shop_sacrifice"});
    ASSERT_EQ(open_altars(), 3);
    // Buying from the first sacrifice row starts extra turn 1, with a fresh row of three under a
    // new title. The two seconds leave time for the old row to go and the new one to open.
    buy(0, PIECE_Z - 7);
    step_seconds(2);
    EXPECT_EQ(piece->get_sacrifice_turns(), 1);
    EXPECT_EQ(titles(), std::vector<std::string>{"shop_again"});
    EXPECT_EQ(open_altars(), 3);
    buy(3.5f, PIECE_Z - 7);
    step_seconds(2);
    // The signal belongs to purchases made within extra turns, so the second sacrifice is the
    // first to count. The third brings it to 2, and with both turns used the shop finishes.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(titles(), std::vector<std::string>{"shop_last"});
    buy(-3.5f, PIECE_Z - 7);
    step_seconds(1);
    EXPECT_EQ(extra, 2);
    EXPECT_EQ(piece->get_sacrifice_turns(), 2);
    EXPECT_EQ(finished, 1);
    // The recorder spans the whole test, hence 1 + 2 + 1 flashes.
    EXPECT_EQ(flashes.effects.size(), 4u) << "the first shop's close, two turns, this close";
    EXPECT_TRUE(slot.log.problems.empty()) << slot.log.problems.front();

    // Third shop: past the setup it reads its last element, with a warning.
    make_piece();
    setup();
    // The third shop would need index 2 of a setup with two elements. It takes the last one, 2, so
    // the sacrifice below still leads to an extra turn, and exactly one problem is logged.
    open();
    EXPECT_EQ(Piece::current_arcade_shop_stage, 3);
    buy(0, PIECE_Z - 7);
    step_seconds(2);
    EXPECT_EQ(piece->get_sacrifice_turns(), 1);
    ASSERT_EQ(slot.log.problems.size(), 1u) << testing::PrintToString(slot.log.problems);
    EXPECT_NE(slot.log.problems[0].find("StagePieceShop"), std::string::npos) << slot.log.problems[0];
}

TEST_F(ShopTest, APieceWithoutItsAltarSceneOrCurveSaysSoOnceAndStillFinishes) {
    slot.meta->gain_coins(10);
    level->buy_start = wares(1);
    piece->altar_scene = nullptr;
    // Without a scene no altar can be built, so the shop has nothing to sell. It must still emit
    // shop_finished, or a level waiting for it would stop there.
    open();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(slot.log.problems, std::vector<std::string>{"[SHOP] StagePieceShop has no altar scene"});

    make_piece();
    slot.log.problems.clear();
    piece->altars_appear_delay = nullptr;
    // Started by hand because open() would wait 1.5 seconds and hide a pause. Two frames are about
    // 0.033 seconds, less than even the fixture's usual 0.05.
    eng::start(piece->start_shop());
    step(2);
    EXPECT_EQ(open_altars(), 1) << "no pause before the altar opens";
    EXPECT_EQ(slot.log.problems, std::vector<std::string>{"[SHOP] StagePieceShop has no altar delay curve"});
}

TEST_F(ShopTest, ScrollingObjectsReturnOnceTheyReachTheFront) {
    slot.meta->gain_coins(10);
    eng::Node3D* object = piece->objs_container.get()->add_new<eng::Node3D>("Thing");
    // Close enough to the front for one step to carry it past: -1 + 2 is 1, so it goes back to
    // -40. The object at -30 just moves on to -28.
    object->set_position(eng::Vector3(0, 0, -1));
    eng::Node3D* far = piece->objs_container.get()->add_new<eng::Node3D>("Far");
    far->set_position(eng::Vector3(0, 0, -30));
    // The material's offset need not start at 0, so the check compares the change.
    const float offset = piece->mat_to_move->get_uv1_offset().z;
    eng::start(piece->start_shop());
    // One long step of 0.1 seconds in place of the usual frames makes the distance a round 2
    // units, which is 20 units per second.
    slot.tree.step_frames(1, 0.1);
    EXPECT_FLOAT_EQ(object->get_position().z, -40.0f);
    EXPECT_FLOAT_EQ(far->get_position().z, -28.0f);
    EXPECT_FLOAT_EQ(piece->mat_to_move->get_uv1_offset().z - offset,
                    2.0f * piece->mat_to_move_speed_multiplier);
}

}  // namespace
