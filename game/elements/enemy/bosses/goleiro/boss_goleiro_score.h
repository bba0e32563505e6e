#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "game/systems/qor3d.h"

namespace eng {
class Label3D;
}

/// The scoreboard face above the goalkeeper's field: a score line ("Label3D", the goalkeeper's score on
/// the left) and a mouth ("Mouth") whose mood follows the match. The idle moods run from the happiest to
/// the saddest mouth; the mood index rises when the player scores and falls when the goalkeeper does,
/// and the mouth walks through every mood on the way. Lists of mouth texts play one after another.
///
/// The score template is shown text: its "%s" are filled in order with the two values, never formatted.
class Boss_Goleiro_Placar : public eng::Clones<Boss_Goleiro_Placar, QOR3D> {
public:
    /// The scoreboard scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/goleiro/boss_goleiro_score";

    /// The mouths, happiest first.
    static inline const std::vector<std::string> IDLE_HUMOR{"3", "D", "}", ")", "/", "l", "(", "c", "C", "u"};
    static inline const std::vector<std::string> RANDOM_HUMOR{"|", "3", "o", "B", "^", "b", "P"};
    static inline const std::vector<std::string> SURPRISE_HUMOR{"o", "O", "0"};
    static inline const std::vector<std::string> DEAD_LEFT{">", ">", "x", "X", "x", "X", "ó", "U"};
    static inline const std::vector<std::string> DEAD_RIGHT{"<", "<", "x", "X", "x", "X", "ò", "U"};

    std::string score_text_template = "%s | %s";  ///< the score line, boss's score first
    int friend_score = 0;                         ///< the goalkeeper's goals
    int foe_score = 0;                            ///< the player's goals

    /// `template` with its first two "%s" replaced by `left` and `right`, in order.
    static std::string fill(std::string_view text_template, std::string_view left, std::string_view right);
    /// The idle mood of an index, a negative one counting from the end.
    static const std::string& idle_mood(int index);

    /// The mood index now, -9 to 9.
    int get_humor_index() const { return _humor; }
    /// The score line's text.
    std::string get_score_text() const;
    /// The mouth's text.
    std::string get_mouth_text() const;

    void set_score(int friend_value, int foe_value);
    /// Adds the goals, shows them, moves the mood by the player's goals times 1..3 less the goalkeeper's
    /// times 1..4, and punches the score line.
    void add_score(int boss_score, int player_score);
    /// Moves the mood index by `amount`, the remainder of 10 taking the dividend's sign.
    void increase_humor(int amount);
    /// A random mood between blanks, then the mouth as it was.
    void do_something();
    /// Surprised eyes on the score line and three surprised mouths, then all as it was.
    void do_surprise();
    /// Hurt eyes for a moment, then the score.
    void hurt();
    /// Dead eyes, changing every 0.25 s for as long as the face lives.
    void dead();
    /// The score line grows and settles.
    void punch();
    /// Plays mouth texts one after another, each for `interval` seconds, after any list still playing.
    void play_mouth(std::vector<std::string> texts, double interval = 0.225);

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Label3D* score_label() const;
    eng::Label3D* mouth() const;
    void show_score();
    void show_eyes(std::string_view left, std::string_view right);
    eng::Coro<> mouth_list(std::vector<std::string> texts, double interval);
    eng::Coro<> surprise();
    eng::Coro<> hurt_eyes();
    eng::Coro<> dead_faces();

    int _humor = 2;
    bool _mouth_playing = false;
    std::shared_ptr<eng::Tween> _punch;
};
