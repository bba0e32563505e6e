#pragma once

#include <string>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "game/systems/qor3d.h"

/// Nando and Nene in the lollipop boss's cabin, one animated sprite. The boss stacks what they show: the
/// top of the stack plays, a one-off animation (a hurt) plays once and goes back to the top, and an entry
/// may be a list whose plays walk through it (one counter shared by every list).
class Graphic_Boss_Pirulito_NandoENene : public eng::Clones<Graphic_Boss_Pirulito_NandoENene, QOR3D> {
public:
    /// A stack entry: one animation, or a list of them.
    struct Entry {
        std::vector<std::string> names;
        bool list = false;

        Entry() = default;
        Entry(const char* name) : names{name} {}
        Entry(std::string name) : names{std::move(name)} {}
        Entry(std::vector<std::string> names_list) : names(std::move(names_list)), list(true) {}
        bool empty() const { return names.empty(); }
        bool operator==(const Entry& other) const = default;
        /// The name, or the list in brackets, for the log.
        std::string to_string() const;
    };

    // Sprite Animation
    std::string animation_intro_idle = "intro_idle";
    std::string animation_intro_speak = "intro_speak";
    std::string animation_losing_idle = "losing_idle";
    std::string animation_1_idle = "part_1_idle";
    std::string animation_1_open_idle = "part_1_open_idle";
    std::string animation_1_open_speak = "part_1_open_speak";
    std::vector<std::string> animation_1_open_hurt{"part_1_open_hurt1", "part_1_open_hurt2",
                                                   "part_1_open_hurt3", "part_1_open_hurt4"};
    std::string animation_2_idle = "part_2_idle";
    std::vector<std::string> animation_2_hurt{"part_2_hurt1", "part_2_hurt2", "part_2_hurt3", "part_2_hurt4"};
    std::string animation_finish = "lost_idle";
    /// The node the boss's speech bubbles follow.
    eng::Weak<eng::Node3D> position_bubble;
    /// The sprite (the unique animated sprite of the scene).
    eng::Weak<eng::AnimatedSprite3D> animation;

    void add_stack(const Entry& entry);
    /// Removes the first equal entry; the top plays either way.
    void erase_stack(const Entry& entry);
    /// Removes the top.
    void remove_stack();
    /// Empties the stack; nothing new plays.
    void clear_stack();
    /// Plays an entry; with `check_stack_after`, the top plays again once it ends or loops.
    void play(const Entry& entry, bool check_stack_after = true);
    /// The last animation, on top for good.
    void finish();

    const std::vector<Entry>& get_stack() const { return _run->stack; }
    /// The animation playing now.
    std::string get_playing() const;

private:
    void show_top();
    eng::Coro<> back_to_top(int play);

    struct Run {
        std::vector<Entry> stack;
        int plays = 0;
        int list_plays = 0;
    };
    eng::RunState<Run> _run;
};
