#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Whether `wanted` appears in `trace` in this order, not necessarily side by side.
inline ::testing::AssertionResult in_order(const std::vector<std::string>& trace,
                                           const std::vector<std::string>& wanted) {
    auto at = trace.begin();
    for (const std::string& item : wanted) {
        at = std::find(at, trace.end(), item);
        if (at == trace.end()) return ::testing::AssertionFailure() << "\"" << item << "\" missing in order";
        ++at;
    }
    return ::testing::AssertionSuccess();
}
