/*
 * Starts the whole game inside a test through install_startup_scene and steps its tree by hand.
 * The tests check that the global managers come up, that the command line's level or scene is
 * opened or refused, and that settings survive a damaged file. The last two go through the
 * registered resources: the known paths must exist, and the registered scenes must start and run
 * without a logged problem. A level does not appear at once: it comes after a save and behind a
 * transition, so tests that need one step frames on an artificial clock until the level manager
 * has it.
 */
#include "game/startup/startup_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "demo/render_gallery.h"
#include "demo/ui_gallery.h"
#include "engine/access/accessibility.h"
#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_npc_intro.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_vevivu_sidekick.h"
#include "game/elements/enemy/bosses/cachorro/graphic_boss_cachorro.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/ball_graphic.h"
#include "game/elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand.h"
#include "game/elements/enemy/bosses/goleiro/boss_goal_area.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_score.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_hand.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/enemy/bosses/trem/adao/boss_3_adao_sidekick.h"
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/enemy/bosses/trem/boss_trem_weak_point.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura_part.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/lvl_1/lvl_1_flag.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/graphic_mobile_phone.h"
#include "game/elements/levels/lvl_hub/lvl_hub.h"
#include "game/elements/levels/lvl_load/lvl_load.h"
#include "game/elements/levels/lvl_load/slot_panel_button.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/elements/levels/lvl_tests/test_generic_object.h"
#include "game/elements/levels/lvl_tests/test_generic_vfx.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/elements/npc/npc.h"
#include "game/elements/npc/npc_basic.h"
#include "game/elements/npc/npc_talking_alone.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "game/elements/player/player_trail_mark.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/powerups/altar/graphic_altar.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/elements/powerups/button/powerup_sign.h"
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"
#include "game/elements/stage_pieces/shop/shop_text_title.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/elements/ui/fps_counter/fps_counter.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"
#include "game/elements/ui/menus/credits_menu/credits_entry_display.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "game/elements/ui/menus/credits_menu/credits_section_display.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/elements/ui/menus/level_clear_menu/game_over_line_stars_all.h"
#include "game/elements/ui/menus/level_selection_menu/level_selection_menu.h"
#include "game/elements/vfx/vfx_create_shot/vfx_create_shot.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/elements/vfx/vfx_pillar_of_light/vfx_pillar_of_light.h"
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"
#include "game/ephemeral/sound_test.h"
#include "game/modules/accessibility_manager/accessibility_manager.h"
#include "game/modules/accessibility_manager/accessibility_text_preview.h"
#include "game/modules/dev_manager/src/debug_callback_box.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/menu_system/menu_aggregator.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/enemyGeneration/enemy_generation_test.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_piece_children.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pressable/draggable.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/pressable/pressable_button.h"
#include "game/systems/score/score_combo_show.h"
#include "game/systems/score/score_display_letter.h"
#include "game/systems/score/score_hud.h"
#include "game/systems/score/score_show.h"
#include "game/systems/score/unpositioned_score_show.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/systems/testing/model_tester.h"
#include "game/systems/time/time_manager.h"
#include "game/systems/time/time_slowdown.h"
#include "game/systems/translation/text_manager.h"
#include "game/systems/ui/display_semaphor.h"
#include "game/tests/altars_scene.h"
#include "game/tests/crowd_priest_scene.h"
#include "game/tests/dev_manager_scene.h"
#include "game/tests/dialogue_scene.h"
#include "game/tests/effects_scene.h"
#include "game/tests/enemy_framework.h"
#include "game/tests/feedback_motion.h"
#include "game/tests/health_scene.h"
#include "game/tests/hud_scene.h"
#include "game/tests/level_end_scene.h"
#include "game/tests/level_flow.h"
#include "game/tests/level_runner.h"
#include "game/tests/menus_scene.h"
#include "game/tests/meta_progression.h"
#include "game/tests/objects_waves.h"
#include "game/tests/platform_services_scene.h"
#include "game/tests/player_fingers.h"
#include "game/tests/player_fingers_shot.h"
#include "game/tests/pressables.h"
#include "game/tests/road_robots.h"
#include "game/tests/score_scene.h"
#include "game/tests/settings_scene.h"
#include "game/tests/shop_scene.h"
#include "game/tests/snippets_challenges.h"
#include "game/tests/sound_palette.h"
#include "game/tests/special_enemies.h"
#include "game/tests/stage_camera.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// The scenes registered from their own files. The linker drops a file that nothing refers to, and its
// registration with it: its path would then be missing here.
constexpr std::string_view kKnownScenes[] = {demo::UI_GALLERY_SCENE,
                                             demo::RenderGallery::SCENE_PATH,
                                             FeedbackMotionScene::SCENE_PATH,
                                             LevelRunnerScene::SCENE_PATH,
                                             SoundPaletteScene::SCENE_PATH,
                                             HealthScene::SCENE_PATH,
                                             Health::DAMAGED_SOUND_BASIC,
                                             Health::INVULNERABLE_SOUND_BASIC,
                                             Player::SCENE_PATH,
                                             PlayerToken::SCENE_PATH,
                                             PlayerWeaponHold::TOUCH_ONLY_SCENE_PATH,
                                             PlayerTrailMark::GROUND_SCENE_PATH,
                                             PlayerTrailMark::WATER_SCENE_PATH,
                                             PlayerTrailMark::CLOUD_SCENE_PATH,
                                             PlayerFingersScene::SCENE_PATH,
                                             PlayerFingersShot::LEVEL_1_PATH,
                                             PlayerFingersShot::TAP_PATH,
                                             PressableButton::SCENE_PATH,
                                             Draggable::SCENE_PATH,
                                             Holdable::SCENE_PATH,
                                             HoldableChargingFeedback::SCENE_PATH,
                                             PressablesScene::SCENE_PATH,
                                             Menu::SCENE_PATH,
                                             MenuAggregator::SCENE_PATH,
                                             PromptWindow::SCENE_PATH,
                                             MenusScene::SCENE_PATH,
                                             SaveManager::GAME_SAVE_WARNING,
                                             ObjectPool::SCENE_PATH,
                                             TimeManager::SCENE_PATH,
                                             StageCameraScene::SCENE_PATH,
                                             StageCameraScene::PLAIN_PIECE_PATH,
                                             StageCameraScene::PILLARS_PIECE_PATH,
                                             StageMeasure::SCENE_PATH,
                                             ScoreScene::SCENE_PATH,
                                             VFXCreateShot::SCENE_PATH,
                                             EffectsScene::SCENE_PATH,
                                             VFX_PillarOfLight::SCENE_PATH,
                                             VFX_Smoke_Pillar::SCENE_PATH,
                                             vfx_explosion::SCENE_PATH,
                                             vfx_explosion::BOSS_SCENE_PATH,
                                             ScoreHUD::SCENE_PATH,
                                             HUD::SCENE_PATH,
                                             HudTestScene::SCENE_PATH,
                                             ScoreDisplayLetter::SCENE_PATH,
                                             ScoreShow::SCENE_PATH,
                                             UnpositionedScoreShow::SCENE_PATH,
                                             ScoreComboShow::SCENE_PATH,
                                             LevelManager::SCENE_PATH,
                                             LevelTransition::SCENE_PATH,
                                             LevelTransition::FADEOUT_SCENE_PATH,
                                             LevelTransition::SIDESLIDE_SCENE_PATH,
                                             LevelFlowScene::SCENE_PATH,
                                             CoinsChangerTag::SCENE_PATH,
                                             LevelSelectionMenu::SCENE_PATH,
                                             FpsCounter::SCENE_PATH,
                                             TestGenericObject::SCENE_PATH,
                                             TestGenericVfx::SCENE_PATH,
                                             SoundTest::SCENE_PATH,
                                             EnemyGenerationTest::SCENE_PATH,
                                             ModelTester::SCENE_PATH,
                                             MetaProgressionScene::SCENE_PATH,
                                             ObjectsWavesScene::SCENE_PATH,
                                             ObjectsWavesScene::BOX_PATH,
                                             ObjectsWavesScene::ALTAR_PATH,
                                             RoadRobotsScene::SCENE_PATH,
                                             PlatformServicesScene::SCENE_PATH,
                                             CreditsEntryDisplay::SCENE_PATH,
                                             CreditsSectionDisplay::SCENE_PATH,
                                             CreditsMenu::IN_PAUSE_SCENE_PATH,
                                             CreditsEndgame::SCENE_PATH,
                                             CreditsInfo::RECORD_PATH,
                                             DebugCallbackBox::SCENE_PATH,
                                             GameOverMenu::LEVEL_CLEAR_SCENE_PATH,
                                             GameOverMenu::GAME_OVER_SCENE_PATH,
                                             GameOverMenu::RESUME_LINE_PATH,
                                             GameOverLineStarsAll::SCENE_PATH,
                                             LevelEndScene::SCENE_PATH,
                                             DevManagerScene::SCENE_PATH,
                                             TextFlowBubble::SCENE_PATH,
                                             TextFlowZap::SCENE_PATH,
                                             TextFlowZap::SYSTEM_SCENE_PATH,
                                             TextFlowZapSpeakerInfoDisplay::SCENE_PATH,
                                             TextFlowPlayerZap::SCENE_PATH,
                                             ZapImagesInfo::RESOURCE_PATH,
                                             DialogueScene::SCENE_PATH,
                                             Graphic_Altar::SCENE_PATH,
                                             NPC::SCENE_PATH,
                                             NPC_Basic::SCENE_PATH,
                                             NPCTalkingAlone::SCENE_PATH,
                                             HUBNpc::SCENE_PATH,
                                             CrowdPriestScene::SCENE_PATH,
                                             SpecialEnemiesScene::SCENE_PATH,
                                             EnemyFrameworkScene::SCENE_PATH,
                                             GenericAltar::SCENE_PATH,
                                             AltarWalkAndOpen::SCENE_PATH,
                                             AltarTweenable::SCENE_PATH,
                                             Powerup_Sign::SCENE_PATH,
                                             Level_Cmd_Utils::HOLD_FIRE_RATE,
                                             Level_Cmd_Utils::HOLD_WARMUP,
                                             Level_Cmd_Utils::HOLD_LVLUP,
                                             AltarsScene::SCENE_PATH,
                                             LevelShopStagePiece::SCENE_PATH,
                                             ShopTextTitle::SCENE_PATH,
                                             ShopScene::SCENE_PATH,
                                             ChallengeController::SCENE_PATH,
                                             Enemy_Statue_Ivo::SCENE_PATH,
                                             Boss_Final::SCENE_PATH,
                                             Level4_AnimationTree::ENVIRONMENT_SCENE,
                                             Enemy_Statue_Ivo::DEATH_VFX_PATH,
                                             Enemy_Statue_Ivo_Zur_Sidekick::SCENE_PATH,
                                             LevelChallengeEstatua::SCENE_PATH,
                                             LevelChallengeEstatua::ARENA_PIECE_PATH,
                                             Boss_Goleiro::SCENE_PATH,
                                             Boss_Goleiro_Ball::SCENE_PATH,
                                             Graphic_Ball::SCENE_PATH,
                                             Boss_Goleiro_Hand::SCENE_PATH,
                                             Boss_Goleiro_GoalArea::SCENE_PATH,
                                             Boss_Goleiro_Placar::SCENE_PATH,
                                             lvl_2_sub_boss::SCENE_PATH,
                                             Boss_Pirulito::SCENE_PATH,
                                             Boss_Pirulito_Pizza::SCENE_PATH,
                                             Boss_Pirulito_Nando_Sidekick::SCENE_PATH,
                                             Boss_Pirulito_Hand::SCENE_PATH,
                                             LevelSubBossPirulito::SCENE_PATH,
                                             stage_piece_velmora::P7,
                                             DisplaySemaphor::SCENE,
                                             LevelPieceChildren::SCENE_PATH,
                                             LevelChallengeTraffic::SCENE_PATH,
                                             LevelChallengeTraffic::CRAZY_SCENE_PATH,
                                             LevelChallengeTraffic::STREET_PIECE_PATH,
                                             SlotPanelButton::SCENE_PATH,
                                             lvl_load::SCENE_PATH,
                                             lvl_load::LEVEL_INFO,
                                             lvl_hub::SCENE_PATH,
                                             lvl_hub::LEVEL_INFO,
                                             lvl_hub::PACK_SCENE_PATH,
                                             lvl_hub::WELCOME_SCENE_PATH,
                                             GraphicMobilePhone::SCENE_PATH,
                                             Lvl1Flag::SCENE_PATH,
                                             SnippetsChallengesScene::SCENE_PATH,
                                             SnippetsChallengesScene::SNIPPETS_PATH,
                                             Boss_Trem::SCENE_PATH,
                                             Boss_Trem_Graphic::SCENE_PATH,
                                             Boss_Trem_Face::SCENE_PATH,
                                             Boss_Trem_WeakPoint::SCENE_PATH,
                                             Boss_Trem_AdaoSidekick::SCENE_PATH,
                                             Boss_Trem_AdaoWall::SCENE_PATH,
                                             LevelBossTrem::SCENE_PATH,
                                             Boss_Cachorro::SCENE_PATH,
                                             Graphic_Boss_Cachorro::SCENE_PATH,
                                             Boss_Cachorro_Vevivu_Sidekick::SCENE_PATH,
                                             Boss_Cachorro_Intro::SCENE_PATH,
                                             Boss_Cachorro_Item_Distributor::FOOD_SCENE_PATH,
                                             LevelBossCachorro::SCENE_PATH,
                                             Boss_Hand_Fissure::SCENE_PATH,
                                             ProjEnemyRachaduraPart::SCENE_PATH,
                                             Boss_EvilHand::SCENE_PATH,
                                             LevelBossHand::SCENE_PATH,
                                             Boss_Final_Ivo_Scenery::SCENE_PATH,
                                             LevelBossIvo::SCENE_PATH,
                                             LevelBossIvo::CHASE_PIECE};

// A description of a plain level, for the start-up's --level.
constexpr const char* FIRST_LEVEL_INFO = "res://tests/startup/lvl_info_first";
// Kept apart from the description's path because the two are not interchangeable: the start-up
// takes the description as a level and refuses this scene path in its place.
constexpr const char* FIRST_LEVEL_SCENE = "res://tests/startup/lvl_first";
// Registered while the program's static objects are set up, so the tests find the path without
// preparing it. The factory builds a new level on each call, and the name "First" is what a test
// later reads back to know that this very level is running. As a registered scene it is also among
// those that the last test starts.
const eng::SceneRegistration first_level_scene{FIRST_LEVEL_SCENE, [] {
                                                   auto level = std::make_unique<Level>();
                                                   level->set_name("First");
                                                   return level;
                                               }};
// The description leads to the scene through lvl_resource_path. A start with this description
// therefore passes through both registrations: the id "first" shows that the description was used,
// the node name "First" that the scene was built from it.
const eng::ResourceRegistration first_level_info{FIRST_LEVEL_INFO, [] {
                                                     auto info = std::make_shared<LevelInfo>();
                                                     info->lvl_id = "first";
                                                     info->lvl_resource_path = FIRST_LEVEL_SCENE;
                                                     return info;
                                                 }};

// Gives each test a new tree, log capture and user directory. The file manager is reached through
// static calls and outlives a single test, so it is reset both before and after.
class StartupScene : public ::testing::Test {
protected:
    void SetUp() override { FileManager::reset(); }
    // Runs before the fixture's members are destroyed, so the tree and its managers still exist at
    // this point.
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }

    // The order of these three matters: members are destroyed from last to first, so the tree goes
    // while the user directory and the log capture are still there for anything its nodes do on
    // the way out.
    LogCapture log;
    TempUserDir user_dir;
    eng::SceneTree tree;
};

TEST_F(StartupScene, TheTimeManagerRunsTheTimeScaleFromTheStart) {
    // Empty options mean the normal start, with neither a level nor a scene named. The assertion
    // ends the test if the start is refused, since the lines below need the managers it creates.
    ASSERT_TRUE(kv7::install_startup_scene(tree, {}));
    tree.step_frames(1);
    ASSERT_NE(TimeManager::instance.get(), nullptr);
    EXPECT_NE(TimeManager::instance.get()->_time_control_on_off_anim.get(), nullptr) << "made from its scene";

    auto made = std::make_unique<TimeSlowdown>();
    // Set before the node is added, because the scale is checked right after add_child with no
    // frame in between: the slowdown has to take hold on entering the tree.
    made->time_delta = 0.5;
    TimeSlowdown* slowdown = tree.get_current_scene()->add_child(std::move(made));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.5);
    // queue_free only marks the node. It is deleted during the frame stepped next, and only after
    // that is the scale expected to be back at 1.0.
    slowdown->queue_free();
    tree.step_frames(1);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
}

// A scene of the command line, so that no level change begins.
TEST_F(StartupScene, TheGlobalSingletonsAreTheTreesAndTheCurrentInstances) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {.scene = std::string(LevelRunnerScene::SCENE_PATH)}));
    tree.step_frames(1);
    EXPECT_NE(SaveManager::instance.get(), nullptr);
    // A manager can be reached in two ways, through its static instance and through the tree. Both
    // must give the same node, or two callers could work on different state. The same comparison
    // is made for the other managers below.
    EXPECT_EQ(tree.get_singleton<SaveManager>(), SaveManager::instance.get());
    EXPECT_NE(SocialPlatformManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<SocialPlatformManager>(), SocialPlatformManager::instance.get());
    EXPECT_EQ(tree.get_singleton<TimeManager>(), TimeManager::instance.get());
    EXPECT_NE(AudioManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<AudioManager>(), AudioManager::instance.get());
    EXPECT_NE(AudioManager::instance.get()->get_listener(), nullptr) << "its start-up runs";
    // An assertion rather than an expectation, because the next line dereferences the pointer. The
    // menu exists from the start but must stay hidden.
    ASSERT_NE(Menu::instance.get(), nullptr);
    EXPECT_FALSE(Menu::instance.get()->is_visible());
    EXPECT_NE(DevManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<DevManager>(), DevManager::instance.get());
    ASSERT_NE(LevelManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<LevelManager>(), LevelManager::instance.get());
    EXPECT_FALSE(LevelManager::instance.get()->is_visible()) << "until the first transition";
    ASSERT_NE(Kv7MetaManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<Kv7MetaManager>(), Kv7MetaManager::instance.get());
    ASSERT_NE(TextManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<TextManager>(), TextManager::instance.get());
    EXPECT_NE(TextManager::instance.get()->get_language_row(), nullptr) << "its row is in the menu";
}

TEST_F(StartupScene, TheDeveloperToolsInitialiseBesideTheStartAndFollowTheCommandLine) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {.dev_tools = true}));
    // Initialising takes more than the install call, so a few frames pass before the state is
    // read.
    tree.step_frames(3);
    DevManager* dev = DevManager::instance.get();
    ASSERT_NE(dev, nullptr);
    EXPECT_TRUE(dev->is_initialized());
    EXPECT_TRUE(dev->tools_enabled());
    ASSERT_NE(dev->get_dev_page(), nullptr);
    EXPECT_EQ(Menu::instance.get()->get_aggregator({"Credits"})->get_priority(), 5);
    EXPECT_EQ(Menu::instance.get()->get_aggregator({"Info"})->get_priority(), 6);
    // The text after << is evaluated only when the check fails, which is when the list has an
    // entry, so front() is not called on an empty list. The same pattern is used in the tests
    // below.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(StartupScene, TheMetaManagerWorksOnTheDebugSlotOnceItHasLoaded) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {}));
    // The save slot is not there right after the install; three frames are given for it to load
    // before it is read.
    tree.step_frames(3);
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->get_current_save(), nullptr);
    EXPECT_EQ(meta->get_current_save()->get_file_name(), "slot_debug");
    // Only the length of the date is compared, since its value changes with the day on which the
    // test runs.
    EXPECT_EQ(meta->get_creation_date().size(), 10u) << "a new slot is dated";
    EXPECT_TRUE(meta->gain_coins(3));
    // The total equals the gain, which also shows that the new slot began without coins.
    EXPECT_EQ(meta->get_coins_amount(), 3);
}

TEST_F(StartupScene, OpensTheLevelDescriptionOfTheCommandLineBehindTheTransitionAfterSaving) {
    // The save shows its warning for a second of real time, which this clock lets pass frame by frame.
    std::uint64_t now_usec = 0;
    // The clock reads a local variable that the loop below moves on, so a second of waiting costs
    // only as many frames as fit into it and no real time.
    eng::Time::set_ticks_source([&now_usec] { return now_usec; });
    ASSERT_TRUE(kv7::install_startup_scene(tree, {.level = FIRST_LEVEL_INFO}));
    LevelManager* manager = LevelManager::instance.get();
    ASSERT_NE(manager, nullptr);
    // Remembers whether a transition was seen in any frame. Looking only at the end would not do,
    // as the transition may be gone by the time the level is there.
    bool covered = false;
    // The bound keeps a start that never reaches its level from hanging the test. 100000 frames of
    // 16667 microseconds are about 1667 seconds of artificial time, far more than the save's
    // one-second warning needs.
    for (int i = 0; i < 100000 && !manager->current_level.get(); ++i) {
        // A sixtieth of a second, rounded up to whole microseconds: 60 frames make 1,000,020, just
        // over one second. The clock and the step's own delta are separate, so both have to move
        // on by the same amount in every pass.
        now_usec += 16667;
        tree.step(1.0 / 60.0);
        covered = covered || !tree.get_root()->find_children_of_type<LevelTransition>().empty();
    }
    eng::Time::set_ticks_source(nullptr);
    ASSERT_NE(manager->current_level.get(), nullptr);
    EXPECT_TRUE(covered);
    // The node's name comes from the scene and the id on the next line from the description, so
    // the two together show that the manager holds a matching pair.
    EXPECT_EQ(manager->current_level.get()->get_name(), "First");
    EXPECT_EQ(manager->current_level_info->lvl_id, "first");
    // The order of events is read from the log: each search gives the position of the first line
    // with exactly this text. If the save line were missing, its position would be the end of the
    // list and the comparison below would fail.
    const auto saved = std::find(log.lines.begin(), log.lines.end(), "[GAME SAVE MANAGER] Saved all!");
    const auto removed =
        std::find(log.lines.begin(), log.lines.end(), "[LEVEL MANAGER] Will remove current level!");
    EXPECT_LT(saved, removed) << "the save is awaited before the level goes";
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

// Steps the start-up until the first level runs, with a real-time clock that passes frame by frame (the
// save before the change shows its warning for a second). Whether the level came.
bool step_to_first_level(eng::SceneTree& tree) {
    // Starts at zero on every call; the loop moves it on by one frame's length before each step,
    // so code run by the step already sees the new time.
    std::uint64_t now_usec = 0;
    eng::Time::set_ticks_source([&now_usec] { return now_usec; });
    LevelManager* manager = LevelManager::instance.get();
    // Stops in the first frame after which the manager has a level, so callers see that level as
    // young as possible. A level that is already there means no step at all. The manager is tested
    // before it is used: with none, the loop is skipped and the result is false.
    for (int i = 0; i < 100000 && manager && !manager->current_level.get(); ++i) {
        now_usec += 16667;
        tree.step(1.0 / 60.0);
    }
    // The source refers to a variable of this function, so it has to be taken away before the
    // function returns; a later reading of the clock would otherwise use a dead variable.
    eng::Time::set_ticks_source(nullptr);
    return manager && manager->current_level.get();
}

TEST_F(StartupScene, TheNormalStartOpensTheSaveSlotScreenBehindTheTransition) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {}));
    // Two frames are enough for the transition to be up, long before the level: the check on the
    // next line looks at the start of the change, and the helper then runs it to its end.
    tree.step_frames(2);
    EXPECT_FALSE(tree.get_root()->find_children_of_type<LevelTransition>().empty());
    ASSERT_TRUE(step_to_first_level(tree));
    // Compares the path of the description, not of the scene: without options the start-up chooses
    // the save slot screen through its level description.
    EXPECT_EQ(LevelManager::instance.get()->current_level_info->get_path(), lvl_load::LEVEL_INFO);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(StartupScene, TheSettingsOwnersHaveInitialisedWhenTheFirstLevelComes) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {.level = FIRST_LEVEL_INFO}));
    bool early_level = false;
    // Connected straight after the install and before the first frame, so a start of the first
    // level during the stepping below is noticed. The state is taken inside the signal, because a
    // look afterwards could not tell an owner that was ready in time from one that finished later.
    LevelManager::instance.get()->level_started.connect(LevelManager::instance.get(), [&] {
        const auto* access = tree.get_singleton<AccessibilityManager>();
        // Becomes true if either settings owner is absent or has not finished. The null tests
        // stand before the calls they guard, so a missing manager is recorded as a failure and
        // does not crash the test.
        early_level = !access || !access->is_initialized() || !GraphicSettingsManager::instance.get() ||
                      !GraphicSettingsManager::instance.get()->get_initialized();
    });
    ASSERT_TRUE(step_to_first_level(tree));
    EXPECT_FALSE(early_level);
    // Read once the level is there: the accessibility settings have by then set up their contrast
    // controller and their page in the menu.
    EXPECT_NE(eng::Accessibility::of(tree).high_contrast_controller(), nullptr);
    EXPECT_EQ(Menu::instance.get()->get_aggregator({"Access"})->get_priority(), 10);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

// A settings file that is no document is kept aside as it was, and the game starts with every setting at
// its default.
TEST_F(StartupScene, ADamagedSettingsFileStartsTheFirstLevelWithEverySettingAtItsDefault) {
    // Begins like a real settings document with a language entry, then breaks off without a
    // closing brace. A reader that kept what it understood before the break would start in pt_BR,
    // while the test wants the whole file to be disregarded.
    const std::string damaged = "{\"TEXT_MANAGER.LANGUAGE\":\"pt_BR\", broken";
    {
        // Binary mode writes the bytes unchanged, which the comparison at the end relies on. The
        // stream closes with the block around it, so the file is complete before the start-up gets
        // to read it.
        std::ofstream out(user_dir.path() / "game_settings", std::ios::binary);
        out << damaged;
    }
    ASSERT_TRUE(kv7::install_startup_scene(tree, {.level = FIRST_LEVEL_INFO}));
    ASSERT_TRUE(step_to_first_level(tree));
    // The default language is the system's locale in its standard form, so the expected value is
    // worked out on the machine and not written down here.
    EXPECT_EQ(TextManager::get_current_locale(),
              eng::TranslationServer::standardize_locale(eng::OS::get_locale()));
    EXPECT_EQ(GraphicSettingsManager::instance.get()->get_quality(), GraphicSettingsManager::Quality::Ultra);
    // Compared with a freshly constructed settings object, so a setting added later is covered as
    // long as it takes part in the comparison.
    EXPECT_EQ(eng::Accessibility::of(tree).get_settings(), eng::AccessibilitySettings());
    EXPECT_EQ(AudioManager::instance.get()->get_volume_sfx(), 100);
    int kept = 0;
    // Counts the files whose name begins with the damaged prefix and whose bytes equal the text
    // written above. The comparison yields 0 or 1, which is added to the count. Exactly one is
    // expected: the original must be neither lost nor altered, nor kept twice.
    for (const auto& entry : std::filesystem::directory_iterator(user_dir.path()))
        if (entry.path().filename().string().starts_with("game_settings.damaged"))
            kept += user_dir.bytes_of(entry.path().filename().string()) == damaged;
    EXPECT_EQ(kept, 1);
}

TEST_F(StartupScene, RefusesALevelThatIsNoDescriptionAndASceneThatDoesNotExist) {
    // Three ways to be refused: a level path that is no description, the path of a registered
    // level scene given where a description is wanted, and a scene path that is not registered.
    const kv7::StartupOptions refused[] = {{.level = "res://levels/level_1"},
                                           {.level = std::string(FIRST_LEVEL_SCENE)},
                                           {.scene = "res://no/such/scene"}};
    for (const kv7::StartupOptions& options : refused) {
        // Each entry sets only one of the two fields, so joining them names the one under test.
        SCOPED_TRACE(options.level + options.scene);
        EXPECT_FALSE(kv7::install_startup_scene(tree, options));
        // The frame gives a scene change that was put off the chance to happen; a refusal must
        // leave the tree without a current scene even then. The three attempts share one tree, so
        // something left by the first would show up in the next.
        tree.step_frames(1);
        EXPECT_EQ(tree.get_current_scene(), nullptr);
    }
}

TEST_F(StartupScene, EveryKnownSceneIsRegistered) {
    // Only asks whether the path is known and does not build the scene, so this test stays quick
    // and names every missing path in one run.
    for (std::string_view path : kKnownScenes) EXPECT_TRUE(eng::ResourceLoader::exists(path)) << path;
    // These paths come from the tables that the game code itself uses, so an entry added there is
    // checked here without touching the list above. The pieces and the level descriptions below
    // are handled in the same way, although the five levels are named one by one.
    for (const auto& button : PowerupButtons::WEAPON_BUTTONS)
        EXPECT_TRUE(eng::ResourceLoader::exists(button.scene)) << button.scene;
    for (std::string_view piece : stage_piece_velmora::PIECES)
        EXPECT_TRUE(eng::ResourceLoader::exists(piece)) << piece;
    for (std::string_view level : {level_infos::LVL_1, level_infos::LVL_2, level_infos::LVL_3,
                                   level_infos::LVL_4, level_infos::LVL_ARCADE})
        EXPECT_TRUE(eng::ResourceLoader::exists(level)) << level;
}

// What `kv7 --headless --scene PATH` does for every registered scene: it starts and runs without a
// warning or an error; a level scene with a description runs in the level manager.
TEST_F(StartupScene, EveryRegisteredSceneStartsAndRunsHeadless) {
    int scenes = 0;
    // Goes through whatever is registered and not through the list of known paths, so a newly
    // registered scene is tested without any change here.
    for (const std::string& path : eng::ResourceLoader::get_registered_paths()) {
        // The registered paths also include resources that are not scenes, such as level
        // descriptions. For those the cast gives null and the path is passed over without being
        // counted.
        const auto scene = std::dynamic_pointer_cast<eng::PackedScene>(eng::ResourceLoader::load(path));
        if (!scene) continue;
        SCOPED_TRACE(path);
        // Decides how the scene is run. If a description points to it, the start-up hands it to
        // the level manager, which takes the way through the save and the transition; otherwise it
        // becomes the tree's current scene directly.
        const bool is_level = kv7::find_level_info_of_scene(path) != nullptr;
        // The fixture's set-up runs once for the whole test, so its reset is repeated here for
        // each scene. The problems are cleared too; otherwise one scene's warning would be
        // reported again for those after it.
        FileManager::reset();
        log.problems.clear();
        // A new tree for each scene, in place of the fixture's own. It is destroyed at the end of
        // the pass, before the next scene is installed, so the managers of two runs do not live
        // side by side.
        eng::SceneTree scene_tree;
        // Ends the whole test if a scene cannot be installed, whereas a logged problem further
        // down is only noted and the loop goes on to the next scene.
        ASSERT_TRUE(kv7::install_startup_scene(scene_tree, {.scene = path}));
        if (is_level) {
            // A level has to be brought in first; without this, the frames below would be spent on
            // the transition and there would be no running level to look at.
            ASSERT_TRUE(step_to_first_level(scene_tree));
        }
        // 30 frames of a sixtieth make half a second of game time, so the first updates of the
        // scene run as well as its creation.
        scene_tree.step_frames(30, 1.0 / 60);
        // For a level the node to look at belongs to the level manager; the tree's current scene
        // is something else in that case.
        const eng::Node* running =
            is_level ? LevelManager::instance.get()->current_level.get() : scene_tree.get_current_scene();
        ASSERT_NE(running, nullptr);
        // The running node must come from the very path that was asked for. For a level this also
        // shows that the description found for the scene leads back to the same scene.
        EXPECT_EQ(running->get_scene_file_path(), path);
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
        ++scenes;
    }
    // Guards against a loop that passes because it ran too little: if loading or the cast began to
    // fail for many paths, they would be skipped in silence and the count would fall below the
    // size of the list.
    EXPECT_GE(scenes, int(std::size(kKnownScenes)));
}

}  // namespace
