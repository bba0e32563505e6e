/*
 * Forwards a signed coin amount to the meta manager, to apply or test it.
 */
#include "game/systems/kv7_meta/coins_changer.h"

#include "game/systems/kv7_meta/kv7_meta_manager.h"

bool CoinsChanger::do_change() {
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    return meta && meta->gain_coins(_change_amount);
}

bool CoinsChanger::check_enough_coins() {
    if (_change_amount >= 0) return true;
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // Widened before negating: the lowest int has no positive int.
    return meta && meta->check_enough_coins(-std::int64_t(_change_amount));
}
