#pragma once

#include <cstdio>
#include <cstdlib>

namespace morvane::mahjong {

// An index outside an engine array is a caller's fault. Debug builds (every test) stop at once;
// a release build refuses it: the read yields a zero and the write lands in a scratch cell.
[[gnu::cold]] inline void MJIndexFault(int index, int size) {
#ifndef NDEBUG
    std::fprintf(stderr, "engine array index %d outside [0, %d)\n", index, size);
    std::abort();
#else
    (void)index;
    (void)size;
#endif
}

// A fixed-size engine array (tiles, slots, seats) whose every index is checked.
template <typename T, int N>
struct MJArray {
    T v[N];

    static constexpr int size() { return N; }
    static constexpr bool InRange(int i) { return static_cast<unsigned>(i) < static_cast<unsigned>(N); }

    T& operator[](int i) {
        if (InRange(i)) return v[i];
        return Refused(i);
    }
    const T& operator[](int i) const {
        if (InRange(i)) return v[i];
        return Refused(i);
    }
    // Writes one element; false (nothing written) for an index outside the array.
    bool Set(int i, const T& value) {
        if (!InRange(i)) {
            MJIndexFault(i, N);
            return false;
        }
        v[i] = value;
        return true;
    }
    void Fill(const T& value) {
        for (T& x : v) x = value;
    }
    T* begin() { return v; }
    T* end() { return v + N; }
    const T* begin() const { return v; }
    const T* end() const { return v + N; }
    bool operator==(const MJArray&) const = default;

private:
    static T& Refused(int i) {
        MJIndexFault(i, N);
        scratch_ = T{};
        return scratch_;
    }
    static inline T scratch_{};
};

using TehaiArray = MJArray<int, 14>;
using WampaiArray = MJArray<int, 14>;
using SutehaiArray = MJArray<int, 25>;
using FuroHaiArray = MJArray<int, 20>;
using FuroTypeArray = MJArray<int, 4>;
using HaiList16 = MJArray<int, 16>;
using HaiCountArray = MJArray<int, 64>;
using YakuListArray = MJArray<int, 32>;
// The head of a decomposition (two tiles) and one group (four tiles and its flag word).
using AtamaArray = MJArray<int, 2>;
using MentsuArray = MJArray<int, 5>;

}  // namespace morvane::mahjong
