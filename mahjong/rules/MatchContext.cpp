/*
 * Keeps the one pointer through which the rules reach the match: Current aborts while it is null,
 * and SetCurrent returns the old value so a caller can restore it.
 */
#include "mahjong/rules/MatchContext.h"

#include <cstdio>
#include <cstdlib>

namespace morvane::mahjong {
namespace {

MatchContext* current = nullptr;

}  // namespace

MatchContext& MatchContext::Current() {
    if (current == nullptr) {
        std::fprintf(stderr, "mahjong: the table was read before any match state existed\n");
        std::abort();
    }
    return *current;
}

MatchContext* MatchContext::SetCurrent(MatchContext* context) {
    MatchContext* previous = current;
    current = context;
    return previous;
}

}  // namespace morvane::mahjong
