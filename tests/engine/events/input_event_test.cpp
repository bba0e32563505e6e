/*
 * Builds input events directly and checks how they answer action queries, how they are cloned and
 * how as<>() tells their kinds apart. No scene tree takes part; the action queries rely on the
 * default bindings for "ui_accept".
 */
#include "engine/events/input_event.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {

TEST(InputEvent, ActionQueriesFollowPressAndEcho) {
    EXPECT_TRUE(InputEventKey(Key::Enter, true).is_action_pressed("ui_accept"));
    // The third constructor argument marks a key repeat, which counts as a press only when the
    // query's second argument allows it.
    EXPECT_FALSE(InputEventKey(Key::Enter, true, true).is_action_pressed("ui_accept"));
    EXPECT_TRUE(InputEventKey(Key::Enter, true, true).is_action_pressed("ui_accept", true));
    EXPECT_TRUE(InputEventKey(Key::Enter, false).is_action_released("ui_accept"));
    EXPECT_FALSE(InputEventKey(Key::Enter, false).is_action_pressed("ui_accept"));
    EXPECT_FALSE(InputEventScreenDrag(0, Vector2(), Vector2()).is_action_released("ui_accept"));
}

TEST(InputEvent, CloneKeepsKindAndFields) {
    InputEventScreenTouch touch(3, Vector2(1, 2), true);
    // Set after construction, so the check on the copy also covers a field that the constructor
    // does not take.
    touch.double_tap = true;
    std::unique_ptr<InputEvent> copy = touch.clone();
    const auto* t = copy->as<InputEventScreenTouch>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->index, 3);
    EXPECT_EQ(t->position, Vector2(1, 2));
    EXPECT_TRUE(t->double_tap);
    EXPECT_EQ(copy->as<InputEventScreenDrag>(), nullptr);
}

// A kind of drag of its own, derived from an event class.
class TracedDrag : public InputEventScreenDrag {
public:
    using InputEventScreenDrag::InputEventScreenDrag;
};

TEST(InputEvent, KindsAreToldApartForClassesDerivedFromAnEventClassToo) {
    const TracedDrag traced(1, Vector2(2, 3), Vector2());
    const InputEventScreenDrag plain(1, Vector2(2, 3), Vector2());
    // Copying into the base type drops the derived part, so this is a plain drag and
    // as<TracedDrag>() must give null for it.
    const InputEventScreenDrag sliced = traced;
    const InputEvent& t = traced;
    const InputEvent& p = plain;
    const InputEvent& s = sliced;
    EXPECT_EQ(t.as<InputEventScreenDrag>(), &traced);
    EXPECT_EQ(t.as<TracedDrag>(), &traced);
    EXPECT_EQ(t.as<InputEventScreenTouch>(), nullptr);
    EXPECT_EQ(p.as<InputEventScreenDrag>(), &plain);
    EXPECT_EQ(p.as<TracedDrag>(), nullptr);
    EXPECT_EQ(s.as<TracedDrag>(), nullptr);
}

}  // namespace
