/*
 * Turns the server's notices of a hand into calls on the round controller. ParseMessage reads the
 * index through NoticeCommand first, then the fields in wire order, and reports failure through
 * the reader's Ok state. Execute later applies the stored fields to the static table state in
 * MJLogicSys, the shared Yama wall and the GameController. The deal has to run first, since it
 * fills the hands, wall and tile counts that the later notices work on. A move the controller
 * turns down is reported through Game::Refused.
 */
#include "mahjong/match/state/TableNotices.h"

#include "core/ClientBase.h"
#include "core/RijndaelCrypt.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/NoticeReader.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using Use = NoticeReader::TileUse;

// Live draws after an online deal: 136 less 13 for each seat, the dealer's fourteenth and the dead wall.
constexpr int kRestAfterDeal = 69;

float Seconds(int ms) {
    return static_cast<float>(ms) / 1000.0f;
}

bool IsLocal(int who) {
    return who == Game::Instance().takuFieldData->myPlayerIndex;
}

}  // namespace

// The order of the reads is the wire format: wall, wall position, dead wall, round values, then
// the four seats. Hidden tiles are accepted throughout, because the server does not reveal every
// tile.
bool NoticeHaipai::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    yama.resize(kWall);
    for (int& t : yama) t = r.Tile(Use::SlotOrHidden);
    yamaPtr = r.Check(r.Short(), 0, kWall - 1);
    wampai.resize(kDeadWall);
    for (int& t : wampai) t = r.Tile(Use::SlotOrHidden);
    ba = r.Check(r.Short(), 0, 3);
    kyoku = r.Check(r.Short(), 0, 3);
    honba = r.Check(r.Short(), 0, 32767);
    takuRee = r.Check(r.Short(), 0, 32767);
    for (Seat& seat : seats) {
        seat.playerId = r.Int();
        seat.playerName = r.String8();
        for (int& t : seat.tehai) t = r.Tile(Use::SlotOrHidden);
        seat.score = r.Int();
    }
    return r.Ok();
}

// Clears the field first, then sets the round values, the wall and finally each seat. The hand
// number doubles as the dealer's seat and the seat to act, so kyoku 2 makes seat 2 both.
void NoticeHaipai::Execute(GameController&) {
    FieldData& field = *Game::Instance().takuFieldData;
    field.ClearForTaikyoku();
    S::BA = ba;
    S::KYOKU = S::OYA = S::WHO = kyoku;
    S::honba = honba;
    S::taku_ree = takuRee;
    Yama& wall = Yama::Instance();
    wall.SetupWithData(yama, wampai, yamaPtr, kRestAfterDeal);
    const int firstDora = MahjongConst::Kind(wampai[4]);
    for (int s = 0; s < 4; ++s) {
        if (Player* seat = field.player(s)) seat->SetPoints(seats[s].score);
        for (int i = 0; i < 14; ++i) S::TEHAI[s][i] = seats[s].tehai[i];
        // Each seat's counts start from the full table and drop by one for every tile that seat
        // can see: the first dora indicator and its own known tiles. With the indicator and two
        // hand tiles of one kind, that kind's count falls by 3. Hidden tiles are skipped, as their
        // kind is unknown.
        for (int k = 0; k < 64; ++k) S::HAI_COUNT[s][k] = S::hc_stpad[k];
        if (firstDora != 0 && wampai[4] != MahjongConst::UNKNOWN_HAI) S::HAI_COUNT[s][firstDora]--;
        for (int t : seats[s].tehai) {
            if (t != 0 && t != MahjongConst::UNKNOWN_HAI) S::HAI_COUNT[s][MahjongConst::Kind(t)]--;
        }
        S::YAKU_DATA[s].REST = wall.rest;
        S::SeatWaits(s, S::AGARI_HAI[s]);  // kept with the seat, so its first turn searches no more
    }
}

bool NoticeTsumohai::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    who = r.Seat();
    haiId = r.Tile(Use::OrHidden);
    return r.Ok();
}

// The server decides which tile is drawn, so its id is written into the wall or dead wall before
// the controller makes the draw.
void NoticeTsumohai::Execute(GameController& controller) {
    if (from == From::Nuki) return;
    if (from == From::Wall) {
        Yama& wall = Yama::Instance();
        // A position outside the wall skips the write, but the draw is still attempted and may be
        // refused.
        if (wall.yamaPtr >= 0 && static_cast<size_t>(wall.yamaPtr) < wall.arrayYama.size())
            wall.arrayYama[static_cast<size_t>(wall.yamaPtr)] = haiId;
        if (!controller.Tsumohai(who)) Game::Instance().Refused("noticeTsumohai");
        return;
    }
    // The first four dead-wall entries are the replacement tiles, and the first one that is not 0
    // takes the server's tile. If slots 0 and 1 are already 0, slot 2 gets it.
    for (int slot = 0; slot < 4; ++slot) {
        if (S::WAMPAI[slot] == 0) continue;
        S::WAMPAI[slot] = haiId;
        break;
    }
    if (!controller.RinsyanTsumohai(who)) Game::Instance().Refused("noticeRinsyantsumohai");
}

bool NoticeSutehai::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    who = r.Seat();
    index = r.HandIndex();
    haiId = r.Tile();
    reach = r.Byte() > 0;
    remainTime = Seconds(r.Int());
    nakiPlayers = r.Seats();
    return r.Ok();
}

void NoticeSutehai::Execute(GameController& controller) {
    // The local seat applied its own discard when it sent it; its echo acts only while a rejoin rebuilds
    // the table, or when the server discarded for the player (the drawn tile is still held).
    if (IsLocal(who) && !controller.inOchimodori() && S::TEHAI[who][13] == 0) return;
    // A seat whose tiles the server keeps hidden shows the discarded tile.
    if (S::TEHAI[who][index] == MahjongConst::UNKNOWN_HAI) S::TEHAI[who][index] = haiId;
    // A riichi discard goes through Reach instead of Sutehai, with the same hand index and the
    // same seats that may call the tile.
    const bool accepted =
        reach ? controller.Reach(who, index, nakiPlayers) : controller.Sutehai(who, index, nakiPlayers);
    if (!accepted) Game::Instance().Refused("noticeSutehai");
}

// The two indexes are hand positions of the caller's own tiles. The called tile is not part of the
// message.
bool NoticeChi::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    who = r.Seat();
    index1 = r.HandIndex();
    index2 = r.HandIndex();
    remainTime = Seconds(r.Int());
    return r.Ok();
}

void NoticeChi::Execute(GameController& controller) {
    if (!controller.Chi(who, index1, index2)) Game::Instance().Refused("noticeChi");
}

bool NoticePon::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    who = r.Seat();
    remainTime = Seconds(r.Int());
    return r.Ok();
}

// Pon and open kan share one message layout, so the kan flag set by the constructor picks both the
// controller call and the name reported on refusal.
void NoticePon::Execute(GameController& controller) {
    if (!(kan ? controller.Minkan(who) : controller.Pon(who)))
        Game::Instance().Refused(kan ? "noticeMinkan" : "noticePon");
}

bool NoticeAnkan::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    who = r.Seat();
    // The North extraction sends no tile id. Reading one for it would shift the time and the seat
    // list that follow.
    if (kind != Kind::Nuki) haiId = r.Tile();
    remainTime = Seconds(r.Int());
    nakiPlayers = r.Seats();
    return r.Ok();
}

void NoticeAnkan::Execute(GameController& controller) {
    // Outside a rejoin the local seat's echo is dropped, so its kan or extraction is not applied a
    // second time.
    if (IsLocal(who) && !controller.inOchimodori()) return;
    bool accepted = false;
    switch (kind) {
        case Kind::Ankan:
            accepted = controller.Ankan(who, haiId, nakiPlayers);
            break;
        case Kind::Kakan:
            accepted = controller.Kakan(who, haiId, nakiPlayers);
            break;
        case Kind::Nuki:
            accepted = controller.Nukidora(who, nakiPlayers);
            break;
    }
    if (!accepted) Game::Instance().Refused("noticeAnkan");
}

// The yaku list comes last, as pairs of id and han. The return value covers all reads, so a list
// cut short fails the whole win.
bool NoticeWin::Read(NoticeReader& r) {
    who = r.Seat();
    fu = r.Byte();
    han = r.Byte();
    amount = r.Int();
    point = r.Int();
    pointOya = r.Int();
    takuRee = r.Byte();
    manganCnt = r.Byte();
    const int n = r.Count(1, 2);
    for (int i = 0; i < n && r.Ok(); ++i) {
        const int id = r.Byte();
        const int yakuHan = r.Byte();
        // A yaku the table does not know is left out.
        const YakuData* known = YakuCounter::Instance()->GetYakuData(id);
        // Both bytes of the pair were read before this test, so skipping an unknown yaku leaves
        // the next pair aligned.
        if (!known) continue;
        YakuData yaku = known->clone();
        // The server's han replaces both values of the table entry, so the count is the same
        // whichever of them is used.
        yaku.han = yaku.naki = yakuHan;
        yakuList.Add(yaku);
    }
    return r.Ok();
}

// Passes on only the yaku, fu, han, winner and kind of win. The payment fields from the message
// are not used here.
AgariResult NoticeWin::Result(bool isRon, int agariHai) const {
    AgariResult result(yakuList, fu, han, who, isRon);
    result.agariHai = agariHai;
    return result;
}

bool NoticeHoora::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    return win.Read(r);
}

void NoticeHoora::Execute(GameController& controller) {
    // On a self-drawn win the winning tile is the one in the drawn-tile slot, 13.
    controller.Hoora(win.who, win.Result(false, S::TEHAI[win.who][13]));
}

bool NoticeRon::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    // A notice that parsed has one to three wins, so Execute can use wins[0] without a test.
    const int count = r.Check(r.Byte(), 1, 3);
    wins.resize(static_cast<size_t>(count));
    for (NoticeWin& win : wins) {
        if (!win.Read(r)) return false;
    }
    return r.Ok();
}

void NoticeRon::Execute(GameController& controller) {
    // All winners of one discard share the same winning tile. The second and third results stay
    // empty when fewer seats won.
    const int target = Game::Instance().takuFieldData->ronTargetHai;
    std::optional<AgariResult> second, third;
    if (wins.size() > 1) second = wins[1].Result(true, target);
    if (wins.size() > 2) third = wins[2].Result(true, target);
    controller.Ron(wins[0].Result(true, target), second, third);
}

bool NoticeRyukyoku::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    NoticeReader r(buffer);
    // Ids outside the span from the normal draw to the nine-terminals draw fail the notice.
    ryukyokuId = r.Check(r.Byte(), MahjongConst::RYUKYOKU_NORMAL, MahjongConst::RYUKYOKU_9SYU9HAI);
    return r.Ok();
}

void NoticeRyukyoku::Execute(GameController& controller) {
    controller.Ryukyoku(ryukyokuId);
}

void NoticeNextTaikyoku::Execute(GameController& controller) {
    controller.NextTaikyoku();
}

bool NoticeSyukyoku::ParseMessage(ByteBuffer& buffer) {
    if (!NoticeCommand::ParseMessage(buffer)) return false;
    const std::string sealed = buffer.ReadString32();
    // Only a string that cannot be read fails the notice. Failed deciphering or parsing leaves
    // resultJson null and still returns true.
    if (buffer.Failed()) return false;
    // An undecipherable result still ends the match, with the result's defaults.
    RijndaelCrypt cipher(ClientBase::Configured().passKey);
    if (const auto text = cipher.Decrypt(sealed)) {
        std::shared_ptr<JSONObject> json = JSONObject::Create(*text);
        if (json && !json->IsNull()) resultJson = std::move(json);
    }
    return true;
}

void NoticeSyukyoku::Execute(GameController& controller) {
    controller.SyukyokuWithResult(*this);
}

}  // namespace morvane::mahjong
