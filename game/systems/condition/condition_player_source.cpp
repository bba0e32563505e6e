#include "game/systems/condition/condition_player_source.h"

namespace {

struct Registration {
    eng::Weak<eng::Object> owner;
    ConditionPlayerSource* player = nullptr;
};

Registration& registration() {
    static Registration current;
    return current;
}

}  // namespace

void ConditionPlayerSource::set_current(const eng::Object* owner, ConditionPlayerSource* player) {
    registration() = {const_cast<eng::Object*>(owner), owner ? player : nullptr};
}

ConditionPlayerSource* ConditionPlayerSource::get_current() {
    const Registration& current = registration();
    return current.owner.get() ? current.player : nullptr;
}

eng::Object* ConditionPlayerSource::get_current_owner() {
    return get_current() ? registration().owner.get() : nullptr;
}
