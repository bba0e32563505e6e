/*
 * Runs a shop on a road piece as a set of coroutines. start_shop picks the rows, lays out titles
 * and altars, and opens the altars one after another; a finished hold on an altar of a start or
 * sacrifice row comes back through on_line_end, which closes the shop or begins the extra
 * sacrifice turns. The paths that end the shop meet in finish, which undoes the changes made to
 * the environment, music and score. Altars are held weakly and looked up again after each wait,
 * since they may be gone by then. The flags let repeated signals arrive without repeating their
 * effect.
 */
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"

#include <algorithm>

#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/stage_pieces/shop/shop_text_title.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/screen/screen_effect_display.h"

namespace {

constexpr float FIRST_LINE_Z = -10.0f;
constexpr float LINES_SPAN = 14.0f;
constexpr float MAX_LINE_DISTANCE = 8.0f;
constexpr float ALTARS_BEHIND_TITLE = 3.0f;
constexpr float ALTARS_SPAN = 7.0f;
constexpr float MAX_ALTAR_DISTANCE = 5.0f;
constexpr double PAUSE_BETWEEN_TURNS = 1.0;

// This helper and the two below do nothing when their display or manager does not exist.
void flash() {
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::ShortFlash);
}

void post_music(eng::SoundId event) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_music_event(event);
}

void set_shop_mode(bool on) {
    if (ScoreManager* score = ScoreManager::instance.get()) score->set_in_shop_mode(on);
}

// `count` places from 0, `span` apart in all but no further apart than `max_distance`.
std::vector<float> spaced(int count, float span, float max_distance) {
    // A single place gets distance 0, which also avoids dividing by zero. For a span of 14 and a
    // limit of 8, three places lie 7 apart, while two would be 14 apart and are held to 8.
    const float distance = count > 1 ? std::min(span / float(count - 1), max_distance) : 0.0f;
    std::vector<float> places;
    for (int i = 0; i < count; ++i) places.push_back(float(i) * distance);
    return places;
}

}  // namespace

std::string_view LevelShopStagePiece::get_line_title(LineStyle style) {
    switch (style) {
        case LineStyle::Start:
            return "shop_start";
        case LineStyle::BuyOne:
            return "shop_buy_one";
        case LineStyle::Sacrifice:
            return "shop_sacrifice";
        case LineStyle::BuyAny:
            break;
    }
    return "";
}

std::vector<float> LevelShopStagePiece::get_line_positions(int count) {
    std::vector<float> places = spaced(count, LINES_SPAN, MAX_LINE_DISTANCE);
    // Rows run towards negative z: three rows stand at -10, -17 and -24.
    for (float& z : places) z = FIRST_LINE_Z - z;
    return places;
}

std::vector<float> LevelShopStagePiece::get_object_positions(int count) {
    std::vector<float> places = spaced(count, ALTARS_SPAN, MAX_ALTAR_DISTANCE);
    // Half of the last offset centres the row on x = 0: three altars stand at -3.5, 0 and 3.5, two
    // at -2.5 and 2.5.
    const float half_span = places.empty() ? 0.0f : places.back() / 2;
    for (float& x : places) x -= half_span;
    return places;
}

std::vector<GenericAltar*> LevelShopStagePiece::get_altars() const {
    std::vector<GenericAltar*> altars;
    for (const eng::Weak<GenericAltar>& altar : _altars)
        if (GenericAltar* standing = altar.get()) altars.push_back(standing);
    return altars;
}

void LevelShopStagePiece::report_missing(const char* what) {
    // Each distinct text is logged once per piece, so callers may report from inside loops and
    // repeated turns.
    if (std::find(_reported.begin(), _reported.end(), what) != _reported.end()) return;
    _reported.emplace_back(what);
    eng::push_error(eng::str("[SHOP] ", get_name(), " has no ", what));
}

// Besides choosing, this counts the shop in the arcade run, so the stage must be read before the
// call by code that needs the old value. The first arcade shop finds 0, gets the level's buying
// rows and leaves 1; the second finds 1, gets the sacrifice row and leaves 2. The flag keeps one
// piece from counting twice.
std::vector<LevelShopStagePiece::Line> LevelShopStagePiece::choose_lines() {
    std::vector<Line> lines;
    const LevelManager* manager = LevelManager::instance.get();
    const LevelInfo* level = manager ? manager->current_level_info.get() : nullptr;
    if (level) {
        if (!level->is_arcade_mode || current_arcade_shop_stage == 0) {
            for (const auto& [style, objects] : {std::pair{LineStyle::Start, &level->buy_start},
                                                 std::pair{LineStyle::BuyOne, &level->buy_one},
                                                 std::pair{LineStyle::BuyAny, &level->buy_as_many}})
                if (!objects->empty()) lines.push_back(Line{style, *objects});
        } else {
            lines.push_back(Line{LineStyle::Sacrifice, sacrifice_line});
        }
        if (level->is_arcade_mode && !_counted_in_arcade) {
            _counted_in_arcade = true;
            ++current_arcade_shop_stage;
        }
    }
    // Test wares replace an existing buy-any row or add one, in sacrifice shops as well.
    if (!test_objs.empty()) {
        auto buy_any = std::find_if(lines.begin(), lines.end(),
                                    [](const Line& line) { return line.style == LineStyle::BuyAny; });
        if (buy_any != lines.end())
            buy_any->objects = test_objs;
        else
            lines.push_back(Line{LineStyle::BuyAny, test_objs});
    }
    return lines;
}

void LevelShopStagePiece::give_touch_only_weapon() {
    Player* player = Player::instance.get();
    if (!player) return;
    auto scene = eng::load<eng::PackedScene>(PlayerWeaponHold::TOUCH_ONLY_SCENE_PATH);
    if (!scene) return;
    // The player takes its weapons from a parent.
    player->add_weapon(dynamic_cast<PlayerWeapon*>(add_child(scene->instantiate())));
}

eng::Coro<> LevelShopStagePiece::start_shop() {
    _moving_objects.clear();
    if (eng::Node3D* container = objs_container.get())
        for (eng::Node* child : container->get_children())
            if (auto* object = dynamic_cast<eng::Node3D*>(child)) _moving_objects.emplace_back(object);
    co_await eng::next_frame();

    const LevelManager* manager = LevelManager::instance.get();
    const LevelInfo* level = manager ? manager->current_level_info.get() : nullptr;
    // Worked out before choose_lines, which raises the stage: afterwards the first arcade shop
    // would look like a sacrifice shop.
    const bool buying_shop = !level || !level->is_arcade_mode || current_arcade_shop_stage == 0;
    const std::vector<Line> lines = choose_lines();
    LevelEnvironment::set_animation_speed_scale(0);

    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // The shop has already been counted and the scenery stopped at this point, so leaving goes
    // through finish, which starts the animations again.
    if (lines.empty() || !meta || meta->get_coins_all_time_amount() == 0) {
        co_await finish();
        co_return;
    }
    // Only a shop that really opens takes the player's hold weapon for the touch-only one.
    if (level && buying_shop) give_touch_only_weapon();
    post_music(ZK::EVENTS::MUSIC_SHOP_START);
    set_shop_mode(true);
    const LineEnd end = buying_shop ? LineEnd::Finish : LineEnd::FirstSacrifice;
    if (!lay_out_lines(lines, true, end)) {
        co_await finish();
        co_return;
    }
    co_await open_altars();
}

// Without an altar scene nothing can be laid out and the caller must close the shop; a missing
// title scene is reported, but the rows still stand. Purchases in buy-one and buy-any rows get
// LineEnd::None and leave the shop open.
bool LevelShopStagePiece::lay_out_lines(const std::vector<Line>& lines, bool with_titles, LineEnd end) {
    if (!altar_scene) {
        report_missing("altar scene");
        return false;
    }
    if (with_titles && !line_title_scene) report_missing("title scene");
    const std::vector<float> places = get_line_positions(int(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool ends = lines[i].style == LineStyle::Start || lines[i].style == LineStyle::Sacrifice;
        lay_out_line(lines[i], places[i], with_titles, ends ? end : LineEnd::None);
    }
    return true;
}

void LevelShopStagePiece::lay_out_line(const Line& line, float z, bool with_titles, LineEnd end) {
    if (with_titles && line_title_scene) {
        if (auto* title = dynamic_cast<ShopTextTitle*>(add_child(line_title_scene->instantiate()))) {
            title->set_position(eng::Vector3(0, 0, z));
            title->set_title(std::string(get_line_title(line.style)));
        }
    }
    const std::vector<float> places = get_object_positions(int(line.objects.size()));
    GenericAltar* previous = nullptr;
    for (std::size_t i = 0; i < line.objects.size(); ++i) {
        auto* altar = dynamic_cast<GenericAltar*>(add_child(altar_scene->instantiate()));
        if (!altar) {
            report_missing("altar in its altar scene");
            return;
        }
        // With the title at z = -10 the altars stand at -7.
        altar->set_position(eng::Vector3(places[i], 0, z + ALTARS_BEHIND_TITLE));
        _altars.emplace_back(altar);
        // An empty entry or one without a scene still gets its altar, left bare, so the other
        // wares keep their places.
        const ShopObjectInfo* info = line.objects[i].get();
        if (info && info->object_scene) {
            std::unique_ptr<eng::Node> object = info->object_scene->instantiate();
            // The price has to be set here, before add_obj takes ownership of the object.
            if (auto* holdable = dynamic_cast<Holdable*>(object.get())) holdable->set_cost(info->object_cost);
            altar->add_obj(std::move(object));
        }
        if (end != LineEnd::None) altar->obj_hold_finished.connect(this, [this, end] { on_line_end(end); });
        // Links go from each altar to the one before it, so a row of three is joined as a chain by
        // two calls.
        if (line.style == LineStyle::BuyOne && previous) altar->connect_altar(previous);
        previous = altar;
    }
}

// Several altars of a row can report, so each case needs a guard: finish checks its own flag,
// _sacrificing lasts for the life of the piece, and _turn_ended is reset for each extra turn.
void LevelShopStagePiece::on_line_end(LineEnd end) {
    switch (end) {
        case LineEnd::Finish:
            eng::start(finish());
            break;
        case LineEnd::FirstSacrifice:
            if (_sacrificing) return;
            _sacrificing = true;
            eng::start(sacrifice_turns());
            break;
        case LineEnd::ExtraSacrifice:
            if (_turn_ended) return;
            _turn_ended = true;
            extra_sacrifice.emit();
            break;
        case LineEnd::None:
            break;
    }
}

// Without a curve, or with a sampled delay of zero or less, this returns without pausing.
eng::Coro<> LevelShopStagePiece::wait_delay(float at) {
    if (!altars_appear_delay) {
        report_missing("altar delay curve");
        co_return;
    }
    const double delay = altars_appear_delay->sample(at);
    if (delay > 0) co_await eng::seconds(delay);
}

eng::Coro<> LevelShopStagePiece::open_altars() {
    // Works on a copy because close_altars may empty _altars during a wait. Four altars sample the
    // curve at 0, 0.25, 0.5 and 0.75; the end of the curve at 1 is not reached.
    const std::vector<eng::Weak<GenericAltar>> altars = _altars;
    for (std::size_t k = 0; k < altars.size(); ++k) {
        co_await wait_delay(float(k) / float(altars.size()));
        if (GenericAltar* altar = altars[k].get(); altar && !_finishing) altar->start_altar();
    }
}

eng::Coro<> LevelShopStagePiece::close_altars() {
    // The list is taken over before the first wait, so a second call finds nothing to close again
    // and altars laid out later go into a fresh list.
    const std::vector<eng::Weak<GenericAltar>> altars = std::move(_altars);
    _altars.clear();
    for (const eng::Weak<GenericAltar>& weak : altars) {
        co_await wait_delay(0);
        if (GenericAltar* altar = weak.get()) altar->finish_altar();
    }
}

eng::Coro<> LevelShopStagePiece::finish() {
    if (_finishing) co_return;
    // Set before the first wait, so a second call returns at once, without waiting for the closing
    // to end. Listeners of shop_finished run while the altars still stand; shop mode ends after
    // the last one has been told to finish.
    _finishing = true;
    LevelEnvironment::set_animation_speed_scale(1);
    flash();
    if (eng::AnimationPlayer* player = animation.get()) {
        if (player->has_animation(STOP_ANIMATION)) player->play(STOP_ANIMATION);
    }
    post_music(ZK::EVENTS::MUSIC_SHOP_END);
    shop_finished.emit();
    co_await close_altars();
    set_shop_mode(false);
}

int LevelShopStagePiece::extra_turns_for_this_shop() {
    // The stage already includes this shop. Outside the list's range the last entry is used, or 0
    // when the list is empty.
    const int index = current_arcade_shop_stage - 1;
    if (index >= 0 && index < int(repeated_sacrifices_setup.size()))
        return repeated_sacrifices_setup[std::size_t(index)];
    eng::push_warning(eng::str("[SHOP] ", get_name(), " has no sacrifice turns set for arcade shop ",
                               current_arcade_shop_stage, ": it uses its last setting"));
    return repeated_sacrifices_setup.empty() ? 0 : repeated_sacrifices_setup.back();
}

// Started by the first sacrifice, so a setting of 2 gives three sacrifices in all before the shop
// closes.
eng::Coro<> LevelShopStagePiece::sacrifice_turns() {
    const int turns = extra_turns_for_this_shop();
    while (_sacrifice_turns < turns && !_finishing) {
        ++_sacrifice_turns;
        co_await close_altars();
        co_await eng::seconds(PAUSE_BETWEEN_TURNS);
        if (!second_sacrifices_text.empty()) {
            ShopTextTitle* title = nullptr;
            for (eng::Node* child : get_children())
                if ((title = dynamic_cast<ShopTextTitle*>(child))) break;
            // Extra turns are laid out without titles, so the title from the first layout is
            // rewritten. With two texts, turns 1, 2 and 3 show entries 0, 1 and 1; the check for
            // an empty list keeps size() - 1 from wrapping.
            const std::size_t text =
                std::min(std::size_t(_sacrifice_turns - 1), second_sacrifices_text.size() - 1);
            if (title)
                title->set_title(second_sacrifices_text[text]);
            else
                report_missing("row title to show the next sacrifice");
        }
        // Must be cleared before the new altars can report, or this turn's sacrifice would be
        // ignored.
        _turn_ended = false;
        if (!lay_out_lines({Line{LineStyle::Sacrifice, sacrifice_line}}, false, LineEnd::ExtraSacrifice))
            break;
        // Started rather than awaited: a sacrifice made while later altars are still appearing
        // would otherwise be signalled before the wait below begins.
        eng::start(open_altars());
        co_await extra_sacrifice;
        flash();
    }
    co_await finish();
}

void LevelShopStagePiece::_process(double delta) {
    const float distance = speed * float(delta);
    if (mat_to_move) {
        eng::Vector3 offset = mat_to_move->get_uv1_offset();
        offset.z += distance * mat_to_move_speed_multiplier;
        mat_to_move->set_uv1_offset(offset);
    }
    for (const eng::Weak<eng::Node3D>& weak : _moving_objects) {
        eng::Node3D* object = weak.get();
        if (!object) continue;
        eng::Vector3 position = object->get_position();
        position.z += distance;
        // Objects jump back to the fixed position, dropping whatever distance they went past 0.
        if (position.z >= 0) position.z = position_to_return;
        object->set_position(position);
    }
}
