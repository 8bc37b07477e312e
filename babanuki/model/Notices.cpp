/*
 * Turns received bytes into match notices and passes them on to the GameController. Each
 * ParseMessage reads its fields strictly in wire order, since nothing in the data marks where a
 * field begins. Most reads are not checked one by one: a frame cut short shows up in Failed()
 * afterwards, so field values mean nothing until the parse has returned true. Notices built on
 * NoticeCommand start with an index; talk, shake and player list do not, and they have no Execute
 * here.
 */
#include "babanuki/model/Notices.h"

#include <string>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/GameController.h"
#include "babanuki/model/MessageReading.h"
#include "core/ClientBase.h"
#include "core/RijndaelCrypt.h"
#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {

// Index 9 makes the expected index 10. Derived notices call this before reading anything else, as
// the index comes ahead of their own fields.
bool NoticeCommand::ParseMessage(ByteBuffer& buffer) {
    commandIndex = buffer.ReadShort();
    expectCommandIndex = commandIndex + 1;
    return !buffer.Failed();
}

bool NoticeDealCard::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    size_t total = 0;
    for (auto& hand : deck) {
        if (!ReadCards(buffer, CountWidth::Int, hand)) return false;
        // Hands that pass one by one can still be too many together, hence the sum. AllDistinct
        // then catches a card dealt to two seats. A deal smaller than the full deck is accepted.
        total += hand.size();
    }
    startPlayerIndex = buffer.ReadByte();
    if (buffer.Failed() || total > BabanukiConst::ALLCARD_NUM || !IsSeat(startPlayerIndex)) return false;
    return AllDistinct(deck);
}

void NoticeDealCard::Execute(GameController& controller) {
    controller.DealCard(*this);
}

bool NoticeTurnPlayer::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    who = buffer.ReadByte();
    canShuffle = buffer.ReadByte() != 0;
    // Filled locally and stored after a good read, so a parsed notice has a non-null list even
    // when no card is marked.
    auto appeal = std::make_shared<std::vector<int32_t>>();
    if (!ReadPositions(buffer, *appeal)) return false;
    appealIndexList = std::move(appeal);
    // The byte 255 becomes -1 here.
    from = SeatOrNone(buffer.ReadByte());
    stateJokerGlasses = buffer.ReadByte();
    return !buffer.Failed() && IsSeat(who) && stateJokerGlasses <= 3;
}

void NoticeTurnPlayer::Execute(GameController& controller) {
    controller.TurnPlayer(*this);
}

bool NoticeTakeCard::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    who = buffer.ReadByte();
    // The byte must still be read, or cardId would start one byte early.
    buffer.ReadByte();  // unused by the client
    cardId = buffer.ReadInt();
    if (!ReadCards(buffer, CountWidth::Byte, dropCardList)) return false;
    from = SeatOrNone(buffer.ReadByte());
    return !buffer.Failed() && IsSeat(who) && BabanukiConst::IsDeckCard(cardId);
}

void NoticeTakeCard::Execute(GameController& controller) {
    controller.TakeCard(*this);
}

bool NoticeTurnEnd::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    who = buffer.ReadByte();
    if (!ReadCards(buffer, CountWidth::Byte, deck) || !ReadPositions(buffer, appealIndexList)) return false;
    jokerIndex = buffer.ReadByte();
    if (buffer.Failed() || !IsSeat(who)) return false;
    // Needs the hand to be read first: with two cards, positions 0 and 1 pass and 2 fails. The
    // cast turns a negative position into a huge one, which fails too.
    for (int32_t position : appealIndexList) {
        if (static_cast<size_t>(position) >= deck.size()) return false;
    }
    return true;
}

void NoticeTurnEnd::Execute(GameController& controller) {
    controller.TurnEnd(*this);
}

bool NoticeShuffleCard::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    who = buffer.ReadByte();
    type = buffer.ReadByte();
    // The hands have one-byte counts here, unlike the four-byte counts of the deal.
    for (auto& hand : deck) {
        if (!ReadCards(buffer, CountWidth::Byte, hand)) return false;
    }
    return !buffer.Failed() && IsSeat(who) && AllDistinct(deck);
}

void NoticeShuffleCard::Execute(GameController& controller) {
    controller.ShuffleCard(*this);
}

bool NoticeRanking::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    for (size_t i = 0; i < 4; ++i) {
        state[i] = buffer.ReadByte();
        ranking[i] = buffer.ReadByte();
        // A place of 0 passes as well as 1 to PLAYER_NUM.
        if (ranking[i] > BabanukiConst::PLAYER_NUM) return false;
    }
    return !buffer.Failed();
}

void NoticeRanking::Execute(GameController& controller) {
    controller.UpdateRanking(*this);
}

bool NoticeUseJokerGlasses::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    who = buffer.ReadByte();
    remainTurn = buffer.ReadByte();
    return !buffer.Failed() && IsSeat(who);
}

void NoticeUseJokerGlasses::Execute(GameController& controller) {
    controller.UseJokerGlasses(*this);
}

bool NoticeGameResult::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoCheck();
    const std::string cipher = buffer.ReadString32();
    // A length that runs past the data fails here, before any deciphering, because the frame
    // itself is then broken.
    if (buffer.Failed()) return false;
    // A result that does not decipher or parse still ends the match, without a result.
    const std::optional<std::string> plain = RijndaelCrypt(ClientBase::Configured().passKey).Decrypt(cipher);
    if (plain) {
        std::shared_ptr<JSONObject> json = JSONObject::Create(*plain);
        // A JSON array or bare value is dropped too. resultJson then stays null, so code that uses
        // this notice must expect null.
        if (json && json->type == JSONObject::Type::OBJECT) resultJson = std::move(json);
    }
    return true;
}

void NoticeGameResult::Execute(GameController& controller) {
    controller.EndGame(*this);
}

// No index is read, so the seat is the first byte of the frame.
bool NoticeTalk::ParseMessage(ByteBuffer& buffer) {
    who = buffer.ReadByte();
    shutampId = buffer.ReadInt();
    return !buffer.Failed() && IsSeat(who);
}

bool NoticeShakeCyalume::ParseMessage(ByteBuffer& buffer) {
    who = buffer.ReadByte();
    const int32_t n = buffer.ReadByte();
    // The count is a single byte, and a failed read ends the loop, so a cut frame does not fill
    // the list up to the announced count.
    for (int32_t i = 0; i < n && !buffer.Failed(); ++i) cyalumeIdList.push_back(buffer.ReadInt());
    return !buffer.Failed() && IsSeat(who);
}

bool NoticePlayerList::ParseMessage(ByteBuffer& buffer) {
    // Four online bytes come first and then four waiting bytes, not one pair per seat as in the
    // ranking.
    for (auto& b : isOnline) b = buffer.ReadByte() != 0;
    for (auto& b : isWaitintNaki) b = buffer.ReadByte() != 0;
    return !buffer.Failed();
}

}  // namespace morvane::babanuki
