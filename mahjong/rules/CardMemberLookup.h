#pragma once

namespace morvane::mahjong {

// Finds the member of an idol card in the master card table; false when the card is not found.
// The master-data layer installs the real lookup; until then no card is found.
using CardMemberLookupFn = bool (*)(int cardId, int& memberId);

void SetCardMemberLookup(CardMemberLookupFn lookup);
bool FindCardMember(int cardId, int& memberId);

}  // namespace morvane::mahjong
