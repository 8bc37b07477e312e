// Every Old Maid message reader over arbitrary bytes: the first byte picks the reader, the rest are the
// fields. A reader must fail or succeed without reading past the frame, and what it accepts must hold
// only seats 0-3 and cards of the deck.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/Notices.h"
#include "match/net/ByteBuffer.h"

namespace {

using namespace morvane;
using namespace morvane::babanuki;

// The position in this table is the value of pick that selects the name, so the 12 entries take
// 0-11. The branches after the table lookup count on that length: a thirteenth name would take 12
// away from NoticeMatchingComplete.
const char* const kNames[] = {
    "noticeDealCard",    "noticeTurnPlayer", "noticeTakeCard",        "noticeTurnEnd",
    "noticeShuffleCard", "noticeRanking",    "noticeUseJokerGlasses", "noticeGameResult",
    "noticeBeginGame",   "noticeTalk",       "noticeShakeCyalume",    "noticePlayerList",
};

void CheckCards(const std::vector<int32_t>& cards) {
    for (int32_t id : cards) {
        if (!BabanukiConst::IsDeckCard(id)) std::abort();
    }
}

// Looks at the concrete type of an accepted command and aborts on a value out of range, which the
// fuzzer reports as a crash. A type without a branch here passes unchecked.
void CheckAccepted(const Command& c) {
    if (auto* d = dynamic_cast<const NoticeDealCard*>(&c)) {
        for (const auto& hand : d->deck) CheckCards(hand);
        if (d->startPlayerIndex < 0 || d->startPlayerIndex > 3) std::abort();
    } else if (auto* t = dynamic_cast<const NoticeTurnPlayer*>(&c)) {
        // Unlike who, from may also be -1.
        if (t->who < 0 || t->who > 3 || t->from < -1 || t->from > 3) std::abort();
    } else if (auto* k = dynamic_cast<const NoticeTakeCard*>(&c)) {
        CheckCards(k->dropCardList);
        CheckCards({k->cardId});
    } else if (auto* e = dynamic_cast<const NoticeTurnEnd*>(&c)) {
        CheckCards(e->deck);
        for (int32_t p : e->appealIndexList) {
            // Each appeal index is a position in the deck of the same notice: with five cards 0-4
            // pass, and with an empty deck no index does.
            if (p < 0 || static_cast<size_t>(p) >= e->deck.size()) std::abort();
        }
    } else if (auto* s = dynamic_cast<const NoticeShuffleCard*>(&c)) {
        for (const auto& hand : s->deck) CheckCards(hand);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Twelve names and four other readers make 16 choices. A first byte of 29 gives 13, the
    // SuccessOchimodori reader.
    const size_t pick = data[0] % 16;
    // An input of one byte leaves an empty body, which the readers must cope with as well.
    std::vector<uint8_t> bytes(data + 1, data + size);
    ByteBuffer buffer(bytes, static_cast<int32_t>(bytes.size()));
    if (pick < sizeof(kNames) / sizeof(kNames[0])) {
        if (auto command = Game::ParseNoticeCommand(kNames[pick], buffer)) {
            // A command may come back without having parsed; its fields then carry no promise and
            // are not checked.
            if (command->Parsed()) CheckAccepted(*command);
        }
    } else if (pick == 12) {
        NoticeMatchingComplete m(buffer);
    } else if (pick == 13) {
        SuccessOchimodori r(buffer);
        // No Parsed() test here: whatever the reader leaves in commandList has to meet the ranges
        // already.
        for (const auto& c : r.commandList) CheckAccepted(*c);
    } else if (pick == 14) {
        NoticeError e(buffer);
    } else {
        noticeMatching m(buffer);
    }
    return 0;
}
