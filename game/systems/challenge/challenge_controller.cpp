/*
 * Builds the command sequences that open a challenge and end it in victory or failure, and passes
 * texts and displays on to the panels. Building a sequence shows nothing yet: its steps look the
 * panels up through weak references as they run, and a step whose panel is gone does nothing. A
 * challenge opens with the begin panel followed by the metrics, and both endings clear those
 * metrics. `cmd_end_shortcut` joins the two endings behind one condition.
 */
#include "game/systems/challenge/challenge_controller.h"

#include <utility>

#include "game/systems/challenge/challenge_info.h"
#include "game/systems/challenge/challenge_panel_begin.h"
#include "game/systems/challenge/challenge_panel_metrics.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/challenge/challenge_text_pop.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/utils/log_utils.h"

eng::Weak<ChallengeController> ChallengeController::instance;

namespace {

// Finishes once the panel has gone away (or is gone itself): a panel that hides at once, before the wait
// starts, is not waited for in vain.
Level::CmdRef cmd_wait_hidden(const eng::Weak<ChallengePanel>& panel) {
    // The state is polled rather than a change listened for; returning true ends the process.
    return cmd_process(eng::Callable<bool(double)>(
        [panel](double) {
            const ChallengePanel* alive = panel.get();
            return !alive || alive->get_state() == ChallengePanel::State::Hidden;
        },
        "wait_panel_hidden"));
}

}  // namespace

void ChallengeController::_ready() {
    // A controller that becomes ready later takes the place of an earlier one.
    instance = this;
}

Level::CmdRef ChallengeController::call(std::function<void()> function, const char* name) {
    // The functions passed in mostly capture `this`, so the callable is bound to the controller
    // they rely on.
    return cmd_callable(eng::Callable<void()>::bind(this, std::move(function), name));
}

void ChallengeController::post(const std::shared_ptr<eng::SoundEvent>& event) {
    // An unset sound is simply skipped.
    if (event) event->post(this);
}

void ChallengeController::hide_and_clear_metrics() const {
    if (ChallengePanelMetrics* metrics = _panel_metrics.get()) metrics->hide_and_clear();
}

Level::CmdRef ChallengeController::cmd_begin(std::shared_ptr<ChallengeInfo> challenge_info, bool waits) {
    Level::CmdList steps{
        call(
            [this, challenge_info] {
                // Without a challenge info the panel keeps the content it had, and the later steps
                // still show it.
                if (ChallengePanelBegin* panel = _panel_begin.get(); panel && challenge_info)
                    panel->set_info(*challenge_info);
            },
            "begin_set_info"),
        call([this] { post(_sfx_begin); }, "post_sfx_begin"),
        call(
            [this] {
                if (ChallengePanelBegin* panel = _panel_begin.get()) panel->panel_show();
            },
            "begin_panel_show"),
    };
    // The wait holds the panel known when the command is built, unlike the steps above, which look
    // it up as they run. With none known then, it finishes at once. Without this step the metrics
    // appear right after the begin panel is told to show.
    if (waits) steps.push_back(cmd_wait_hidden(eng::Weak<ChallengePanel>(_panel_begin.get())));
    steps.push_back(call(
        [this] {
            if (ChallengePanelMetrics* metrics = _panel_metrics.get()) metrics->panel_show();
        },
        "metrics_panel_show"));
    return cmd_sequence(std::move(steps));
}

Level::CmdRef ChallengeController::cmd_victory(std::shared_ptr<ChallengeInfo> challenge_info,
                                               double wait_for_show, std::vector<eng::Vector2> grid_positions,
                                               Level::CmdRef custom_show) {
    // Copied into the steps below, since this local is gone by the time they run.
    auto victory = [this] { return _panel_victory.get(); };
    Level::CmdList steps{
        call(
            [] {
                // Enemies and projectiles are cleared first, so that none is left acting during
                // the wait or the show.
                if (Game* root = Game::instance.get()) {
                    root->kill_all_projectiles();
                    root->kill_all_enemies();
                }
            },
            "clear_enemies"),
        call([this] { hide_and_clear_metrics(); }, "metrics_hide_and_clear"),
        call(
            [victory, challenge_info, grid_positions, make = !custom_show] {
                // `make` is true when no custom show was given. It is fixed while the list is
                // built, because `custom_show` is moved away further down.
                if (ChallengePanelVictory* panel = victory(); panel && challenge_info)
                    panel->set_info(*challenge_info, grid_positions, make);
            },
            "victory_set_info"),
    };
    // Zero or a negative time adds no wait step at all.
    if (wait_for_show > 0.0) steps.push_back(cmd_wait_seconds(wait_for_show));
    auto show = [victory] {
        if (ChallengePanelVictory* panel = victory()) panel->panel_show();
    };
    // A custom show runs between showing and hiding the panel, so the hiding is a step of this
    // sequence. Otherwise the sound comes before the panel, and the panel stays until a prize is
    // taken.
    if (custom_show) {
        steps.push_back(call(show, "victory_panel_show"));
        steps.push_back(call([this] { post(_sfx_victory); }, "post_sfx_victory"));
        steps.push_back(std::move(custom_show));
        steps.push_back(call(
            [victory] {
                if (ChallengePanelVictory* panel = victory()) panel->panel_hide();
            },
            "victory_panel_hide"));
    } else {
        steps.push_back(call([this] { post(_sfx_victory); }, "post_sfx_victory"));
        steps.push_back(call(
            [victory, show] {
                show();
                // Only a prize taken hides the panel: with none to take it would stay up for ever.
                ChallengePanelVictory* panel = victory();
                // Checked in the same step as the show, so the panel is told to hide before the
                // wait below begins. That wait reads the state, so a panel hidden this early does
                // not block it.
                if (panel && panel->get_altars().empty()) {
                    LogUtils::log_error(
                        "[CHALLENGE] A victory without a prize altar: the panel hides at once");
                    panel->panel_hide();
                }
            },
            "victory_panel_show"));
    }
    // Both ways end here: whatever follows the victory starts once the panel has reached its
    // hidden state, not when it is merely told to hide.
    steps.push_back(cmd_wait_hidden(eng::Weak<ChallengePanel>(_panel_victory.get())));
    return cmd_sequence(std::move(steps));
}

Level::CmdRef ChallengeController::cmd_fail(std::shared_ptr<ChallengeInfo> challenge_info) {
    // Nothing here waits for the title to go away or clears enemies, so the sequence is over once
    // the text is set.
    return cmd_sequence({
        call([this] { hide_and_clear_metrics(); }, "metrics_hide_and_clear"),
        call([this] { post(_sfx_fail); }, "post_sfx_fail"),
        call(
            [this, challenge_info] {
                if (ChallengeTextPop* pop = _text_pop.get(); pop && challenge_info)
                    pop->set_text(challenge_info->challenge_fail_title, ChallengeTextPop::Style::Fail);
            },
            "text_pop_fail"),
    });
}

Level::CmdRef ChallengeController::cmd_end_shortcut(eng::Callable<bool()> condition_branch,
                                                    std::shared_ptr<ChallengeInfo> challenge_info,
                                                    double wait_for_show_victory,
                                                    std::vector<eng::Vector2> grid_positions) {
    // Both endings are built up front and the condition picks the one that runs. They share the
    // challenge info, while the grid positions can be moved, as the victory alone needs them.
    return cmd_branch(std::move(condition_branch),
                      cmd_victory(challenge_info, wait_for_show_victory, std::move(grid_positions)),
                      cmd_fail(challenge_info));
}

Level::CmdRef ChallengeController::cmd_just_make_altars(std::shared_ptr<ChallengeInfo> challenge_info,
                                                        std::vector<eng::Vector2> grid_positions) {
    // Makes the altars as a step of its own, with no showing of the panel and no wait. The
    // positions are copied into the step, so the caller's list may go away.
    return call(
        [this, challenge_info, grid_positions] {
            if (ChallengePanelVictory* panel = _panel_victory.get(); panel && challenge_info)
                panel->make_altars(*challenge_info, grid_positions);
        },
        "make_altars");
}

void ChallengeController::set_text_pop(const std::string& text) {
    if (ChallengeTextPop* pop = _text_pop.get()) pop->set_text(text);
}

// Ownership passes to the metrics panel; without one, the control is destroyed when the call ends.
// The parameter hides the static `instance` inside this method.
void ChallengeController::add_metric_display(std::unique_ptr<eng::Control> instance) {
    if (ChallengePanelMetrics* metrics = _panel_metrics.get())
        metrics->add_metric_display(std::move(instance));
}
