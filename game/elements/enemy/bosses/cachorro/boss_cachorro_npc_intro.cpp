/*
 * Builds the dog's part of the intro as one command sequence and supplies the steps it runs. cmd()
 * reports missing inputs and lays out the order: talk and bark, run, wait for the screen exit,
 * land on the plate, camera and second talk, jump. Signals joined in _connect_scene() work
 * alongside it: they set pressed_once and _left_screen, which the sequence tests to choose its
 * timing and its path. Dodges run apart from the sequence and hand the sprite back to whatever was
 * playing. The last part paints the frames and assembles the scene, whose child names must match
 * the ones looked up here.
 */
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_npc_intro.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/core/str_case.h"
#include "engine/coro/await_signal.h"
#include "engine/math/rect2.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/cachorro/cachorro_sprite_frames.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/stage/stage_screen_measure.h"

namespace {

constexpr double FIRST_TALK_AFTER = 0.25;
constexpr double BARK_AFTER_TALK = 0.125;
constexpr float PRESSED_EXTRA_SPEED = 3.5f;
constexpr float RUN_DISTANCE = 30.0f;
constexpr double AFTER_LEAVING_SCREEN = 0.12;
constexpr float CAMERA_WAIT_UNPRESSED = 0.7f;
constexpr float CAMERA_WAIT_PRESSED = 0.4f;
constexpr double PAUSE = 0.25;
constexpr double JUMP_SECONDS = 0.75;
const eng::Vector3 JUMP_ARC(0.0f, 4.0f, 0.0f);
constexpr float PRESSED_OFFSET = -2.0f;
constexpr double PRESS_SLIDE_SECONDS = 0.25;

}  // namespace

// Children are found by the names build_scene() gives them. One that is absent or of another type
// is skipped, and the dog then just lacks that reaction.
void Boss_Cachorro_Intro::_connect_scene() {
    if (auto* pressable = dynamic_cast<Pressable*>(find_child("Pressable", false)))
        pressable->changed_pressed_state.connect(this, &Boss_Cachorro_Intro::set_pressed);
    if (auto* dodge = dynamic_cast<eng::Area3D*>(find_child("DodgeArea", false)))
        dodge->area_entered.connect(this, [this](eng::Area3D* area) { avoid(area); });
    // The flag latches: nothing here clears it, so the wait in cmd() still sees an exit that
    // happened between two of its tests.
    if (eng::VisibleOnScreenNotifier3D* n = notifier())
        n->screen_exited.connect(this, [this] { _left_screen = true; });
}

void Boss_Cachorro_Intro::_ready() {
    play("idle");
}

// Dialogues hang under the sprite, so they move along when set_pressed() slides it. A null result
// becomes a no-op command in cmd().
QuickDialogue* Boss_Cachorro_Intro::dialogue(const char* name) const {
    return dynamic_cast<QuickDialogue*>(get_node_or_null(eng::str("Sprite/", name)));
}

eng::VisibleOnScreenNotifier3D* Boss_Cachorro_Intro::notifier() const {
    return dynamic_cast<eng::VisibleOnScreenNotifier3D*>(
        get_node_or_null("Sprite/VisibleOnScreenNotifier3D"));
}

void Boss_Cachorro_Intro::play(std::string_view animation) {
    if (eng::AnimatedSprite3D* s = img.get()) s->play(animation);
}

// Starts the animation once, then waits for `loops` cycles of it. Without a sprite it ends at
// once, so the intro goes on instead of hanging.
eng::Coro<> Boss_Cachorro_Intro::play_loops(std::string animation, int loops) {
    play(animation);
    eng::AnimatedSprite3D* s = img.get();
    for (int i = 0; s && i < loops; ++i) co_await cachorro_sprites::next_cycle(*s);
}

// Also true before a run has started, so the answer tells something only after start_run(), as in
// the wait that follows the run in cmd().
bool Boss_Cachorro_Intro::is_run_over() const {
    return !_run || !_run->is_valid();
}

// Runs RUN_DISTANCE along the line to `toward` without stopping at it. At the default velocity
// that takes 30 / 12 = 2.5 seconds; after a press, 30 / 15.5, about 1.94.
void Boss_Cachorro_Intro::start_run(eng::Node3D* toward) {
    // The bonus goes into the field itself, so a second call after a press would add it again.
    if (pressed_once) velocity += PRESSED_EXTRA_SPEED;
    eng::Vector3 direction = toward ? toward->get_global_position() - get_global_position() : eng::Vector3();
    // A null target and one at the dog's own place both give a vector too short to normalize; +X
    // is the heading then.
    direction = direction.is_zero_approx() ? eng::Vector3(1.0f, 0.0f, 0.0f) : direction.normalized();
    _run = create_tween();
    _run->tween_property(this, eng::prop::global_position, get_global_position() + direction * RUN_DISTANCE,
                         double(RUN_DISTANCE / velocity));
    play("run4");
}

void Boss_Cachorro_Intro::stop_run() {
    if (_run) _run->kill();
}

// The run is killed first, as its tween would go on writing the global position and drag the dog
// away. The place is set after reparenting and in global space, so the new parent's transform does
// not shift it. Without a boss the dog keeps its parent, without `at` its place.
void Boss_Cachorro_Intro::land_on_plate(Boss_Cachorro* boss, eng::Node3D* at) {
    stop_run();
    eng::Node3D* plate_items = boss ? boss->food_parent.get() : nullptr;
    if (plate_items) reparent(plate_items);
    if (at) set_global_position(at->get_global_position());
}

eng::Coro<> Boss_Cachorro_Intro::bark() {
    co_await play_loops("attack", 2);
}

eng::Coro<> Boss_Cachorro_Intro::jump_into_hole() {
    eng::Node3D* hole = _hole.get();
    co_await play_loops("attack", 1);
    play("run");
    auto jump = create_tween();
    // The target is looked up again on each call of the lambda, so the jump follows a hole that
    // moves. If the hole is null or freed, the dog's own starting place is the target.
    eng::Weak<eng::Node3D> target(hole);
    const eng::Vector3 fallback = get_global_position();
    TransformUtils::tween_jump_global_dynamic(
        this, *jump,
        [target, fallback] {
            const eng::Node3D* t = target.get();
            return t ? t->get_global_position() : fallback;
        },
        JUMP_ARC, JUMP_SECONDS);
    hide();
    co_await jump->finished;
}

Level::CmdRef Boss_Cachorro_Intro::cmd(Level* lvl, StageMeasure* measure_boss,
                                       eng::Node3D* position_boss_intro_hole, eng::Node3D* position_hole,
                                       Boss_Cachorro* boss) {
    // Collects all missing inputs into one message: with measure_boss and boss null it lists
    // "measure_boss, boss". The sequence is still built, since the steps below each cope with a
    // null.
    std::string missing;
    for (const auto& [present, name] :
         {std::pair{measure_boss != nullptr, "measure_boss"},
          std::pair{position_boss_intro_hole != nullptr, "position_boss_intro_hole"},
          std::pair{position_hole != nullptr, "position_hole"}, std::pair{boss != nullptr, "boss"}})
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    if (!missing.empty())
        eng::push_error(eng::str("[BOSS] The intro dog has no ", missing, "; it goes on without"));

    eng::Weak<Boss_Cachorro_Intro> self(this);
    eng::Weak<eng::Node3D> intro_hole(position_boss_intro_hole);
    // jump_into_hole() is awaited as a member function without arguments, so the hole reaches it
    // through this field.
    _hole = position_hole;
    eng::Weak<Boss_Cachorro> weak_boss(boss);
    // The dog is looked up when the step runs, not when the sequence is built; a freed dog turns
    // the step into a no-op.
    const auto call = [self](const char* name, std::function<void(Boss_Cachorro_Intro&)> what) {
        return cmd_callable(eng::Callable<void()>(
            [self, what] {
                if (Boss_Cachorro_Intro* s = self.get()) what(*s);
            },
            name));
    };
    const auto await = [this](eng::Coro<> (Boss_Cachorro_Intro::*what)(), const char* name) {
        return cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, what, name), this);
    };
    // A freed dog counts as a passed test, otherwise the sequence would wait for a flag that
    // nothing can set any more.
    const auto wait_until = [self](const char* name, std::function<bool(const Boss_Cachorro_Intro&)> test) {
        return cmd_wait_callable(eng::Callable<eng::Variant()>(
            [self, test] {
                const Boss_Cachorro_Intro* s = self.get();
                return eng::Variant(!s || test(*s));
            },
            name));
    };
    // A missing dialogue or measure gives an empty command, so the sequence keeps its shape and
    // needs no null checks further down.
    const auto talk = [](QuickDialogue* d) { return d ? d->cmd_dialogue(true) : Level::CmdRef(cmd_nop()); };
    const auto camera = [lvl, measure_boss](float wait) {
        return measure_boss ? measure_boss->cmd_default_camera_tween(lvl, wait) : Level::CmdRef(cmd_nop());
    };
    // Dialogues are looked up while the sequence is being built, so they must already hang under
    // the sprite when cmd() is called.
    QuickDialogue* first = dialogue("QuickDialogue");
    eng::Weak<QuickDialogue> weak_first(first);

    // The order carries the illusion: the dog is moved to the plate only once it is out of view,
    // and the camera moves after that, so the player finds it already waiting by the hole.
    return cmd_sequence({
        cmd_parallel(
            {cmd_sequence({cmd_wait_seconds(FIRST_TALK_AFTER), talk(first), cmd_wait_seconds(BARK_AFTER_TALK),
                           await(&Boss_Cachorro_Intro::bark, "bark")}),
             cmd_sequence(
                 {wait_until("pressed_once", [](const Boss_Cachorro_Intro& s) { return s.pressed_once; }),
                  cmd_callable(eng::Callable<void()>(
                      [weak_first] {
                          if (QuickDialogue* d = weak_first.get()) d->stop_dialogue();
                      },
                      "stop first dialogue"))})},
            1),
        call("run", [intro_hole](Boss_Cachorro_Intro& s) { s.start_run(intro_hole.get()); }),
        // A dog that never came on screen never reports leaving it: its run's end stands in.
        wait_until("left the screen",
                   [](const Boss_Cachorro_Intro& s) {
                       // Without a notifier nothing could report the exit, so the wait passes at
                       // once. A finished run alone is not enough: a dog still in view must not be
                       // moved yet.
                       const eng::VisibleOnScreenNotifier3D* n = s.notifier();
                       return s._left_screen || !n || (s.is_run_over() && !n->is_on_screen());
                   }),
        cmd_wait_seconds(AFTER_LEAVING_SCREEN),
        call("land on the plate",
             [weak_boss, intro_hole](Boss_Cachorro_Intro& s) {
                 s.land_on_plate(weak_boss.get(), intro_hole.get());
             }),
        cmd_branch(eng::Callable<bool()>(
                       [self] {
                           // Decided when the sequence gets here, so a press during the run counts
                           // too. A pressed dog gets the shorter camera wait, 0.4 instead of 0.7,
                           // and skips the second dialogue.
                           const Boss_Cachorro_Intro* s = self.get();
                           return !s || s->pressed_once;
                       },
                       "pressed once"),
                   cmd_sequence({camera(CAMERA_WAIT_PRESSED), cmd_wait_seconds(PAUSE)}),
                   cmd_sequence({camera(CAMERA_WAIT_UNPRESSED), cmd_wait_seconds(PAUSE),
                                 talk(dialogue("DialogueHole")), cmd_wait_seconds(PAUSE)})),
        await(&Boss_Cachorro_Intro::jump_into_hole, "jump into the hole"),
        call("under the boss's parent",
             [weak_boss](Boss_Cachorro_Intro& s) {
                 // Takes the dog out of the boss's food_parent and makes it a sibling of the boss.
                 // With no boss or no parent it stays where it is.
                 Boss_Cachorro* b = weak_boss.get();
                 if (eng::Node* parent = b ? b->get_parent() : nullptr) s.reparent(parent);
             }),
    });
}

// pressed_once is set before the sprite check and is not cleared on release, so even a brief tap
// speeds up the run and shortens the talk.
void Boss_Cachorro_Intro::set_pressed(bool pressed) {
    if (pressed) pressed_once = true;
    eng::AnimatedSprite3D* s = img.get();
    if (!s) return;
    const float target = pressed ? PRESSED_OFFSET : 0.0f;
    if (s->get_position().x == target) return;
    // A release within the 0.25 seconds of the press slide would otherwise leave two tweens
    // writing the same x.
    if (_press) _press->kill();
    _press = create_tween();
    _press->tween_property(s, eng::prop::position_x, target, PRESS_SLIDE_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Expo);
}

void Boss_Cachorro_Intro::avoid(eng::Node*) {
    eng::AnimatedSprite3D* s = img.get();
    if (!s) return;
    std::string current = s->get_animation();
    // An area that enters during a parry is ignored; otherwise the parry itself would be saved as
    // the animation to go back to.
    if (eng::contains_nocase(current, "parry")) return;
    const int call = ++_avoids;
    play(eng::randi_range(0, 1) == 0 ? "parry1" : "parry2");
    eng::start(parry(call, std::move(current)));
}

// Goes back only if this is still the latest dodge and its parry still shows. If start_run() put
// on "run4" meanwhile, the names differ and the run stays. If a second dodge then picks the same
// parry, the names match, but call 1 no longer equals _avoids 2, so the return is left to the
// second.
eng::Coro<> Boss_Cachorro_Intro::parry(int call, std::string back_to) {
    eng::AnimatedSprite3D* s = img.get();
    if (!s) co_return;
    const std::string playing = s->get_animation();
    co_await cachorro_sprites::next_cycle(*s);
    // The sprite is fetched again, since it may have been freed during the wait.
    eng::AnimatedSprite3D* now = img.get();
    if (now && call == _avoids && now->get_animation() == playing) play(back_to);
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr int WIDTH = 40;
constexpr int HEIGHT = 28;
constexpr float PIXEL_SIZE = 0.06f;
const eng::Vector3 PRESS_BOX(2.6f, 2.0f, 1.6f);
// Reaches past the press box by 0.5 on each side in x and 0.4 in z, so a shot is noticed before it
// gets to the dog's pressable area.
const eng::Vector3 DODGE_BOX(3.6f, 2.0f, 2.4f);

// A small brown dog seen from the side: it barks with its mouth open, its legs scissor as it runs and it
// ducks to parry.
void paint_dog(eng::Image& image, std::string_view anim, int frame) {
    const eng::Color fur = KV7Colors::RED_DARK;
    const eng::Color belly = KV7Colors::PINK_LIGHGT;
    const eng::Color dark = KV7Colors::GREY_DARK;
    const auto rect = [&image](int x, int y, int w, int h, eng::Color c) {
        image.fill_rect(eng::Rect2i(x, y, w, h), c);
    };
    const bool parry = anim.starts_with("parry");
    // Parry frames sink by 5 and then 7 pixels. At 7 the body ends at row 17 + 10 = 27, just
    // inside the 28-pixel image.
    const int duck = parry ? 5 + 2 * frame : 0;
    // The prefix covers both "run" and "run4". On odd frames the legs close in by 3 pixels each,
    // from x 8 and 24 to 11 and 21, and the tail lifts by 3.
    const int stride = anim.starts_with("run") ? 3 * (frame % 2) : 0;
    rect(6, 10 + duck, 24, 10, fur);
    rect(9, 16 + duck, 18, 4, belly);
    rect(26, 3 + duck, 12, 10, fur);
    rect(34, 6 + duck, 3, 2, dark);
    rect(38, 7 + duck, 2, 3, dark);
    if (anim == "attack" && frame == 1) rect(32, 11 + duck, 7, 3, KV7Colors::RED_LIGHT);
    rect(27, 0 + duck, 4, 4, dark);
    rect(2, 8 + duck - stride, 5, 3, fur);
    // A ducked body covers nearly all of the rows the legs would take, so they are left out.
    if (!parry) {
        rect(8 + stride, 20, 4, 8, dark);
        rect(24 - stride, 20, 4, 8, dark);
    }
}

// These names are the ones play() is given above; renaming one means changing both places.
std::shared_ptr<eng::Resource> make_dog_frames() {
    return cachorro_sprites::make_frames(WIDTH, HEIGHT,
                                         {{"idle", 2, 3.0, true},
                                          {"attack", 2, 4.0, true},
                                          {"run4", 2, 10.0, true},
                                          {"run", 2, 10.0, true},
                                          {"parry1", 2, 6.0, false},
                                          {"parry2", 2, 6.0, false}},
                                         paint_dog);
}

QuickDialogue* add_dialogue(eng::Node3D& parent, const char* name, const char* key) {
    auto* dialogue = parent.add_new<QuickDialogue>(name);
    dialogue->dialogue_id = key;
    dialogue->needs_call = true;
    dialogue->voice = SpeakerVoice::Vevivu;
    dialogue->set_position(eng::Vector3(0.0f, 2.2f, 0.0f));
    return dialogue;
}

// Raised by half its height so the box stands on the parent's origin: a height of 2 puts the
// centre at 1 and spans 0 to 2.
eng::Area3D* add_box_area(eng::Node3D& parent, const char* name, eng::Vector3 size) {
    auto* area = parent.add_new<eng::Area3D>(name);
    area->set_position(eng::Vector3(0.0f, size.y / 2.0f, 0.0f));
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size));
    return area;
}

std::unique_ptr<eng::Node> build_scene() {
    auto dog = std::make_unique<Boss_Cachorro_Intro>();
    dog->set_name("boss_cachorro_npc_intro");
    eng::AnimatedSprite3D* sprite =
        cachorro_sprites::add_sprite(*dog, "Sprite", Boss_Cachorro_Intro::FRAMES_PATH, PIXEL_SIZE);
    dog->img = sprite;
    auto* notifier = sprite->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // Slightly larger than the art, which is 40 * 0.06 = 2.4 wide and 28 * 0.06 = 1.68 high, so
    // the dog counts as gone only when all of it has left.
    notifier->set_aabb(eng::AABB(eng::Vector3(-1.3f, 0.0f, -0.5f), eng::Vector3(2.6f, 1.8f, 1.0f)));
    add_dialogue(*sprite, "QuickDialogue", "dial_lvl4_mini_boss_intro");
    add_dialogue(*sprite, "DialogueHole", "dial_lvl4_mini_boss_hole");
    auto* pressable = dog->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    add_box_area(*pressable, "Area3D", PRESS_BOX);
    add_box_area(*dog, "DodgeArea", DODGE_BOX);
    return dog;
}

// Constructing these statics ties the two paths to their builders; build_scene() refers to the
// frames by path only.
const eng::ResourceRegistration frames{Boss_Cachorro_Intro::FRAMES_PATH, make_dog_frames};
const eng::SceneRegistration registration{Boss_Cachorro_Intro::SCENE_PATH, build_scene};

}  // namespace
