/*
 * Chooses which animation the cabin sprite shows, using a stack whose last entry is the lasting
 * state. Changes to the stack play its top through show_top(), except clear_stack(), which leaves
 * the sprite as it is. A play with check_stack_after starts back_to_top(), which waits for the
 * animation to end or loop and then restores the top. The plays counter numbers each play so that
 * an outdated wait can tell it has been replaced.
 */
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_nando_e_nene.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/render/sprite_frames.h"

std::string Graphic_Boss_Pirulito_NandoENene::Entry::to_string() const {
    if (!list) return names.empty() ? std::string() : names.front();
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i) text += eng::str(i ? ", " : "", names[i]);
    return text + "]";
}

void Graphic_Boss_Pirulito_NandoENene::add_stack(const Entry& entry) {
    eng::print_line(eng::str("[nando] adding ", entry.to_string()));
    _run->stack.push_back(entry);
    show_top();
}

void Graphic_Boss_Pirulito_NandoENene::erase_stack(const Entry& entry) {
    eng::print_line(eng::str("[nando] erasing ", entry.to_string()));
    std::vector<Entry>& stack = _run->stack;
    // Equality covers the list flag as well as the names, so a plain entry does not match a list
    // holding that one name. With duplicates, the one nearest the bottom goes; no match leaves the
    // stack unchanged.
    if (auto at = std::find(stack.begin(), stack.end(), entry); at != stack.end()) stack.erase(at);
    show_top();
}

void Graphic_Boss_Pirulito_NandoENene::remove_stack() {
    std::vector<Entry>& stack = _run->stack;
    eng::print_line(eng::str("[nando] popping ", stack.empty() ? std::string() : stack.back().to_string()));
    if (!stack.empty()) stack.pop_back();
    show_top();
}

void Graphic_Boss_Pirulito_NandoENene::clear_stack() {
    _run->stack.clear();
}

void Graphic_Boss_Pirulito_NandoENene::show_top() {
    // Passing false starts no wait, because the top is meant to stay. With an empty stack the
    // sprite keeps its current animation.
    if (!_run->stack.empty()) play(_run->stack.back(), false);
}

void Graphic_Boss_Pirulito_NandoENene::finish() {
    add_stack(Entry(animation_finish));
    show_top();
}

std::string Graphic_Boss_Pirulito_NandoENene::get_playing() const {
    const eng::AnimatedSprite3D* sprite = animation.get();
    return sprite ? sprite->get_animation() : std::string();
}

void Graphic_Boss_Pirulito_NandoENene::play(const Entry& entry, bool check_stack_after) {
    if (entry.empty()) return;
    // This number identifies the play. Taking it makes any back_to_top() still waiting for an
    // earlier play outdated.
    const int play = ++_run->plays;
    std::string name = entry.names.front();
    if (entry.list) {
        ++_run->list_plays;
        // The counter rises before it is used and wraps by the list's size. From a fresh start, a
        // list of four gives indices 1, 2, 3, 0, so the second name comes first.
        name = entry.names[std::size_t(_run->list_plays) % entry.names.size()];
    }
    eng::AnimatedSprite3D* sprite = animation.get();
    if (!sprite) {
        eng::push_error(eng::str("[nando] ", get_name(), " has no sprite"));
        return;
    }
    const std::shared_ptr<eng::SpriteFrames>& frames = sprite->get_sprite_frames();
    if (!frames || !frames->has_animation(name)) {
        // Nothing would ever end the wait for it.
        eng::push_warning(eng::str("[nando] the sprite has no animation \"", name, "\""));
        return;
    }
    sprite->play(name);
    if (check_stack_after) eng::start(back_to_top(play));
}

eng::Coro<> Graphic_Boss_Pirulito_NandoENene::back_to_top(int play) {
    eng::AnimatedSprite3D* sprite = animation.get();
    if (!sprite) co_return;
    // Either end counts: a one-off ends, a looping one loops.
    std::vector<eng::SignalRef> ends;
    ends.emplace_back(sprite->animation_finished);
    ends.emplace_back(sprite->animation_looped);
    co_await eng::any_of(std::move(ends));
    // If hurt 5 is replaced by hurt 6, both waits may wake on the same signal; 5 no longer matches
    // and stops, and only 6 restores the top. The tree check covers a node removed during the
    // wait.
    if (play != _run->plays || !is_inside_tree()) co_return;
    show_top();
}
