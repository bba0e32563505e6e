#pragma once

#include "engine/core/instance.h"
#include "engine/core/object.h"

/// What price tags ask of the heads-up coin counter: to be shown while at least one requester is
/// registered. The counter implements it and registers itself; the registration ends with it.
class CoinCounterRequests {
public:
    /// Registers a requester.
    virtual void add_hud_request(const eng::Object* requester) = 0;
    /// Drops a requester.
    virtual void remove_hud_request(const eng::Object* requester) = 0;

    /// The registered coin counter, or null.
    static eng::Instance<CoinCounterRequests> current;

protected:
    ~CoinCounterRequests() = default;
};
