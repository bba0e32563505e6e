#include "game/systems/condition/condition_meta_source.h"

namespace {

struct Registration {
    eng::Weak<eng::Object> owner;
    ConditionMetaSource* meta = nullptr;
};

Registration& registration() {
    static Registration current;
    return current;
}

}  // namespace

void ConditionMetaSource::set_current(const eng::Object* owner, ConditionMetaSource* meta) {
    registration() = {const_cast<eng::Object*>(owner), owner ? meta : nullptr};
}

ConditionMetaSource* ConditionMetaSource::get_current() {
    const Registration& current = registration();
    return current.owner.get() ? current.meta : nullptr;
}

eng::Object* ConditionMetaSource::get_current_owner() {
    return get_current() ? registration().owner.get() : nullptr;
}
