/*
 * Turns a translated text into pieces and plays them against the frame time. `start_flow`
 * assembles and cuts the text; each frame then goes through `_process`, `step` and `run_pieces`,
 * which reads the piece at the current index, starts it with `_cmd_start` and runs it down on
 * later frames through the line hooks. Pieces that take no time are passed within the same step,
 * so one frame can play many of them. After the last piece `end_of_pieces` loops, takes the next
 * queued start or finishes. Only `start_flow` advances `_flow_serial`; together with `_playing` it
 * tells a step whether the flow it began with is still the current one.
 */
#include "game/modules/text_flow/text_flow_player.h"

#include <algorithm>
#include <charconv>

#include "engine/core/random.h"
#include "engine/scene/resource.h"
#include "engine/text/translation_server.h"
#include "game/modules/dev_manager/src/dev_manager.h"

namespace {

constexpr std::string_view PIECE_SEPARATOR = ">>";
// Options are cut after the text has been cut at ">>", and a single ">" ends the weight and the
// text of an option, so neither separator nor a lone ">" can be part of an option's text.
constexpr std::string_view OPTION_SEPARATOR = "->";
constexpr std::string_view DEFAULT_DURATION_MARK = "#";

std::string_view trim(std::string_view text) {
    return TextFlowPlayer::strip_edges(text);
}

// The parts of `text` between the separators, empty ones dropped.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        const std::string_view part = text.substr(from, at == std::string_view::npos ? at : at - from);
        // Neighbouring separators leave nothing behind: "a>>>>b" gives "a" and "b", and a text of
        // separators alone gives no parts.
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) return parts;
        from = at + separator.size();
    }
}

// A number written in the text, or 0 for anything that is no number.
float to_number(std::string_view text) {
    text = trim(text);
    // `std::from_chars` reads a leading minus but no plus, so "+2" has to lose its sign first.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "1.5" gives 1.5, while "1.5s" stops before the end
    // and counts as 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// The values of a command, separated by ",", each trimmed, empty ones dropped.
std::vector<float> values_of(std::string_view text) {
    std::vector<float> values;
    for (std::string_view part : split(text, ",")) {
        part = trim(part);
        if (!part.empty()) values.push_back(to_number(part));
    }
    return values;
}

std::string table_message(std::string_view table, const std::string& id) {
    std::shared_ptr<eng::Translation> translation = eng::TranslationServer::get_translation_object(table);
    return translation ? translation->get_message(id) : std::string();
}

}  // namespace

TextFlowPlayer::Speakers TextFlowPlayer::GLOBAL_SPEAKERS;

std::string_view TextFlowPlayer::strip_edges(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// Only a resource gets a shared reference in `kept`; for other objects it stays null and the entry
// holds just the weak handle. Replacing in place keeps the order that `first` goes by.
void TextFlowPlayer::Speakers::set(eng::Object* speaker, std::string id) {
    std::shared_ptr<eng::Object> kept;
    if (auto* resource = dynamic_cast<eng::Resource*>(speaker)) kept = resource->weak_from_this().lock();
    for (Entry& entry : _entries) {
        if (entry.id != id) continue;
        entry.kept = std::move(kept);
        entry.speaker = speaker;
        return;
    }
    _entries.push_back({std::move(id), std::move(kept), speaker});
}

// An entry whose speaker is gone gives null like an unknown id, which lets `find_speaker` go on to
// the global registry.
eng::Object* TextFlowPlayer::Speakers::find(std::string_view id) const {
    for (const Entry& entry : _entries)
        if (entry.id == id) return entry.speaker.get();
    return nullptr;
}

eng::Object* TextFlowPlayer::Speakers::first() const {
    for (const Entry& entry : _entries)
        if (eng::Object* speaker = entry.speaker.get()) return speaker;
    return nullptr;
}

void TextFlowPlayer::SET_GLOBAL_SPEAKER(eng::Object* speaker, std::string speaker_id) {
    GLOBAL_SPEAKERS.set(speaker, std::move(speaker_id));
}

eng::Object* TextFlowPlayer::GET_GLOBAL_SPEAKER(std::string_view speaker_id) {
    return GLOBAL_SPEAKERS.find(speaker_id);
}

TextFlowPlayer::TextFlowPlayer()
    : random_range([](float from, float to) { return eng::randf_range(from, to); }) {
    set_mouse_filter(MouseFilter::Ignore);
}

void TextFlowPlayer::_ready() {
    // A flow may have been started before the player became ready, so the frame step follows
    // `_playing` instead of being switched off.
    set_stepping(_playing);
}

void TextFlowPlayer::_process(double delta) {
    step(delta);
}

void TextFlowPlayer::set_stepping(bool on) {
    set_process(on);
}

// ------------------------------------------------------------------------------------------------- flows

void TextFlowPlayer::start_flow(const std::string& text_flow_id, bool loop, bool start_skipping,
                                const std::string& tags) {
    const std::uint64_t serial = ++_flow_serial;
    _skip = start_skipping;
    _text_flow_id = text_flow_id;
    _tags = tags.empty() ? table_message("tags", text_flow_id) : tags;
    // Put together before the kill below, so the text is settled before any handler of
    // `flow_killed` runs.
    const std::string text =
        table_message("pre", text_flow_id) + eng::tr(text_flow_id) + table_message("pos", text_flow_id);
    if (_playing) {
        kill_flow();
        // A handler of the kill started a flow of its own: that newer start wins.
        if (serial != _flow_serial) return;
    }
    // The playing flow has already been killed here, so a start with an empty text leaves the
    // player stopped.
    if (text.empty()) return;
    _playing = true;
    set_stepping(true);
    _current_duration_min = DEFAULT_DURATION_MIN;
    _current_duration_max = DEFAULT_DURATION_MAX;
    _cmds.clear();
    for (std::string_view piece : split(text, PIECE_SEPARATOR)) _cmds.emplace_back(piece);
    _current_cmd_index = 0;
    _current_cmd = FlowCMD::None;
    _loop = loop;
    // Emitted last, when the pieces, index and durations are in place, so a handler may kill or
    // replace the flow without this start overwriting the result.
    flow_started.emit();
}

void TextFlowPlayer::queue_flow(const std::string& text_flow_id, bool loop, bool start_skipping,
                                const std::string& tags) {
    if (!_playing) {
        start_flow(text_flow_id, loop, start_skipping, tags);
        return;
    }
    _queue.push_back({text_flow_id, loop, start_skipping, tags});
}

void TextFlowPlayer::kill_flow(bool emit_killed) {
    _playing = false;
    set_stepping(false);
    if (emit_killed) flow_killed.emit();
}

void TextFlowPlayer::finish_flow() {
    // `kill_flow` is virtual, so subclasses close what they show here too. The player is already
    // stopped when `flow_finished` goes out, and a handler that starts a flow kills nothing.
    kill_flow(false);
    flow_finished.emit();
}

void TextFlowPlayer::skip() {
    _cmd_execution_timer = 0;
    // Stays set until the next `start_flow`, the one place that gives `_skip` a new value.
    _skip = true;
}

void TextFlowPlayer::set_duration_range(float min, float max) {
    _current_duration_min = min;
    _current_duration_max = max;
}

// -------------------------------------------------------------------------------------------- speakers

void TextFlowPlayer::set_speaker(eng::Object* speaker, std::string speaker_id) {
    _speakers.set(speaker, std::move(speaker_id));
}

eng::Object* TextFlowPlayer::find_speaker(std::string_view speaker_id) const {
    if (eng::Object* own = _speakers.find(speaker_id)) return own;
    return GLOBAL_SPEAKERS.find(speaker_id);
}

eng::Object* TextFlowPlayer::get_speaker(std::string_view speaker_id) const {
    if (eng::Object* exact = find_speaker(speaker_id)) return exact;
    if (eng::Object* own = _speakers.first()) return own;
    return GLOBAL_SPEAKERS.first();
}

// ---------------------------------------------------------------------------------------------- stepping

void TextFlowPlayer::step(double delta) {
    if (!_playing) return;
    // The shortcut ends the whole flow, not just the current piece. The index test also ends a
    // flow whose text held separators only and so has no pieces.
    if (_current_cmd_index >= _cmds.size() ||
        DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::SkipCutscene)) {
        finish_flow();
        return;
    }
    run_pieces(delta);
}

void TextFlowPlayer::run_pieces(double delta) {
    for (;;) {
        // Hooks emit signals whose handlers may stop or replace the flow: after each, what is read
        // afterwards must still belong to the flow that called it.
        const std::uint64_t serial = _flow_serial;
        // `_playing` shows a stop and the serial shows a newer start; either one means that the
        // index and the current piece no longer belong to this pass.
        auto replaced = [this, serial] { return !_playing || serial != _flow_serial; };
        if (_current_cmd != FlowCMD::None) {
            bool running = false;
            if (_current_cmd == FlowCMD::Dialogue) {
                running = _line_process(delta);
            } else if (_current_cmd == FlowCMD::Timer) {
                _cmd_execution_timer = _skip ? 0 : _cmd_execution_timer - delta;
                running = _cmd_execution_timer > 0;
            }
            if (replaced() || running) return;
            if (_current_cmd == FlowCMD::Dialogue) {
                _line_finish();
                if (replaced()) return;
            }
            _current_cmd = FlowCMD::None;
            if (++_current_cmd_index >= _cmds.size() && !end_of_pieces()) return;
            continue;
        }
        if (!read_piece(_cmds[_current_cmd_index])) {
            if (++_current_cmd_index >= _cmds.size() && !end_of_pieces()) return;
            continue;
        }
        // A piece that takes time is first stepped on the next frame, so the rest of this frame's
        // `delta` is not charged to it.
        const bool takes_time = _cmd_start();
        if (replaced() || takes_time) return;
        // A piece that takes no time ends when it is stepped, whatever a refused line left in the timer.
        _cmd_execution_timer = 0;
    }
}

bool TextFlowPlayer::end_of_pieces() {
    // Returning false ends the step, so a loop begins again on the next frame. Without that pause
    // a looping flow of pieces that take no time would never leave `run_pieces`. The queue is not
    // looked at while the flow loops.
    if (_loop) {
        _current_cmd = FlowCMD::None;
        _current_cmd_index = 0;
        return false;
    }
    if (!_queue.empty()) {
        // Moved out of the queue first, because handlers run by `start_flow` may change the queue
        // while its strings are still in use.
        PendingStart next = std::move(_queue.front());
        _queue.pop_front();
        // The ended flow still counts as playing, so this start kills it and `flow_killed` goes
        // out, not `flow_finished`. If the new text is empty, the player stops and later entries
        // stay queued.
        start_flow(next.text_flow_id, next.loop, next.start_skipping, next.tags);
        return _playing;
    }
    finish_flow();
    return false;
}

// Cuts a piece at its first "=" into word and value, and a second "=" ends the value: "T=1=2"
// waits 1 s. An unknown word makes the whole piece a line, so a line may contain "=".
bool TextFlowPlayer::read_piece(const std::string& text) {
    const std::string_view piece = trim(text);
    if (piece.empty()) return false;
    const std::size_t equals = piece.find('=');
    const std::string_view word = trim(piece.substr(0, equals));
    std::string_view value;
    if (equals != std::string_view::npos) {
        value = piece.substr(equals + 1);
        value = value.substr(0, value.find('='));
    }
    if (word == "S" || word == "D" || word == "T") {
        // A command without a value is passed over and never shown as a line, so "S" alone is
        // dropped.
        if (trim(value).empty()) return false;
        _current_cmd = word == "S" ? FlowCMD::Speaker : word == "D" ? FlowCMD::Delay : FlowCMD::Timer;
        _current_cmd_param = word == "S" ? trim(value) : value;
        return true;
    }
    std::string_view line = piece;
    if (word == "RNG" || word == "CONTINUE") {
        // One weighted choice; its text is a view into the piece and must not outlive this call.
        struct Option {
            float weight;
            std::string_view text;
        };
        std::vector<Option> options;
        const std::vector<std::string_view> parts = split(piece, OPTION_SEPARATOR);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::size_t mark = parts[i].find('>');
            if (mark == std::string_view::npos) continue;
            std::string_view option_text = parts[i].substr(mark + 1);
            option_text = option_text.substr(0, option_text.find('>'));
            options.push_back({std::max(0.0f, to_number(parts[i].substr(0, mark))), option_text});
        }
        if (word == "RNG") {
            float total = 0;
            for (const Option& option : options) total += option.weight;
            _current_rng = random_range(0, total);
        }
        // Takes the first option whose running sum reaches the roll. With "RNG=l->1>Hi->3>Bye" a
        // roll of 2.5 passes 1 and stops at 4, giving "Bye"; a later CONTINUE with the same
        // weights takes the same branch. If the weights add up to less than the stored roll,
        // nothing is chosen and the piece is dropped.
        float running = 0;
        const Option* chosen = nullptr;
        for (const Option& option : options) {
            running += option.weight;
            if (running >= _current_rng) {
                chosen = &option;
                break;
            }
        }
        if (!chosen) return false;
        line = chosen->text;
    }
    line = trim(line);
    if (line.empty()) return false;
    _current_cmd = FlowCMD::Dialogue;
    _current_cmd_param = _tags;
    _current_cmd_param += line;
    return true;
}

bool TextFlowPlayer::_cmd_start() {
    switch (_current_cmd) {
        case FlowCMD::Speaker:
            _current_speaker_id = _current_cmd_param;
            return false;
        case FlowCMD::Delay: {
            // A skipped flow leaves the duration range as it is; subclasses that read the range
            // see the value from before the skip.
            if (_skip) return false;
            if (trim(_current_cmd_param) == DEFAULT_DURATION_MARK) {
                set_duration_range(DEFAULT_DURATION_MIN, DEFAULT_DURATION_MAX);
                return false;
            }
            const std::vector<float> values = values_of(_current_cmd_param);
            // Any other count of values changes nothing, so "D=1,2,3" keeps the range that was set
            // before.
            if (values.size() == 1) set_duration_range(values[0], values[0]);
            if (values.size() == 2) set_duration_range(values[0], values[1]);
            return false;
        }
        case FlowCMD::Timer: {
            if (_skip) {
                _cmd_execution_timer = 0;
                return false;
            }
            const std::vector<float> values = values_of(_current_cmd_param);
            _cmd_execution_timer = values.size() == 1   ? values[0]
                                   : values.size() == 2 ? random_range(values[0], values[1])
                                                        : 0.0f;
            // Reported as taking time even for 0 s, so "T=0" still holds the flow until the next
            // frame.
            return true;
        }
        case FlowCMD::Dialogue:
            return _line_start();
        case FlowCMD::None:
            break;
    }
    return false;
}

bool TextFlowPlayer::_line_start() {
    _cmd_execution_timer = _skip ? 0.0f : random_range(_current_duration_min, _current_duration_max);
    return _cmd_execution_timer > 0;
}

bool TextFlowPlayer::_line_process(double delta) {
    if (_skip) {
        _cmd_execution_timer = 0;
        return false;
    }
    // A line of 1 s with frames of 0.4 s goes to 0.6, 0.2 and -0.2 and ends on the third step; the
    // overshoot is not carried into the next piece.
    _cmd_execution_timer -= delta;
    return _cmd_execution_timer > 0;
}
