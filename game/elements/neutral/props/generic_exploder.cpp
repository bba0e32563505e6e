/*
 * Plays explosion effects at the exploder's children when a health dies. assign_health ties the
 * death to explode, which shuffles the places, fixes each one's effect and transform up front as a
 * Blast, and queues them on one tween as lead-in, main burst and tail. Since the blasts hold
 * copies, places may move or vanish while the burst is still running.
 */
#include "game/elements/neutral/props/generic_exploder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/math/vector_utils.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// Shares of the places that lead in and that make the main burst.
constexpr float LEAD_IN_SHARE = 0.25f;
constexpr float MAIN_BURST_END_SHARE = 0.75f;
// Seconds between the places of the tail.
constexpr float TAIL_WAIT_MIN = 0.01f;
constexpr float TAIL_WAIT_MAX = 0.025f;

// One place's effect, decided when the burst is staged.
struct Blast {
    std::shared_ptr<eng::PackedScene> scene;
    eng::Transform3D where;
};

void go_off(const Blast& blast) {
    // A place without an effect keeps its slot in the timing but shows nothing.
    if (blast.scene) InstantiateUtils::InstantiateTransform3D(blast.scene, blast.where);
}

eng::Callable<void()> go_off_later(Blast blast) {
    return eng::Callable<void()>([blast] { go_off(blast); }, "explode place");
}

}  // namespace

void GenericExploder::_ready() {
    if (Health* h = health_on_die_explode.get()) assign_health(h);
}

void GenericExploder::assign_health(Health* h) {
    // Assigning the same health again must not connect explode twice, or one death would stage two
    // bursts.
    if (_listened.get() == h) return;
    if (Health* old = _listened.get()) old->dead.disconnect(this, &GenericExploder::explode);
    _listened = h;
    if (h) h->dead.connect(this, &GenericExploder::explode);
}

std::shared_ptr<eng::PackedScene> GenericExploder::effect_for(std::string_view place_name) const {
    if (extra_vfx.empty()) return explosion_VFX;
    // The search starts at the second character, so "_3" counts as having no underscore and gets
    // the default effect.
    const std::size_t underscore = place_name.find('_', 1);
    if (underscore == std::string_view::npos) return explosion_VFX;
    std::size_t index = 0;
    // Characters that are not digits are skipped: "rock_12" gives 12, "rock_1b2" also gives 12,
    // and "rock_" gives 0.
    for (char c : place_name.substr(underscore + 1))
        if (std::isdigit(static_cast<unsigned char>(c))) index = index * 10 + std::size_t(c - '0');
    if (index >= extra_vfx.size()) {
        eng::push_warning("[EXPLODER] " + std::string(place_name) + " names extra effect " +
                          std::to_string(index) + " of " + std::to_string(extra_vfx.size()) +
                          "; it explodes with the default effect");
        return explosion_VFX;
    }
    return extra_vfx[index];
}

void GenericExploder::explode() {
    for (const eng::Weak<GenericExploder>& other : extra_explosions)
        if (GenericExploder* e = other.get(); e && e != this) e->explode();

    std::vector<eng::Node3D*> places;
    for (eng::Node* child : get_children())
        if (auto* place = dynamic_cast<eng::Node3D*>(child)) places.push_back(place);
    if (include_self) places.push_back(this);
    eng::shuffle(places);
    std::vector<Blast> blasts;
    blasts.reserve(places.size());
    for (const eng::Node3D* place : places) {
        // Orthonormalizing drops the place's scale, so a stretched or shrunken part does not
        // resize its effect.
        eng::Transform3D where = place->get_global_transform().orthonormalized();
        where.origin += position_offset_all +
                        VectorUtils::rand_vector3_range(-position_offset_random, position_offset_random);
        blasts.push_back({effect_for(place->get_name()), where});
    }

    // Both shares round down. Ten places split into 2, 5 and 3; three places into 0, 2 and 1. A
    // single place falls into the tail, so `exploded` is sent just before its effect.
    const std::size_t n = blasts.size();
    const auto lead_in = std::size_t(float(n) * LEAD_IN_SHARE);
    const auto main_end = std::size_t(float(n) * MAIN_BURST_END_SHARE);
    // The burst runs on the tree, so its effects still go off when the exploder goes first.
    std::shared_ptr<eng::Tween> burst;
    // Any place at all leaves at least one for the tail, so the tween is missing only when there
    // are no places, and then nothing below uses it.
    if (lead_in > 0 || main_end < n) burst = get_tree()->create_tween();
    if (lead_in > 0) {
        // With 8 places and 0.2 s, two lead in and e is 0.1; if r is 0.03 the waits are 0.07 and
        // 0.13. An odd lead-in ends on an unpaired e - r and so runs up to e short.
        const float e = pre_time_exploding / float(lead_in);
        // Waits come in pairs that sum to 2e, so an even lead-in lasts exactly `pre_time_exploding`.
        float r = 0.0f;
        for (std::size_t i = 0; i < lead_in; ++i) {
            if (i % 2 == 0) r = eng::randf_range(0.0f, e);
            burst->tween_callback(go_off_later(blasts[i]));
            burst->tween_interval(i % 2 == 0 ? e - r : e + r);
        }
    }
    std::vector<Blast> main(blasts.begin() + std::ptrdiff_t(lead_in),
                            blasts.begin() + std::ptrdiff_t(main_end));
    // The weak reference lets the effects play after the exploder is gone; only the signal is then
    // dropped.
    auto go_main = [self = eng::Weak<GenericExploder>(this), main] {
        for (const Blast& blast : main) go_off(blast);
        if (GenericExploder* exploder = self.get()) exploder->exploded.emit();
    };
    // Without a lead-in the main burst runs inside this call, so listeners of `exploded` act
    // before explode returns.
    if (lead_in == 0)
        go_main();
    else
        burst->tween_callback(eng::Callable<void()>(go_main, "main burst"));
    for (std::size_t i = main_end; i < n; ++i) {
        burst->tween_interval(eng::randf_range(TAIL_WAIT_MIN, TAIL_WAIT_MAX));
        burst->tween_callback(go_off_later(blasts[i]));
    }
}
