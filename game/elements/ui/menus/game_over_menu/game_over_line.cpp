/*
 * Fills one line of the level-end menu and runs its appearance. line_show turns the switch on and
 * sets the finished flag once that is done; skip sets the flag first and jumps to the end state.
 * Whoever reveals the line polls that flag.
 */
#include "game/elements/ui/menus/game_over_menu/game_over_line.h"

#include "engine/coro/await_frame.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

void show_text(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->set_visible(!text.empty());
}

}  // namespace

void GameOverLine::set_info(const std::string& title_text, const std::string& value_text,
                            const std::shared_ptr<eng::Texture2D>& icon, LineColor line_color) {
    if (eng::TextureRect* picture = _icon.get()) picture->set_texture(icon);
    show_text(_label_title_text.get(), title_text);
    show_text(_label_value_text.get(), value_text);
    // Default leaves the tints as they are, including those of an earlier call.
    if (line_color == LineColor::Default) return;
    const eng::Color color =
        line_color == LineColor::Bad ? KV7Colors::MAGENTA_VERY_BRIGHT : KV7Colors::GREENISH_BLUE;
    for (const eng::Weak<eng::Control>& control : _to_set_modulate)
        if (eng::Control* c = control.get()) c->set_modulate(color);
    for (const eng::Weak<eng::Control>& control : _to_set_self_modulate)
        if (eng::Control* c = control.get()) c->set_self_modulate(color);
}

eng::Coro<> GameOverLine::turn_on() {
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) sw->set_switch(true);
    while (!_show_finished) {
        // Fetched again every frame because the player can be freed during the wait; a line
        // without one counts as shown at once.
        const Switch_Oning_Offing_AnimationPlayer* sw = _animation.get();
        if (!sw || sw->get_state() == Switch_Oning_Offing_AnimationPlayer::State::On) break;
        co_await eng::next_frame();
    }
}

eng::Coro<> GameOverLine::line_show() {
    co_await turn_on();
    _show_finished = true;
}

void GameOverLine::skip() {
    // A turn_on still waiting sees this flag on its next frame and ends.
    _show_finished = true;
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) sw->set_switch_immediate(true, true);
}
