#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

/// Spreads one progress value in [0, 1] over the elements of an array: element i of n owns the slice
/// [i/n, (i + 1)/n], and its local progress is the progress remapped from its slice onto [0, 1], clamped.
/// Every function does nothing for an empty array.
class ArrayUtils {
public:
    /// Calls `callable_element_float(element, local progress)` for every element in order.
    template <class T, class F>
    static void percentage_array_float_call_all(const std::vector<T>& arr, float percentage01,
                                                F&& callable_element_float) {
        const int n = static_cast<int>(arr.size());
        for (int i = 0; i < n; ++i)
            callable_element_float(arr[std::size_t(i)], get_local_percentage(i, n, percentage01));
    }

    /// Calls `callable_element_float(element, local new progress)` for the elements whose slices lie between
    /// the last and the new progress; nothing when both are equal.
    template <class T, class F>
    static void percentage_array_float_call_one(const std::vector<T>& arr, float percentage01,
                                                float percentage01_last, F&& callable_element_float) {
        if (arr.empty() || percentage01 == percentage01_last) return;
        const int n = static_cast<int>(arr.size());
        auto [from, to] = index_range(n, percentage01, percentage01_last);
        for (int i = from; i <= to; ++i)
            callable_element_float(arr[std::size_t(i)], get_local_percentage(i, n, percentage01));
    }

    /// Calls `callable_element_boolean(element, local progress > higher_is_true)` for every element.
    template <class T, class F>
    static void percentage_boolean_call_all(const std::vector<T>& arr, float percentage01,
                                            F&& callable_element_boolean, float higher_is_true = 0.5f) {
        const int n = static_cast<int>(arr.size());
        for (int i = 0; i < n; ++i)
            callable_element_boolean(arr[std::size_t(i)],
                                     get_local_percentage(i, n, percentage01) > higher_is_true);
    }

    /// Over the elements between the last and the new progress, calls
    /// `callable_element_boolean(element, local new progress > higher_is_true)` only for those whose test
    /// result changed from the last progress to the new one; nothing when both progress values are equal.
    template <class T, class F>
    static void percentage_boolean_call_one(const std::vector<T>& arr, float percentage01,
                                            float percentage01_last, F&& callable_element_boolean,
                                            float higher_is_true = 0.5f) {
        if (arr.empty() || percentage01 == percentage01_last) return;
        const int n = static_cast<int>(arr.size());
        auto [from, to] = index_range(n, percentage01, percentage01_last);
        for (int i = from; i <= to; ++i) {
            const float now = get_local_percentage(i, n, percentage01);
            const float before = get_local_percentage(i, n, percentage01_last);
            if (now == before) continue;
            const bool on = now > higher_is_true;
            if (on != (before > higher_is_true)) callable_element_boolean(arr[std::size_t(i)], on);
        }
    }

private:
    // The local progress of element `index` of `count`.
    static float get_local_percentage(int index, int count, float percentage01);

    struct Range {
        int from;
        int to;
    };
    // The slices of the two progress values, in order and limited to the array (a progress of 1 falls one
    // past the last slice).
    static Range index_range(int count, float percentage01, float percentage01_last);
};
