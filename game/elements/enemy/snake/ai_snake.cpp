/*
 * Builds the snake and its two segment scenes, and drives the head and segments along one
 * generated path. Every part keeps its own position on that path, its count, and all advance at a
 * common rate, so the segments pass where the head has been. Breaking a segment hurts the head and
 * speeds the snake up; destroying it sets off those behind it, and the head's death sets off the
 * whole chain. Start-up must initialize the path before the segments are placed, because their
 * spacing is measured on it.
 */
#include "game/elements/enemy/snake/ai_snake.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/snake/graphic_snake_body.h"
#include "game/elements/enemy/snake/snake_path_generator.h"
#include "game/elements/enemy/snake/snake_segment.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// Both gaps are divided by the spacing unit to become counts. With 2 world units per count, the
// first segment sits at -0.725 and the second at -1.225.
constexpr float FIRST_SEGMENT_GAP = 1.45f;  // path units behind the head, in world units
constexpr float SEGMENT_GAP = 1.0f;         // between segments
constexpr float HEAD_FOLLOWS_TURN = 0.1f;   // share of its old facing a part keeps each frame
constexpr double ESCAPE_SECONDS = 0.5;
constexpr double CHAIN_INTERVAL = 0.2;    // seconds before the first segment goes when the head dies
constexpr double CHAIN_MULTIPLY = 0.8;    // each next interval, of the last
constexpr double BROKEN_INTERVAL = 0.12;  // seconds before the first segment behind a blown one goes
constexpr double HEAD_GOES_AFTER = 0.05;

constexpr const char* SEGMENT_A = "res://elements/enemy/snake/snake_body_ribbed";
constexpr const char* SEGMENT_B = "res://elements/enemy/snake/snake_body_spiked";

// A segment has two healths that are used up in turn: losing the first breaks it, losing the
// second destroys it. The name "Alive Health" is also what `get_broken_fraction` looks for.
std::unique_ptr<eng::Node> build_segment(eng::Color fine, eng::Color spikes, bool spiked) {
    auto segment = std::make_unique<SnakeSegment>();
    segment->set_name("SnakeSegment");
    segment->explosion_vfx = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    segment->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.7f));
    auto* graphic = segment->add_new<Graphic_SnakeBody>("snakeBody");
    graphic->fine_material = enemy_model::lit(fine);
    graphic->broken_material = enemy_model::lit(KV7Colors::GREY);
    auto* ring = enemy_model::add_ball(graphic, "Ring", eng::Vector3(1.3f, 1.1f, 1.2f), eng::Vector3(), fine);
    ring->set_material_override(nullptr);
    graphic->meshes = {ring};
    enemy_model::add_cylinder(graphic, spiked ? "Spike" : "Rib",
                              spiked ? eng::Vector3(0.2f, 0.6f, 0.2f) : eng::Vector3(1.45f, 0.2f, 1.45f),
                              eng::Vector3(0, spiked ? 0.7f : 0.0f, 0), spikes);
    graphic->set_broken(false);
    auto* alive = segment->add_new<Health>("Alive Health");
    alive->max_amount = 1.5f;
    alive->feedback = {graphic};
    // Gone once broken, so that the next hits find the second health.
    alive->to_queue_free_on_death = {alive};
    alive->add_to_group("enemy_healths");
    auto* dead = segment->add_new<Health>("Dead Health");
    dead->max_amount = 1.5f;
    dead->feedback = {graphic};
    segment->add_new<eng::Node3D>("Enemy Marker")->add_to_group("enemy_position");
    auto* notifier = segment->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(eng::AABB(eng::Vector3(-0.8f, -0.8f, -0.8f), eng::Vector3(1.6f, 1.6f, 1.6f)));
    segment->notifier = notifier;
    return segment;
}

std::unique_ptr<eng::Node> build_ribbed() {
    return build_segment(KV7Colors::GREENISH_BLUE, KV7Colors::GREENISH_BLUE_DARK, false);
}
std::unique_ptr<eng::Node> build_spiked() {
    return build_segment(KV7Colors::GREENISH_BLUE_MEDIUM, KV7Colors::PINK_BRIGHT, true);
}

std::unique_ptr<eng::Node> build_snake() {
    auto snake = std::make_unique<AI_Snake>();
    snake->set_name("enemy_snake");
    snake->explode_vfx = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    snake->curve_forward_velocity_gain = std::make_shared<eng::Curve>();
    snake->curve_forward_velocity_gain->add_point(eng::Vector2(0, 0));
    snake->curve_forward_velocity_gain->add_point(eng::Vector2(1, 1));
    snake->bodies_scenes = {eng::load<eng::PackedScene>(SEGMENT_A), eng::load<eng::PackedScene>(SEGMENT_B)};
    // Indexes into `bodies_scenes`, from the head backwards, so ribbed and spiked segments
    // alternate.
    snake->bodies = {0, 1, 0, 1, 0, 1};
    // Six segments raise the head's maximum from 4 to 10, and breaking all six deals 6 damage,
    // which matches what they added.
    snake->extra_hp_per_body = 1.0f;
    snake->damage_per_body_kill = 1.0f;
    snake->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.8f));
    snake->add_new<SnakePathGenerator>("SnakeMovement");
    // Top level, so the segments do not inherit the head's transform. Otherwise each move of the
    // head would drag them along before their own step.
    snake->add_new<eng::Node3D>("BodiesContainer")->set_as_top_level(true);
    auto* graphic = snake->add_new<eng::Node3D>("Graphic");
    enemy_model::add_ball(graphic, "Head", eng::Vector3(1.5f, 1.2f, 1.8f), eng::Vector3(),
                          KV7Colors::GREENISH_BLUE);
    for (const float side : {-1.0f, 1.0f})
        enemy_model::add_ball(graphic, side < 0 ? "EyeL" : "EyeR", eng::Vector3(0.35f, 0.35f, 0.35f),
                              eng::Vector3(side * 0.45f, 0.35f, 0.65f), KV7Colors::MAGENTA_VERY_BRIGHT);
    auto* health = snake->add_new<Health>("Health");
    health->max_amount = 4.0f;
    health->feedback = {graphic};
    health->add_to_group("enemy_healths");
    snake->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    auto* notifier = snake->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(eng::AABB(eng::Vector3(-1, -1, -1), eng::Vector3(2, 2, 2)));
    return snake;
}

}  // namespace

void AI_Snake::_connect_scene() {
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->dead_parameterless.connect(this, &AI_Snake::on_head_dead);
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D")))
        notifier->screen_exited.connect(this, &AI_Snake::on_head_screen_exited);
}

void AI_Snake::_ready() {
    // Taken before `set_bodies` raises the maximum, so a later call starts again from the head's
    // own value instead of adding to a raised one. A fraction is dropped.
    if (const auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        _own_max = int(health->get_max_amount());
    eng::start(start());
}

SnakePathGenerator* AI_Snake::path() const {
    return dynamic_cast<SnakePathGenerator*>(get_node_or_null("SnakeMovement"));
}

bool AI_Snake::head_on_screen() const {
    const auto* notifier =
        dynamic_cast<const eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D"));
    return notifier && notifier->is_on_screen();
}

// The fields are read only after the first physics frame, so values set on the snake just after it
// is created still count.
eng::Coro<> AI_Snake::start() {
    co_await eng::next_physics_frame();
    if (SnakePathGenerator* generator = path()) {
        generator->forward_velocity = forward_velocity;
        generator->amplitude = amplitude;
        generator->frequency = frequency;
        generator->initialize();
    }
    co_await eng::next_physics_frame();
    set_bodies(bodies);
    added_vel_entry = entry_velocity_multiplier;
    if (_rate_tween) _rate_tween->kill();
    _rate_tween = create_tween();
    // The snake enters at 1 plus the entry multiplier times its normal rate and eases down to
    // normal. Longer lists take longer, by `entry_duration_per_body` for each entry.
    _rate_tween
        ->tween_method(eng::Callable<void(float)>(this, &AI_Snake::set_entry), entry_velocity_multiplier,
                       0.0f, entry_duration + double(bodies.size()) * entry_duration_per_body)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Circ);
}

// World units covered by one count, estimated from the first half count: if those two points lie
// 0.9 apart, the unit is 1.8. Callers divide by it, so it must stay above zero.
float AI_Snake::get_spacing_unit() {
    SnakePathGenerator* generator = path();
    const float unit =
        generator
            ? 2.0f * (generator->get_snake_position(0.5f) - generator->get_snake_position(0.0f)).length()
            : 0.0f;
    if (unit > 0.0f) return unit;
    // A path that does not move would put every segment on the head.
    eng::push_error(eng::str("[SNAKE] '", get_name(), "' has a path that does not move; spacing unit 1"));
    return 1.0f;
}

// Replaces the whole body. Old segments are queued for deletion and the chain is rebuilt with the
// head at place 0 and count 0, then the segments at ever lower counts.
void AI_Snake::set_bodies(const std::vector<int>& list) {
    bodies = list;
    eng::Node* container = get_node_or_null("BodiesContainer");
    if (container)
        for (eng::Node* child : container->get_children()) child->queue_free();
    _chain.clear();
    _body_count = 0;
    const float unit = get_spacing_unit();
    _chain.push_back({this, 0.0f});
    // The height is applied here because `_physics_process` discards vertical movement and would
    // not lift the head.
    set_position(get_position() + eng::Vector3(0.0f, height, 0.0f));
    _starting = true;
    float c = -FIRST_SEGMENT_GAP / unit;
    const int total = int(list.size());
    for (int i = 0; i < total; ++i) {
        const int s = list[std::size_t(i)];
        // An unusable entry is skipped without leaving a gap, since `c` only moves on after a
        // segment is placed.
        if (!container || s < 0 || s >= int(bodies_scenes.size()) || !bodies_scenes[std::size_t(s)]) continue;
        auto segment = bodies_scenes[std::size_t(s)]->instantiate_as<SnakeSegment>();
        if (!segment) continue;
        ++_body_count;
        segment->set_name(eng::str("Instance_", s, "_", c));
        segment->index = i + 1;
        segment->total_bodies = total;
        segment->set_position(eng::Vector3(0.0f, height, 0.0f));
        segment->died_once.connect(this, &AI_Snake::on_segment_broken);
        // The bound number is the segment's place in `_chain`, where the head is 0. This holds as
        // long as no earlier entry was skipped.
        segment->died_second.connect(this, &AI_Snake::on_segment_second_death, eng::bind_args(i + 1));
        segment->vanished.connect(this, &AI_Snake::on_segment_gone);
        // The container takes ownership, and the chain keeps only a reference that must be checked
        // before each use.
        eng::Node3D* placed = container->add_child(std::move(segment));
        _chain.push_back({placed, c});
        c -= SEGMENT_GAP / unit;
    }
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->set_max_health(float(_own_max) + float(_body_count) * extra_hp_per_body, true, false);
    _starting = false;
}

void AI_Snake::_physics_process(double delta) {
    if (_starting || _dying) return;
    SnakePathGenerator* generator = path();
    if (!generator) return;
    // One rate for the whole chain keeps the differences between counts constant. With an entry
    // boost of 2 and no escape boost, each part advances 3 counts per second.
    const float rate = 1.0f + added_vel_entry + added_vel_escape;
    for (Instance& entry : _chain) {
        eng::Node3D* node = entry.instance.get();
        // A destroyed segment keeps its place in the chain, so the parts behind it do not close
        // the gap.
        if (!node) continue;
        entry.count += float(delta) * rate;
        const eng::Vector3 target =
            generator->get_snake_position(entry.count) + eng::Vector3(0.0f, height, 0.0f);
        eng::Vector3 move = target - node->get_global_position();
        move.y = 0.0f;
        // Without a horizontal move there is no direction to face, so the old orientation stays.
        if (move.is_zero_approx()) continue;
        node->set_global_position(node->get_global_position() + move);
        // The old facing has length 1 but the move has its real length, so larger steps turn a
        // part faster. A step of 0.1 weighs 0.09 against 0.1 for the old facing.
        const eng::Vector3 facing = (node->get_global_basis().get_column(2).normalized() * HEAD_FOLLOWS_TURN +
                                     move * (1.0f - HEAD_FOLLOWS_TURN))
                                        .normalized();
        if (!facing.is_zero_approx()) {
            // `looking_at` returns a basis without scale, so the node's scale is saved and put
            // back. Its last argument makes +Z the front, matching the column read above.
            const eng::Vector3 scale = node->get_scale();
            node->set_global_basis(
                eng::Basis::looking_at(facing, eng::Vector3::UP, true).scaled_local(scale));
        }
    }
}

// The head counts in the chain's size but has no "Alive Health", so six intact segments give 1 -
// 6/7, about 0.14, and three broken ones 1 - 3/7, about 0.57. Segments already freed count as
// broken.
float AI_Snake::get_broken_fraction() const {
    int alive = 0;
    for (const Instance& entry : _chain) {
        const auto* segment = dynamic_cast<const SnakeSegment*>(entry.instance.get());
        if (!segment) continue;
        const auto* first = dynamic_cast<const Health*>(segment->get_node_or_null("Alive Health"));
        if (first && !first->is_queued_for_deletion() && first->is_alive()) ++alive;
    }
    if (_chain.empty()) return 1.0f;
    return 1.0f - float(alive) / float(_chain.size());
}

// Recomputes the escape boost from the broken share, through the curve if there is one. Whether
// the head is on screen is read at the moment of the call and not followed afterwards.
void AI_Snake::check_escape_velocity() {
    const float gain = curve_forward_velocity_gain
                           ? curve_forward_velocity_gain->sample_baked(get_broken_fraction())
                           : get_broken_fraction();
    float target = forward_velocity_multiplier_add_when_all_dead * gain;
    if (!head_on_screen()) target += forward_velocity_multiplier_when_head_outside_screen;
    if (_rate_tween) _rate_tween->kill();
    _rate_tween = create_tween();
    // Starts from the current boost rather than zero, so repeated breaks change the speed
    // smoothly.
    _rate_tween
        ->tween_method(eng::Callable<void(float)>(this, &AI_Snake::set_escape), added_vel_escape, target,
                       ESCAPE_SECONDS)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Quad);
}

// The damage may kill the head, which starts the chain explosion through `on_head_dead`.
void AI_Snake::on_segment_broken() {
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->damage(std::make_shared<Health::DamageData>(damage_per_body_kill, this, true, false));
    check_escape_velocity();
}

// Begins one place behind the blown segment: when segment 2 goes, 3 to 6 follow in turn, the first
// after 0.12 s. The segments nearer the head stay.
void AI_Snake::on_segment_second_death(int place) {
    eng::start(explode_from(place + 1, BROKEN_INTERVAL));
}

void AI_Snake::on_segment_gone() {
    --_body_count;
    // A head without a body is removed out of sight. If it is still visible now,
    // `on_head_screen_exited` removes it when it leaves the screen.
    if (_body_count <= 0 && !head_on_screen()) queue_free();
    check_escape_velocity();
}

void AI_Snake::on_head_screen_exited() {
    if (_body_count <= 0) queue_free();
}

// Blows up the chain from `index` to the tail, with a wait before every place except the head's. A
// segment that is already gone still costs its wait but does not shorten the next one.
eng::Coro<> AI_Snake::explode_from(int index, double interval, double timer_multiply) {
    for (int i = index; i < int(_chain.size()); ++i) {
        if (i > 0) co_await eng::seconds(interval);
        // Looked up again after each wait, because a segment can be freed by another explosion in
        // the meantime.
        eng::Node3D* node = _chain[std::size_t(i)].instance.get();
        if (!node || node->is_queued_for_deletion()) continue;
        if (auto* segment = dynamic_cast<SnakeSegment*>(node)) {
            segment->explode();
            segment->vanish();
        }
        // The head's turn shortens the interval too. Starting at 0 with 0.2 and 0.8, the first
        // three segments wait 0.16, 0.128 and about 0.102 s.
        interval *= timer_multiply;
    }
}

void AI_Snake::on_head_dead() {
    explode();
}

void AI_Snake::explode() {
    // Lets the death run once only; the same flag stops `_physics_process`, so the remaining
    // segments explode where they are.
    if (_dying) return;
    _dying = true;
    eng::start(die());
}

// The head's graphic and collision shape go at once, but the node must outlive the chain: it is an
// ancestor of the segments, and freeing it early would remove them before their explosions. With
// six segments present the chain takes about 0.59 s, and the head goes 0.05 s later.
eng::Coro<> AI_Snake::die() {
    if (explode_vfx) InstantiateUtils::InstantiateInTree(explode_vfx, this);
    if (eng::Node* graphic = get_node_or_null("Graphic")) graphic->queue_free();
    if (auto* shape = find_child_of_type<eng::CollisionShape3D>()) shape->queue_free();
    co_await explode_from(0, CHAIN_INTERVAL, CHAIN_MULTIPLY);
    co_await eng::seconds(HEAD_GOES_AFTER);
    queue_free();
}

namespace {
// `build_snake` loads both segment scenes by these paths, so they have to be registered as well as
// the snake.
const eng::SceneRegistration ribbed_registration{SEGMENT_A, build_ribbed};
const eng::SceneRegistration spiked_registration{SEGMENT_B, build_spiked};
const eng::SceneRegistration registration{AI_Snake::SCENE_PATH, build_snake};
}  // namespace
