/*
 * Feeds events into the static Input state and checks both what nodes receive and what the action
 * and key queries answer. Events enter through parse_input_event(), or as SDL events through
 * feed_sdl_event(); a Recorder node turns each one it receives into a string for comparison. A
 * left mouse button also acts as a finger, so mouse input arrives twice, as itself and then as
 * touch or drag. "Just pressed" depends on the frame, so those tests step the tree and compare
 * frame numbers.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Writes down every event it receives, touches as "touch <index> <down|up> x,y".
class Recorder : public Clones<Recorder, Node> {
public:
    std::vector<std::string> seen;
    std::vector<std::uint64_t> just_pressed_in;  ///< frames whose `_process` saw "ui_accept" just pressed

protected:
    void _input(const InputEvent& event) override {
        if (const auto* t = event.as<InputEventScreenTouch>())
            seen.push_back(
                str("touch ", t->index, t->pressed ? " down " : " up ", t->position.x, ",", t->position.y));
        else if (const auto* d = event.as<InputEventScreenDrag>())
            seen.push_back(str("drag ", d->index, " ", d->position.x, ",", d->position.y, " by ",
                               d->relative.x, ",", d->relative.y));
        else if (const auto* m = event.as<InputEventMouseButton>())
            seen.push_back(str("mouse ", int(m->button_index), m->pressed ? " down" : " up"));
        else if (event.as<InputEventMouseMotion>())
            seen.push_back("motion");
        else if (const auto* k = event.as<InputEventKey>())
            seen.push_back(str("key ", std::uint32_t(k->keycode), k->pressed ? " down" : " up"));
        else if (const auto* a = event.as<InputEventAction>())
            seen.push_back(str("action ", a->action, a->pressed ? " down" : " up"));
    }
    void _process(double) override {
        // Stores the frame number instead of a flag, so a test can tell a press seen in the wrong
        // frame from one seen twice.
        if (Input::is_action_just_pressed("ui_accept"))
            just_pressed_in.push_back(get_tree()->get_process_frames());
    }
};

struct InputTest : testing::Test {
    SceneTree tree;
    Recorder* rec = tree.get_root()->add_new<Recorder>();

    void mouse(bool pressed, Vector2 at) {
        Input::parse_input_event(InputEventMouseButton(MouseButton::Left, at, pressed));
    }
    void move(Vector2 to, Vector2 by) {
        // The mask comes from Input's own button state, so a move after mouse(true) carries the
        // held left button and a move after the release carries none.
        std::uint32_t mask = Input::is_mouse_button_pressed(MouseButton::Left) ? 1u : 0u;
        Input::parse_input_event(InputEventMouseMotion(to, by, mask));
    }
    std::vector<std::string> touches() const {
        std::vector<std::string> out;
        // Leaves out mouse, motion, key and action lines, so a test can compare the finger events
        // alone.
        for (const auto& s : rec->seen)
            if (s.starts_with("touch") || s.starts_with("drag")) out.push_back(s);
        return out;
    }
};

TEST_F(InputTest, MousePressDragAndReleaseArriveAsFingerZero) {
    // No button is held yet, so this gives a plain "motion" as the first entry and no drag; the
    // press therefore sits at index 1 below.
    move(Vector2(5, 5), Vector2(5, 5));
    mouse(true, Vector2(10, 20));
    move(Vector2(15, 22), Vector2(5, 2));
    move(Vector2(18, 30), Vector2(3, 8));
    mouse(false, Vector2(18, 30));
    move(Vector2(40, 40), Vector2(22, 10));

    EXPECT_EQ(touches(), (std::vector<std::string>{"touch 0 down 10,20", "drag 0 15,22 by 5,2",
                                                   "drag 0 18,30 by 3,8", "touch 0 up 18,30"}));
    // The mouse event itself comes first, its finger right after.
    ASSERT_GE(rec->seen.size(), 3u);
    EXPECT_EQ(rec->seen[1], "mouse 1 down");
    EXPECT_EQ(rec->seen[2], "touch 0 down 10,20");
}

TEST_F(InputTest, ShiftChordAddsFingerOneWhileTheButtonHoldsFingerZero) {
    Input::parse_input_event(InputEventKey(Key::Shift, true));  // no finger yet: nothing to add to
    Input::parse_input_event(InputEventKey(Key::Shift, false));
    mouse(true, Vector2(100, 100));
    move(Vector2(120, 100), Vector2(20, 0));
    Input::parse_input_event(InputEventKey(Key::Shift, true));
    Input::parse_input_event(InputEventKey(Key::Shift, true, true));  // a repeat adds nothing
    // Only finger 0 follows the pointer from here on. Finger 1 stays where it went down, at
    // 120,100, and is released there even though the pointer has moved to 150,100.
    move(Vector2(150, 100), Vector2(30, 0));
    Input::parse_input_event(InputEventKey(Key::Shift, false));
    mouse(false, Vector2(150, 100));

    EXPECT_EQ(touches(), (std::vector<std::string>{"touch 0 down 100,100", "drag 0 120,100 by 20,0",
                                                   "touch 1 down 120,100", "drag 0 150,100 by 30,0",
                                                   "touch 1 up 120,100", "touch 0 up 150,100"}));
}

TEST_F(InputTest, ActionIsJustPressedForExactlyOneFrame) {
    Input::parse_input_event(InputEventKey(Key::Enter, true));
    EXPECT_TRUE(Input::is_action_just_pressed("ui_accept"));  // between frames: about the frame to come
    tree.step(1.0 / 60);
    Input::parse_input_event(InputEventKey(Key::Enter, true, true));  // repeats do not press again
    tree.step_frames(3, 1.0 / 60);
    // Four frames have run, and only the first saw the press: the repeat did not renew it and the
    // held key did not prolong it.
    EXPECT_EQ(rec->just_pressed_in, std::vector<std::uint64_t>{1});
    EXPECT_FALSE(Input::is_action_just_pressed("ui_accept"));
    EXPECT_TRUE(Input::is_action_pressed("ui_accept"));
    EXPECT_TRUE(Input::is_key_pressed(Key::Enter));

    // A second key of the same action does not press it again, and the action stays held until both are up.
    Input::parse_input_event(InputEventKey(Key::Space, true));
    Input::parse_input_event(InputEventKey(Key::Enter, false));
    tree.step(1.0 / 60);
    EXPECT_EQ(rec->just_pressed_in, std::vector<std::uint64_t>{1});
    EXPECT_TRUE(Input::is_action_pressed("ui_accept"));
    Input::parse_input_event(InputEventKey(Key::Space, false));
    EXPECT_FALSE(Input::is_action_pressed("ui_accept"));
    EXPECT_FALSE(Input::is_key_pressed(Key::Enter));
}

TEST_F(InputTest, PressAndReleaseBetweenFramesIsStillSeenByTheNextFrame) {
    // Both halves arrive before a frame runs. The action is no longer held by then, but the press
    // is still reported, in frame 1 and not again in frame 2.
    Input::parse_input_event(InputEventAction("ui_accept", true));
    Input::parse_input_event(InputEventAction("ui_accept", false));
    tree.step(1.0 / 60);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec->just_pressed_in, std::vector<std::uint64_t>{1});
}

// Presses during a frame belong to that frame: a node processed later in it sees the press, the next
// frame does not.
class Presser : public Clones<Presser, Node> {
protected:
    void _process(double) override {
        if (get_tree()->get_process_frames() == 2) Input::parse_input_event(InputEventKey(Key::Enter, true));
    }
};

TEST_F(InputTest, PressDuringAFrameCountsForThatFrame) {
    // At index 0 the Presser is processed before the recorder, so the recorder's turn in frame 2
    // comes after the press.
    tree.get_root()->move_child(tree.get_root()->add_new<Presser>(), 0);
    tree.step_frames(4, 1.0 / 60);
    EXPECT_EQ(rec->just_pressed_in, std::vector<std::uint64_t>{2});
}

class PhysicsWatcher : public Clones<PhysicsWatcher, Node> {
public:
    int just_pressed_steps = 0;

protected:
    void _physics_process(double) override {
        if (Input::is_action_just_pressed("dev_skip_cutscene")) ++just_pressed_steps;
    }
};

TEST_F(InputTest, PhysicsStepsSeeAPressInOneStep) {
    auto* watcher = tree.get_root()->add_new<PhysicsWatcher>();
    tree.step(1.0 / 60);
    Input::parse_input_event(InputEventKey(Key::C, true));
    // Without a per-step notion of "just pressed" the watcher would count this press three times,
    // once for each physics step.
    tree.step(3.0 / 60);  // three physics steps in one frame
    tree.step(1.0 / 60);
    EXPECT_EQ(watcher->just_pressed_steps, 1);
}

// A node that injects an event while it handles one: the second waits until the first has reached everyone.
class Echoer : public Clones<Echoer, Node> {
protected:
    void _input(const InputEvent& event) override {
        // The injected key comes back to this node too; as it is not an action event it injects
        // nothing more, which keeps this from looping.
        if (event.as<InputEventAction>()) Input::parse_input_event(InputEventKey(Key::A, true));
    }
};

TEST_F(InputTest, EventInjectedDuringDispatchWaitsForTheCurrentOne) {
    tree.get_root()->add_new<Echoer>();  // after the recorder in tree order, so it receives events first
    Input::parse_input_event(InputEventAction("ui_left", true));
    // The Echoer handles the action before the recorder does, so immediate delivery would have put
    // the key first in this list.
    EXPECT_EQ(rec->seen,
              (std::vector<std::string>{"action ui_left down", str("key ", std::uint32_t(Key::A), " down")}));
    EXPECT_TRUE(Input::is_key_pressed(Key::A));
}

TEST_F(InputTest, AccumulatedMotionsMergeUntilTheNextFrame) {
    Input::set_use_accumulated_input(true);
    mouse(true, Vector2(0, 0));
    move(Vector2(1, 0), Vector2(1, 0));
    move(Vector2(3, 1), Vector2(2, 1));
    // The press is held back together with the motions, so nothing has reached the nodes before
    // the step.
    EXPECT_TRUE(touches().empty());
    tree.step(1.0 / 60);
    // Two motions became one drag: it keeps the last position, 3,1, and adds up the relative
    // moves, 1,0 and 2,1, to 3,1.
    EXPECT_EQ(touches(), (std::vector<std::string>{"touch 0 down 0,0", "drag 0 3,1 by 3,1"}));
    // With accumulation off again, the next motion is delivered inside the call, with no step
    // needed.
    Input::set_use_accumulated_input(false);
    move(Vector2(4, 1), Vector2(1, 0));
    EXPECT_EQ(touches().back(), "drag 0 4,1 by 1,0");
}

TEST_F(InputTest, DesktopEventsReachNodesLikeInjectedOnes) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;
    Input::feed_sdl_event(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    Input::feed_sdl_event(key);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing focus releases what is still held: first the key, then the mouse button with its
    // finger, at the last known position. The real releases would go to another window, and the
    // action would stay pressed.
    Input::feed_sdl_event(focus);

    EXPECT_EQ(rec->seen,
              (std::vector<std::string>{
                  "mouse 1 down", "touch 0 down 30,40", str("key ", std::uint32_t(Key::Enter), " down"),
                  str("key ", std::uint32_t(Key::Enter), " up"), "mouse 1 up", "touch 0 up 30,40"}));
    EXPECT_FALSE(Input::is_action_pressed("ui_accept"));
}

TEST_F(InputTest, DesktopPointerMapsThroughTheContentScale) {
    Window* root = tree.get_root();
    // The scale is the smaller of 800/400 and 400/800, so 0.5, and the shown width of 200 leaves
    // (800 - 200) / 2 = 300 on each side.
    root->set_size(Vector2i(800, 400));
    root->set_content_scale_size(Vector2i(400, 800));
    root->set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
    root->set_content_scale_aspect(Window::ContentScaleAspect::Keep);
    // The 400x800 base shows as 200x400 in the middle of the window, from x = 300.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 350;
    down.button.y = 100;
    Input::feed_sdl_event(down);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.state = SDL_BUTTON_LMASK;
    motion.motion.x = 360;
    motion.motion.y = 100;
    motion.motion.xrel = 10;
    Input::feed_sdl_event(motion);
    // Positions lose the margin and are divided by the scale: (350 - 300) / 0.5 = 100 and 100 /
    // 0.5 = 200, then (360 - 300) / 0.5 = 120. The relative move is only divided: 10 / 0.5 = 20.
    EXPECT_EQ(touches(), (std::vector<std::string>{"touch 0 down 100,200", "drag 0 120,200 by 20,0"}));
}

}  // namespace
