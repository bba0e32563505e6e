/*
 * Registers a level description and set that lead to an arena with the train boss as its one
 * sub-level. The arena runs a coroutine that asks each frame for a point on the road to hold,
 * projects it to the screen and turns the change since the last frame into a touch, a drag or a
 * release. Choosing the point is kept apart from sending events: an empty choice means the finger
 * should be up. The loop remembers only whether its finger is down and where it last was.
 */
#include "game/tests/boss_train_scene.h"

#include <memory>
#include <string>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

// The game's own view of the road.
const eng::Vector3 EYE(0.0f, 18.0f, 11.0f);
const eng::Color SKY(0.85f, 0.6f, 0.55f);
constexpr float DAY_SUN = -1.0f;
constexpr float BOSS_SUN = -0.35f;
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
// The scripted finger: another index than the mouse's, and where it holds, toward the screen's bottom, far
// enough from its targets for its shots to hurt them.
constexpr int SCRIPT_FINGER = 7;
constexpr int PERSON_FINGER = 0;
constexpr float FINGER_BEHIND_CAMERA_POINT = 2.0f;

// The arena level: the sign, the weapons, the scripted finger, and then its only sub-level.
class BossTrainArena : public eng::Clones<BossTrainArena, Level> {
protected:
    void _ready() override {
        cmd_array({cmd_show_level_info(eng::load<LevelInfo>(boss_train_scene::INFO_PATH)),
                   cmd_callable(eng::Callable<void()>([] {
                       PlayerShotsScene::equip(TAP_BLUE);
                       PlayerShotsScene::equip(HOLD_BLUE);
                   }))});
        eng::start(finger_script());
    }

private:
    // Holds below the wall while it stands, then below the first opened face that lives; gives way for
    // good to a person's finger.
    eng::Coro<> finger_script() {
        // These two describe the last event sent: at is meaningful only after the first touch, and
        // down decides whether a release is still owed.
        bool down = false;
        eng::Vector2 at;
        // The script holds with a different index from the person's, so this test works even while
        // its own finger is down. A person's finger already down at the first test ends the script
        // without a single touch.
        while (!test_scenes::finger_down(PERSON_FINGER)) {
            co_await eng::next_frame();
            const std::optional<eng::Vector3> target = finger_target();
            if (!target) {
                // Lifts at the last point sent, since there is no new one; the next target then
                // begins with a fresh touch.
                if (down) eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, at, false));
                down = false;
                continue;
            }
            const eng::Vector2 screen = test_scenes::screen_of(*target);
            if (!down) {
                eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen, true));
                down = true;
            } else if (screen != at) {
                // Sent only when the projected point has moved, with the real motion: from (400,
                // 900) to (404, 900) the relative part is (4, 0).
                eng::Input::parse_input_event(eng::InputEventScreenDrag(SCRIPT_FINGER, screen, screen - at));
            }
            at = screen;
        }
        // Reached when a person takes over in mid-hold; the scripted finger is released so that it
        // does not stay pressed beside theirs.
        if (down) eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, at, false));
    }

    LevelBossTrem* fight() const { return dynamic_cast<LevelBossTrem*>(get_current_sub_level()); }

    // The depth comes from the camera rig and only x from the target: with the rig at z -30 and a
    // face at x 1.5, the finger holds at (1.5, 0, -28). It is empty while the sub-level, the rig,
    // or both wall and train are absent.
    std::optional<eng::Vector3> finger_target() const {
        const LevelBossTrem* level = fight();
        const LevelCameraController* rig = LevelCameraController::instance.get();
        if (!level || !rig) return std::nullopt;
        const eng::Vector3 near = rig->get_pos() + eng::Vector3(0.0f, 0.0f, FINGER_BEHIND_CAMERA_POINT);
        if (const Boss_Trem_AdaoWall* wall = level->get_wall()) {
            return eng::Vector3(wall->get_global_position().x, 0.0f, near.z);
        }
        const Boss_Trem* train = level->get_train();
        if (!train) return std::nullopt;
        // Takes the first match in list order, not the nearest. A face that is gone or has no
        // health object is passed over, and so is one whose health reads zero even if it counts as
        // alive.
        for (const eng::Weak<Boss_Trem_Face>& face : train->get_faces()) {
            const Health* h = face.get() ? face->get_health() : nullptr;
            if (h && h->is_alive() && h->get_health() > 0.0f)
                return eng::Vector3(face->get_global_position().x, 0.0f, near.z);
        }
        // With no face to aim at, the finger stays down below the train itself instead of lifting.
        return eng::Vector3(train->get_global_position().x, 0.0f, near.z);
    }
};

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossTrainArena>();
    level->set_name("lvl_boss_train_arena");
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    test_scenes::add_arena_environment(*level, SKY, DAY_SUN,
                                       {{std::string(LevelBossTrem::BOSS_STATE), BOSS_SUN}});
    return level;
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    // Hands over the function, not a finished arena, so no arena is built while the set is being
    // made.
    set->parent_level = std::make_shared<eng::PackedScene>(build_arena);
    set->sub_levels = {eng::load<eng::PackedScene>(LevelBossTrem::SCENE_PATH)};
    return set;
}

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_boss_train";
    info->lvl_resource_path = std::string(boss_train_scene::SET_PATH);
    return info;
}

// The paths are compile-time constants, so they are ready when this runs during static
// initialisation, whatever order the source files are initialised in.
const eng::ResourceRegistration set{boss_train_scene::SET_PATH, make_set};
const eng::ResourceRegistration info{boss_train_scene::INFO_PATH, make_info};

}  // namespace
