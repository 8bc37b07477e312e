/*
 * Decodes the mahjong messages without an index from a ByteBuffer into plain fields. Each
 * ParseMessage reads in wire order through a NoticeReader and tests Ok() once, so a short or
 * out-of-range message gives false with its fields partly filled. The matching-complete message is
 * looser: its home member and its tail may be absent.
 */
#include "mahjong/match/state/MatchNotices.h"

#include "mahjong/match/state/NoticeReader.h"

namespace morvane::mahjong {

bool NoticeMatchingComplete::ParseMessage(ByteBuffer& buffer) {
    NoticeReader r(buffer);
    memberInfoList.resize(4);
    for (StartGameInfo::MemberInfo& m : memberInfoList) {
        m.userId = r.String8();
        m.oshiCardId = r.Int();
        m.iconId = r.Int();
        m.syogoId = r.Int();
        m.syogoCnt = r.Int();
        m.playerRank = r.Int();
        m.userType = r.Int();
        m.playerName = r.String8();
        // Sent in tenths: 125 becomes 12.5.
        m.issuiRyoku = static_cast<float>(r.Int()) / 10.0f;
        m.point = r.Int();
    }
    const int stamps = r.Count(1, 4);
    for (int i = 0; i < stamps; ++i) shutampList.push_back(r.Int());
    if (r.Ok() && r.Remaining() > 0) isBonusTime = r.Byte() == 1;
    basicEventType = r.Byte();
    basicEventParam1 = r.Int();
    basicEventParam2 = r.Int();
    // Optional; left at 0, it makes InitMultiPlay use the local home card instead.
    if (r.Ok() && r.Remaining() >= 4) homeMemberId = r.Int();
    if (!r.Ok()) return false;

    // The tail is read as far as it goes.
    NoticeReader tail(buffer);
    // This list is read past to reach the sticks. A failed count gives 0 here and for the sticks
    // too, and the notice stays valid.
    const int unused = tail.Count(1, 4);
    for (int i = 0; i < unused; ++i) tail.Int();
    const int sticks = tail.Count(1, 8);
    for (int i = 0; i < sticks && tail.Ok(); ++i) {
        CyalumeInfo info;
        info.cyalumeId = tail.Int();
        info.cyalumeCnt = tail.Int();
        // Past five entries the loop still reads on but stores nothing.
        if (tail.Ok() && static_cast<int>(cyalumeList.size()) < kMaxCyalume) cyalumeList.push_back(info);
    }
    return true;
}

bool NoticePlayerList::ParseMessage(ByteBuffer& buffer) {
    NoticeReader r(buffer);
    for (bool& o : online) o = r.Byte() != 0;
    for (bool& w : waiting) w = r.Byte() != 0;
    return r.Ok();
}

bool NoticeTalk::ParseMessage(ByteBuffer& buffer) {
    NoticeReader r(buffer);
    who = r.Seat();
    shutampId = r.Int();
    return r.Ok();
}

bool NoticeShakeCyalume::ParseMessage(ByteBuffer& buffer) {
    NoticeReader r(buffer);
    who = r.Seat();
    const int n = r.Count(1, 4);
    for (int i = 0; i < n; ++i) cyalumeIds.push_back(r.Int());
    return r.Ok();
}

}  // namespace morvane::mahjong
