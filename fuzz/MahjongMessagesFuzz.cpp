// Reads arbitrary bytes as the fields of every mahjong message the client reads: the first byte picks the
// message, the rest is its body. Whatever reads must leave every checked value in its range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"

namespace {

// The first byte picks a name by its position here. The two readers without a name take the
// numbers just after the table, and std::size moves them along when a name is added.
const char* const kNames[] = {
    "noticePlayerList",
    "noticeTalk",
    "noticeShakeCyalume",
    "noticeBeginGame",
    "noticeHaipai",
    "noticeTsumohai",
    "noticeRinsyantsumohai",
    "noticeNukiRinsyantsumohai",
    "noticeSutehai",
    "noticeChi",
    "noticePon",
    "noticeMinkan",
    "noticeAnkan",
    "noticeKakan",
    "noticeNuki",
    "noticeHoora",
    "noticeRon",
    "noticeRyukyoku",
    "noticeNextTaikyoku",
    "noticeSyukyoku",
};

bool Seat(int who) {
    return who >= 0 && who < 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // With 20 names the modulus is 22: a first byte of 45 gives 1, noticeTalk, while 20 picks
    // NoticeMatchingComplete and 21 SuccessOchimodori.
    const size_t pick = data[0] % (std::size(kNames) + 2);
    std::vector<uint8_t> body(data + 1, data + size);
    morvane::ByteBuffer buffer(body, static_cast<int32_t>(body.size()));
    using namespace morvane::mahjong;
    if (pick == std::size(kNames)) {
        NoticeMatchingComplete notice;
        // The size counts only if the message was read; a refused one may stop half filled.
        if (notice.ParseMessage(buffer) && notice.cyalumeList.size() > NoticeMatchingComplete::kMaxCyalume)
            std::abort();
        return 0;
    }
    if (pick == std::size(kNames) + 1) {
        SuccessOchimodori rejoin;
        // The active indexes point into the list of matchingComplete, so they can be judged only
        // when it is present. With three entries 0-2 pass, and with an empty list no index does.
        if (rejoin.ParseMessage(buffer) && rejoin.matchingComplete) {
            for (int index : rejoin.cyalumeActive) {
                if (index < 0 || index >= static_cast<int>(rejoin.matchingComplete->cyalumeList.size()))
                    std::abort();
            }
        }
        return 0;
    }
    bool failed = false;
    auto command = Game::ParseNoticeCommand(kNames[pick], buffer, failed);
    // When no command comes back, this cast and those below it give null, so the input ends
    // without a check.
    if (auto* discard = dynamic_cast<NoticeSutehai*>(command.get())) {
        // Slots 0-13 are the 14 places of a hand.
        if (!Seat(discard->who) || discard->index < 0 || discard->index > 13) std::abort();
        for (int seat : discard->nakiPlayers) {
            if (!Seat(seat)) std::abort();
        }
    } else if (auto* deal = dynamic_cast<NoticeHaipai*>(command.get())) {
        // A set has 34 kinds of four tiles, 136 in all, so wall positions run from 0 to 135.
        if (deal->yamaPtr < 0 || deal->yamaPtr >= 136 || !Seat(deal->kyoku)) std::abort();
    } else if (auto* ron = dynamic_cast<NoticeRon*>(command.get())) {
        // One discard can be won by the three other seats at most, and a win notice without a
        // winner makes no sense.
        if (ron->wins.empty() || ron->wins.size() > 3) std::abort();
    } else if (auto* chi = dynamic_cast<NoticeChi*>(command.get())) {
        if (!Seat(chi->who) || chi->index1 > 13 || chi->index2 > 13) std::abort();
    }
    return 0;
}
