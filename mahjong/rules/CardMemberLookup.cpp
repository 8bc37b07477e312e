/*
 * Holds one process-wide function pointer; with null there, a search returns false and leaves
 * memberId untouched.
 */
#include "mahjong/rules/CardMemberLookup.h"

namespace morvane::mahjong {
namespace {
CardMemberLookupFn installed = nullptr;
}

void SetCardMemberLookup(CardMemberLookupFn lookup) {
    installed = lookup;
}

bool FindCardMember(int cardId, int& memberId) {
    return installed != nullptr && installed(cardId, memberId);
}

}  // namespace morvane::mahjong
