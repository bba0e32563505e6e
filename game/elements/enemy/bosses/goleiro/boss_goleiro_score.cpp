/*
 * Keeps the two scores and draws them as a face made of two text labels, the score line serving as
 * eyes above a mouth. A goal goes through add_score, which rewrites the eyes, walks the mouth to
 * its new mood and makes the score line swell. The effects are coroutines that are started and
 * left to run. Lists of mouth texts pass through mouth_list, where one flag keeps them from
 * mixing, while the eyes show whatever was written last.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_score.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/render/label_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

// Must equal the number of entries in IDLE_HUMOR, since idle_mood indexes that list with a
// remainder by this value.
constexpr int MOODS = 10;
constexpr double MOOD_STEP_SECONDS = 0.1;
// The hurt eyes: how long each pair shows.
constexpr double HURT_FIRST = 0.25;
constexpr double HURT_SECOND = 0.45;
constexpr double HURT_THIRD = 0.65;
constexpr double DEAD_FACE_SECONDS = 0.25;
constexpr float PUNCH_SCALE = 1.2f;
constexpr double PUNCH_IN = 0.1;
constexpr double PUNCH_OUT = 0.9;

// Both bounds can be drawn, hence the minus one, and the list must not be empty. A text listed
// twice comes up twice as often.
const std::string& random_of(const std::vector<std::string>& list) {
    return list[std::size_t(eng::randi_range(0, std::int64_t(list.size()) - 1))];
}

}  // namespace

std::string Boss_Goleiro_Placar::fill(std::string_view text_template, std::string_view left,
                                      std::string_view right) {
    std::string out(text_template);
    std::size_t from = 0;
    // The search resumes behind the inserted value, so a mark inside a value is left alone. With
    // "%s | %s", "3" and "1", the first pass gives "3 | %s" and goes on from 1; the second finds
    // its mark at 4 and gives "3 | 1".
    for (const std::string_view value : {left, right}) {
        const std::size_t at = out.find("%s", from);
        if (at == std::string::npos) break;
        out.replace(at, 2, value);
        from = at + value.size();
    }
    return out;
}

// Adding MOODS before the second remainder brings a negative index into 0 to 9: -3 becomes 7, the
// mouth "c".
const std::string& Boss_Goleiro_Placar::idle_mood(int index) {
    return IDLE_HUMOR[std::size_t(((index % MOODS) + MOODS) % MOODS)];
}

void Boss_Goleiro_Placar::_ready() {
    show_score();
    if (eng::Label3D* m = mouth()) m->set_text(idle_mood(_humor));
}

eng::Label3D* Boss_Goleiro_Placar::score_label() const {
    return dynamic_cast<eng::Label3D*>(get_node_or_null("Label3D"));
}

eng::Label3D* Boss_Goleiro_Placar::mouth() const {
    return dynamic_cast<eng::Label3D*>(get_node_or_null("Mouth"));
}

std::string Boss_Goleiro_Placar::get_score_text() const {
    const eng::Label3D* label = score_label();
    return label ? label->get_text() : std::string();
}

std::string Boss_Goleiro_Placar::get_mouth_text() const {
    const eng::Label3D* m = mouth();
    return m ? m->get_text() : std::string();
}

void Boss_Goleiro_Placar::show_eyes(std::string_view left, std::string_view right) {
    if (eng::Label3D* label = score_label()) label->set_text(fill(score_text_template, left, right));
}

void Boss_Goleiro_Placar::show_score() {
    show_eyes(std::to_string(friend_score), std::to_string(foe_score));
}

// Changes only the text: friend_score and foe_score stay, and the next show_score writes those
// again.
void Boss_Goleiro_Placar::set_score(int friend_value, int foe_value) {
    show_eyes(std::to_string(friend_value), std::to_string(foe_value));
}

void Boss_Goleiro_Placar::add_score(int boss_score, int player_score) {
    friend_score += boss_score;
    foe_score += player_score;
    show_score();
    // Both numbers are drawn whoever scored. One player goal moves the mood by 1 to 3, one
    // goalkeeper goal by -1 to -4.
    const int r1 = int(eng::randi_range(1, 3));
    const int r2 = int(eng::randi_range(1, 4));
    increase_humor(player_score * r1 - boss_score * r2);
    punch();
}

void Boss_Goleiro_Placar::increase_humor(int amount) {
    const int old = _humor;
    // C++'s remainder keeps the dividend's sign: -9 to 9.
    _humor = (old + amount) % MOODS;
    if (_humor == old) return;
    std::vector<std::string> walk{""};
    // The walk goes by the size of the new index, not by the sign of the amount: from 8 with 3
    // added, 11 leaves 1, so the mouth runs down through 7 and 6 to 1.
    const int step = _humor > old ? 1 : -1;
    for (int i = old + step; i != _humor + step; i += step) walk.push_back(idle_mood(i));
    play_mouth(std::move(walk), MOOD_STEP_SECONDS);
}

void Boss_Goleiro_Placar::play_mouth(std::vector<std::string> texts, double interval) {
    eng::start(mouth_list(std::move(texts), interval));
}

eng::Coro<> Boss_Goleiro_Placar::mouth_list(std::vector<std::string> texts, double interval) {
    while (_mouth_playing) co_await eng::next_frame();
    // Taken before the first text and given back after the last, so a waiting list cannot cut in
    // between two texts.
    _mouth_playing = true;
    for (const std::string& text : texts) {
        if (eng::Label3D* m = mouth()) m->set_text(text);
        co_await eng::seconds(interval);
    }
    _mouth_playing = false;
}

void Boss_Goleiro_Placar::do_something() {
    play_mouth({"", random_of(RANDOM_HUMOR), "", get_mouth_text()});
}

void Boss_Goleiro_Placar::do_surprise() {
    eng::start(surprise());
}

eng::Coro<> Boss_Goleiro_Placar::surprise() {
    show_eyes(">", "<");
    // Read before the blanks so that it can be put back last. Six texts of 0.225 s take 1.35 s,
    // and the eyes return to the score only when mouth_list is done, any wait for an earlier list
    // included.
    const std::string now = get_mouth_text();
    std::vector<std::string> texts{""};
    for (int i = 0; i < 3; ++i) texts.push_back(random_of(SURPRISE_HUMOR));
    texts.push_back("");
    texts.push_back(now);
    co_await mouth_list(std::move(texts), 0.225);
    show_score();
}

void Boss_Goleiro_Placar::hurt() {
    eng::start(hurt_eyes());
}

eng::Coro<> Boss_Goleiro_Placar::hurt_eyes() {
    show_eyes(">", "<");
    co_await eng::seconds(HURT_FIRST);
    show_eyes("x", "X");
    co_await eng::seconds(HURT_SECOND);
    show_eyes("X", "x");
    co_await eng::seconds(HURT_THIRD);
    show_score();
}

void Boss_Goleiro_Placar::dead() {
    eng::start(dead_faces());
}

eng::Coro<> Boss_Goleiro_Placar::dead_faces() {
    show_eyes("X", "X");
    while (true) {
        co_await eng::seconds(DEAD_FACE_SECONDS);
        show_eyes(random_of(DEAD_LEFT), random_of(DEAD_RIGHT));
    }
}

void Boss_Goleiro_Placar::punch() {
    eng::Label3D* label = score_label();
    if (!label) return;
    // A punch still running is dropped, or two tweens would write the scale at once. Both targets
    // are absolute, so the line settles at 1 wherever it was caught.
    if (_punch) _punch->kill();
    _punch = label->create_tween();
    _punch->tween_property(label, eng::prop::scale, eng::Vector3(1.0f, 1.0f, 1.0f) * PUNCH_SCALE, PUNCH_IN);
    _punch->tween_property(label, eng::prop::scale, eng::Vector3(1.0f, 1.0f, 1.0f), PUNCH_OUT);
}

namespace {

constexpr int SCORE_FONT = 96;
constexpr int MOUTH_FONT = 160;
constexpr float PIXEL = 0.01f;

// The names passed in must be those that score_label and mouth look up.
eng::Label3D* add_label(Boss_Goleiro_Placar& face, const char* name, int size, eng::Vector3 at) {
    auto* label = face.add_new<eng::Label3D>(name, "");
    label->set_font_size(size);
    label->set_pixel_size(PIXEL);
    label->set_modulate(KV7Colors::MAGENTA_VERY_BRIGHT);
    label->set_outline_modulate(KV7Colors::BLACK);
    label->set_position(at);
    return label;
}

std::unique_ptr<eng::Node> build_scene() {
    auto face = std::make_unique<Boss_Goleiro_Placar>();
    face->set_name("PlacarScore");
    add_label(*face, "Label3D", SCORE_FONT, eng::Vector3(0.0f, 0.6f, 0.0f));
    // The face turns 90 degrees: the mouth's characters lie on their side, as a smiley's does.
    add_label(*face, "Mouth", MOUTH_FONT, eng::Vector3(0.0f, -0.5f, 0.0f))
        ->set_rotation(eng::Vector3(0.0f, 0.0f, -1.5707963f));
    return face;
}

const eng::SceneRegistration registration{Boss_Goleiro_Placar::SCENE_PATH, build_scene};

}  // namespace
