/*
 * Reads a rejoin reply in two passes over one buffer. The strict first pass cuts out each saved
 * message by its length and parses it from a buffer of its own, keeping the matching data apart
 * from the indexed notices. The second pass reads times and glow-stick states, and a short tail
 * there does not reject the reply. Notices are collected here but not executed.
 */
#include "mahjong/match/state/SuccessOchimodori.h"

#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/NoticeReader.h"

namespace morvane::mahjong {

bool SuccessOchimodori::ParseMessage(ByteBuffer& buffer) {
    NoticeReader r(buffer);
    const int count = r.Count(2, 5);
    for (int i = 0; i < count && r.Ok(); ++i) {
        const std::string name = r.String8();
        const int length = r.Check(r.Int(), 0, r.Remaining());
        if (!r.Ok()) break;
        // Reader and buffer share one read position, so taking the bytes here moves the reader on
        // to the next name, however much of them the message's own parser uses.
        std::vector<uint8_t> bytes = buffer.ReadBytes(length);
        ByteBuffer saved(std::move(bytes), length);
        if (name == "noticeMatchingComplete") {
            auto notice = std::make_shared<NoticeMatchingComplete>();
            if (!notice->ParseMessage(saved)) return false;
            matchingComplete = std::move(notice);
            continue;
        }
        bool failed = false;
        auto command = Game::ParseNoticeCommand(name, saved, failed);
        if (failed) return false;
        // A null command or one that is not a NoticeCommand is skipped without failing the reply.
        if (auto notice = std::dynamic_pointer_cast<NoticeCommand>(command)) commandList.push_back(notice);
    }
    if (!r.Ok()) return false;

    // The tolerant tail, read as far as it goes.
    NoticeReader tail(buffer);
    remainChoukoTime = static_cast<float>(tail.Short()) / 1000.0f;
    remainBasicTime = static_cast<float>(tail.Short()) / 1000.0f;
    hayauchiCount = tail.Short();
    // The three values stand or fall together: if one is cut off, all go back to zero.
    if (!tail.Ok()) {
        remainChoukoTime = remainBasicTime = 0;
        hayauchiCount = 0;
    }
    if (tail.Ok() && matchingComplete && !matchingComplete->cyalumeList.empty()) {
        auto& sticks = matchingComplete->cyalumeList;
        const int states = tail.Count(1, 1);
        for (int k = 0; k < states && tail.Ok(); ++k) {
            const int state = tail.Byte();
            // Entries beyond the deck are still read, which keeps the lists after them aligned.
            if (tail.Ok() && k < static_cast<int>(sticks.size()))
                sticks[static_cast<size_t>(k)].state = state;
        }
        const int owned = tail.Count(1, 8);
        for (int k = 0; k < owned && tail.Ok(); ++k) {
            const int id = tail.Int();
            const int cnt = tail.Int();
            if (tail.Ok() && k < static_cast<int>(sticks.size())) {
                sticks[static_cast<size_t>(k)].cyalumeId = id;
                sticks[static_cast<size_t>(k)].cyalumeCnt = cnt;
            }
        }
        const int active = tail.Count(1, 1);
        for (int k = 0; k < active && tail.Ok(); ++k) {
            const int index = tail.Byte();
            // A switched-on stick outside the deck is dropped.
            if (tail.Ok() && index < static_cast<int>(sticks.size())) cyalumeActive.push_back(index);
        }
    }
    return matchingComplete != nullptr;
}

}  // namespace morvane::mahjong
