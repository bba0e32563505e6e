#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// Plays dialogue flows. A flow is named by a translation key; its text ("pre" table + message + "pos"
/// table) is cut at every ">>" into pieces that play one after another over the following frames:
///
///     S=id                    the following lines are said by speaker `id` (also in later flows)
///     D=#  D=x  D=a,b         a line lasts 1 to 2 s again, exactly x s, or a to b s
///     T=x  T=a,b              wait x s, or a to b s
///     RNG=l->w1>a->w2>b       one line picked by a new weighted roll
///     CONTINUE=l->w1>a->...   one line picked by the last roll (kept across flows)
///     anything else           a line, with the flow's tags in front
///
/// The base player keeps the language, the timing, the queue and the speakers and shows nothing; its
/// subclasses show the lines (as speech bubbles, as chat lines) through the hooks, which they override
/// in this order: `kill_flow`, `start_flow`, `_cmd_start`, `_line_start`, `_line_process`, `_line_finish`.
///
/// Signals are emitted in the middle of the frame step, and their handlers may start, queue and kill
/// flows: the step reads the player's state again after every call that can emit, and a newer start made
/// from a handler wins over the one whose kill emitted.
class TextFlowPlayer : public eng::Clones<TextFlowPlayer, eng::Control> {
public:
    /// The kind of the current piece.
    enum class FlowCMD { None, Dialogue, Timer, Delay, Speaker };

    /// Speakers by identifier in registration order. A speaker is any object: a resource is kept alive
    /// by the registry, a node only referred to.
    class Speakers {
    public:
        /// Registers `speaker` under `id`; an existing entry of the id is replaced in place.
        void set(eng::Object* speaker, std::string id);
        /// The speaker of `id`, or null.
        eng::Object* find(std::string_view id) const;
        /// The first live speaker in registration order, or null.
        eng::Object* first() const;
        /// Forgets every speaker.
        void clear() { _entries.clear(); }

    private:
        struct Entry {
            std::string id;
            std::shared_ptr<eng::Object> kept;
            eng::Weak<eng::Object> speaker;
        };
        std::vector<Entry> _entries;
    };

    /// Draws a number uniformly between its two arguments.
    using RandomRange = std::function<float(float, float)>;

    TextFlowPlayer();

    /// Speakers registered for every player of the program by identifier.
    static Speakers GLOBAL_SPEAKERS;
    /// Registers a speaker for every player.
    static void SET_GLOBAL_SPEAKER(eng::Object* speaker, std::string speaker_id);
    /// The speaker registered for every player under the id, or null.
    static eng::Object* GET_GLOBAL_SPEAKER(std::string_view speaker_id);
    /// Forgets every globally registered speaker (the gameplay root does so when it becomes ready).
    static void CLEAR_GLOBAL_SPEAKERS() { GLOBAL_SPEAKERS.clear(); }
    /// The text without the white space (every control character counts) at its ends, as pieces are read.
    static std::string_view strip_edges(std::string_view text);

    // ---------------------------------------------------------------- flows

    /// Plays the flow `text_flow_id` now, killing a playing one first. `loop` starts it again after its
    /// last piece, `start_skipping` plays it skipped, a non-empty `tags` replaces its "tags" entry. A flow
    /// whose text is empty starts nothing (and `flow_started` is not emitted).
    virtual void start_flow(const std::string& text_flow_id, bool loop = false, bool start_skipping = false,
                            const std::string& tags = "");
    /// Starts the flow now when none plays, otherwise after the flows queued before it, once the playing
    /// flow reaches its end without looping.
    void queue_flow(const std::string& text_flow_id, bool loop = false, bool start_skipping = false,
                    const std::string& tags = "");
    /// Stops the flow, also when none plays; emits `flow_killed` when asked. The queue stays.
    virtual void kill_flow(bool emit_killed = true);
    /// Ends the flow as finished: a quiet kill, then `flow_finished`.
    void finish_flow();
    /// Ends the current line or wait and plays the rest of the flow, and its later loops, skipped.
    void skip();
    /// Whether a flow plays.
    bool is_playing() const { return _playing; }
    /// The id of the current (or last) flow.
    const std::string& get_text_flow_id() const { return _text_flow_id; }
    /// The shortest and longest time of the next lines, in seconds.
    float get_duration_min() const { return _current_duration_min; }
    float get_duration_max() const { return _current_duration_max; }
    /// How many starts wait in the queue.
    std::size_t get_queue_size() const { return _queue.size(); }

    // ---------------------------------------------------------------- speakers

    /// Registers `speaker` among this player's own speakers under the id (replacing an entry in place).
    void set_speaker(eng::Object* speaker, std::string speaker_id = "");
    /// The speaker of the id: this player's own, else the global one, else the first own speaker, else
    /// the first global one, else null.
    eng::Object* get_speaker(std::string_view speaker_id) const;
    /// The speaker of the current speaker id.
    eng::Object* get_current_speaker() const { return get_speaker(_current_speaker_id); }
    /// The id of the speaker of the next lines; it stays from one flow to the next.
    const std::string& get_current_speaker_id() const { return _current_speaker_id; }
    void set_current_speaker(std::string speaker_id) { _current_speaker_id = std::move(speaker_id); }

    /// The random draws of lines, waits and rolls (the shared generator unless replaced).
    RandomRange random_range;

    /// A flow with a text has started.
    eng::Signal<> flow_started;
    /// The flow ran to its end (no queued flow waiting), was ended by the skip shortcut or by
    /// `finish_flow`.
    eng::Signal<> flow_finished;
    /// The flow was stopped from outside: by `kill_flow` or by a new start while it played.
    eng::Signal<> flow_killed;

    /// Runs one step of the playing flow with the frame time `delta` (the frame does so by itself).
    void step(double delta);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

    /// Starts the current piece (`_current_cmd`, `_current_cmd_param`); whether it takes time.
    virtual bool _cmd_start();
    /// Shows the line `_current_cmd_param`; whether it takes time. The base draws its duration.
    virtual bool _line_start();
    /// Whether the line still runs after `delta` more seconds.
    virtual bool _line_process(double delta);
    /// Closes the line; the base does nothing.
    virtual void _line_finish() {}

    /// The speaker registered under exactly this id: this player's own, else the global one, else null.
    eng::Object* find_speaker(std::string_view speaker_id) const;
    /// Sets the time range of the next lines.
    void set_duration_range(float min, float max);
    /// Whether the flow plays skipped.
    bool is_skipping() const { return _skip; }
    /// A serial that every start and kill changes: a hook compares it to know whether a handler of a
    /// signal it emitted changed the flow.
    std::uint64_t get_flow_serial() const { return _flow_serial; }

    /// The kind of the current piece.
    FlowCMD _current_cmd = FlowCMD::None;
    /// The text of the current line, tags included (or the value of the current command).
    std::string _current_cmd_param;
    /// Time left of the current line or wait, in seconds.
    double _cmd_execution_timer = 0;

private:
    struct PendingStart {
        std::string text_flow_id;
        bool loop = false;
        bool start_skipping = false;
        std::string tags;
    };
    // Which piece the text at the index is, and what it says; false when it is passed over.
    bool read_piece(const std::string& piece);
    // Runs the piece at the index and the ones after it that take no time.
    void run_pieces(double delta);
    // Moves past the last piece: loops, starts the next queued flow or finishes; whether to go on.
    bool end_of_pieces();
    void set_stepping(bool on);

    static constexpr float DEFAULT_DURATION_MIN = 1.0f;
    static constexpr float DEFAULT_DURATION_MAX = 2.0f;

    Speakers _speakers;
    float _current_duration_min = DEFAULT_DURATION_MIN;
    float _current_duration_max = DEFAULT_DURATION_MAX;
    std::string _current_speaker_id;
    float _current_rng = 0;
    bool _playing = false;
    bool _loop = false;
    std::vector<std::string> _cmds;
    std::size_t _current_cmd_index = 0;
    std::string _text_flow_id;
    std::string _tags;
    bool _skip = false;
    std::deque<PendingStart> _queue;
    std::uint64_t _flow_serial = 0;
};
