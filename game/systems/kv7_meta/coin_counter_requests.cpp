/*
 * Defines the one shared access point to the registered coin counter.
 */
#include "game/systems/kv7_meta/coin_counter_requests.h"

eng::Instance<CoinCounterRequests> CoinCounterRequests::current;
