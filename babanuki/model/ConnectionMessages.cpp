/*
 * Decodes the matchmaking, rejoin, error and keep-alive messages from a ByteBuffer, reading the
 * fields in wire order. Fixed fields are read without a check in between and buffer.Failed() is
 * asked afterwards, while loops whose count comes from the server also test it on each turn. A
 * rejoin reply nests whole saved messages, which are parsed by NoticeMatchingComplete or
 * Game::ParseNoticeCommand before the closing times and glow-stick states are read.
 */
#include "babanuki/model/ConnectionMessages.h"

#include "babanuki/model/Game.h"
#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {

bool noticeMatching::ParseMessage(ByteBuffer& buffer) {
    count = buffer.ReadByte();
    max = buffer.ReadByte();
    return !buffer.Failed();
}

bool NoticeMatchingComplete::ParseMessage(ByteBuffer& buffer) {
    memberInfoList.clear();
    for (int i = 0; i < 4; ++i) {
        MemberInfo m;
        m.userId = buffer.ReadString8();
        m.cardId = buffer.ReadInt();
        m.iconId = buffer.ReadInt();
        m.syogoId = buffer.ReadInt();
        m.syogoCnt = buffer.ReadInt();
        m.playerRank = buffer.ReadInt();
        m.userType = buffer.ReadInt();
        m.playerName = buffer.ReadString8();
        // The value arrives in tenths: 125 becomes 12.5.
        m.issuiRyoku = static_cast<float>(buffer.ReadInt()) / 10.0f;
        m.shuffleItemCnt = buffer.ReadInt();
        m.jokerGlassesCnt = buffer.ReadInt();
        memberInfoList.push_back(std::move(m));
    }
    const int32_t stamps = buffer.ReadByte();
    for (int32_t i = 0; i < stamps && !buffer.Failed(); ++i) shutampList.push_back(buffer.ReadInt());
    isBonusTime = buffer.ReadByte() == 1;
    basicEventType = buffer.ReadByte();
    guideMemberId = buffer.ReadInt();
    // Everything up to here is required; a failure after this point still returns true.
    if (buffer.Failed()) return false;

    // The tail: a list the client does not use, then the local glow sticks.
    const int32_t unused = buffer.ReadByte();
    // The values are read only to move the buffer on to the sticks.
    for (int32_t i = 0; i < unused && !buffer.Failed(); ++i) buffer.ReadInt();
    const int32_t sticks = buffer.ReadByte();
    for (int32_t i = 0; i < sticks && !buffer.Failed(); ++i) {
        CyalumeInfo info;
        info.cyalumeId = buffer.ReadInt();
        info.cyalumeCnt = buffer.ReadInt();
        // A stick cut off between its id and its count is dropped.
        if (!buffer.Failed()) cyalumeDeck.push_back(info);
    }
    return true;
}

bool SuccessOchimodori::ParseMessage(ByteBuffer& buffer) {
    const int32_t count = buffer.ReadShort();
    for (int32_t i = 0; i < count && !buffer.Failed(); ++i) {
        const std::string name = buffer.ReadString8();
        const int32_t length = buffer.ReadInt();
        // The length is checked before ReadBytes, so a negative or oversized one ends the history
        // instead of asking for bytes that are not there.
        if (buffer.Failed() || length < 0 || length > buffer.Remaining()) break;
        // Each entry gets a buffer of exactly its own length, so its parser cannot consume bytes
        // of the next entry, and fields it leaves unread do not shift the outer position.
        ByteBuffer saved(buffer.ReadBytes(length), length);
        if (name == "noticeMatchingComplete") {
            auto matching = std::make_shared<NoticeMatchingComplete>(saved);
            if (!matching->Parsed()) break;
            noticeMatchingComplete = std::move(matching);
            continue;
        }
        std::shared_ptr<Command> command = Game::ParseNoticeCommand(name, saved);
        if (command && !command->Parsed()) break;
        // A null command, or one that is not a NoticeCommand, casts to null and is left out while
        // the loop goes on.
        if (auto notice = std::dynamic_pointer_cast<NoticeCommand>(command)) commandList.push_back(notice);
    }
    remainChoukoTime = static_cast<float>(buffer.ReadShort()) / 1000.0f;
    remainBasicTime = static_cast<float>(buffer.ReadShort()) / 1000.0f;
    if (!buffer.Failed() && noticeMatchingComplete) {
        // The reference changes the deck inside the saved matching message itself, so whoever
        // reads that message later gets the sticks sent here.
        auto& deck = noticeMatchingComplete->cyalumeDeck;
        const int32_t n = buffer.ReadByte();
        std::vector<int32_t> states;
        for (int32_t i = 0; i < n && !buffer.Failed(); ++i) states.push_back(buffer.ReadByte());
        const int32_t m = buffer.ReadByte();
        for (int32_t i = 0; i < m && !buffer.Failed(); ++i) {
            const int32_t id = buffer.ReadInt();
            const int32_t cnt = buffer.ReadInt();
            // Entries beyond the deck are still read, to keep the position right for what follows.
            // With two sticks in the deck, the third id and count are discarded.
            if (buffer.Failed() || static_cast<size_t>(i) >= deck.size()) continue;
            deck[i].cyalumeId = id;
            deck[i].cyalumeCnt = cnt;
            // States came as a separate list matched by index; sticks past its end keep the state
            // they had.
            if (static_cast<size_t>(i) < states.size()) deck[i].state = states[i];
        }
        const int32_t k = buffer.ReadByte();
        for (int32_t i = 0; i < k && !buffer.Failed(); ++i) {
            const int32_t state = buffer.ReadByte();
            if (!buffer.Failed()) cyalumeState.push_back(state);
        }
        const int32_t remain = buffer.ReadByte();
        if (!buffer.Failed()) remainJokerGlassesTurn = remain;
    }
    return noticeMatchingComplete != nullptr;
}

bool NoticeError::ParseMessage(ByteBuffer& buffer) {
    resultType = buffer.ReadByte();
    resultCode = buffer.ReadInt();
    sceneType = buffer.ReadByte();
    dialogMsg = buffer.ReadString8();
    return !buffer.Failed();
}

bool ClientKeepAlive::ParseMessage(ByteBuffer& buffer) {
    time = buffer.ReadString8();
    return !buffer.Failed();
}

}  // namespace morvane::babanuki
