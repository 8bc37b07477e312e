#pragma once
// The indexed notices of a hand: the deal, every seat's draws, discards, calls and kans, wins, draws of
// the hand, the next hand and the end of the match. Each reads its fields after the index and applies
// them to the round controller in Execute.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/JSONObject.h"
#include "mahjong/match/state/Command.h"
#include "mahjong/rules/AgariResult.h"

namespace morvane::mahjong {

class NoticeReader;

class NoticeHaipai : public NoticeCommand {
public:
    struct Seat {
        int32_t playerId = 0;
        std::string playerName;
        std::array<int, 14> tehai{};
        int32_t score = 0;
    };
    static constexpr int kWall = 136;
    static constexpr int kDeadWall = 14;

    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;
    bool AlwaysExecutes() const override { return true; }

    std::vector<int> yama;
    int yamaPtr = 0;
    std::vector<int> wampai;
    int ba = 0, kyoku = 0, honba = 0, takuRee = 0;
    std::array<Seat, 4> seats;
};

// A draw from the wall (noticeTsumohai) or from the dead wall (noticeRinsyantsumohai, and the North
// extraction's, which changes nothing here).
class NoticeTsumohai : public NoticeCommand {
public:
    enum class From { Wall, DeadWall, Nuki };
    explicit NoticeTsumohai(From from = From::Wall) : from(from) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    From from;
    int who = 0;
    int haiId = 0;
};
class NoticeRinsyantsumohai : public NoticeTsumohai {
public:
    NoticeRinsyantsumohai() : NoticeTsumohai(From::DeadWall) {}
};
class NoticeNukiRinsyantsumohai : public NoticeTsumohai {
public:
    NoticeNukiRinsyantsumohai() : NoticeTsumohai(From::Nuki) {}
};

class NoticeSutehai : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int who = 0;
    int index = 0;
    int haiId = 0;
    bool reach = false;
    float remainTime = 0;
    std::vector<int> nakiPlayers;
};

class NoticeChi : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int who = 0;
    int index1 = 0, index2 = 0;
    float remainTime = 0;
};

// noticePon and noticeMinkan: the seat takes the tile open to calls.
class NoticePon : public NoticeCommand {
public:
    explicit NoticePon(bool kan = false) : kan(kan) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    bool kan;
    int who = 0;
    float remainTime = 0;
};
class NoticeMinkan : public NoticePon {
public:
    NoticeMinkan() : NoticePon(true) {}
};

// noticeAnkan, noticeKakan and noticeNuki: the acting seat's own kan or extraction, with the seats that
// may rob it. The local seat's echo only acts while a rejoin rebuilds the table.
class NoticeAnkan : public NoticeCommand {
public:
    enum class Kind { Ankan, Kakan, Nuki };
    explicit NoticeAnkan(Kind kind = Kind::Ankan) : kind(kind) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    Kind kind;
    int who = 0;
    int haiId = 0;
    float remainTime = 0;
    std::vector<int> nakiPlayers;
};
class NoticeKakan : public NoticeAnkan {
public:
    NoticeKakan() : NoticeAnkan(Kind::Kakan) {}
};
class NoticeNuki : public NoticeAnkan {
public:
    NoticeNuki() : NoticeAnkan(Kind::Nuki) {}
};

// One win as the server sends it: the payments are computed again from the yaku, fu, han and winner.
struct NoticeWin {
    int who = 0;
    int fu = 0, han = 0;
    int amount = 0, point = 0, pointOya = 0, takuRee = 0, manganCnt = 0;
    YakuDataList yakuList;

    bool Read(NoticeReader& r);
    AgariResult Result(bool isRon, int agariHai) const;
};

class NoticeHoora : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    NoticeWin win;
};

class NoticeRon : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    std::vector<NoticeWin> wins;
};

class NoticeRyukyoku : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int ryukyokuId = 0;
};

// Carries no index (it stays 0), so the index rule drops it once any notice has run.
class NoticeNextTaikyoku : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer&) override { return true; }
    void Execute(GameController& controller) override;
};

// The end of an online match, with the end-of-match result deciphered (with the pass phrase of the
// game-server traffic) when the notice was read; none when it could not be deciphered or parsed.
class NoticeSyukyoku : public NoticeCommand {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;
    bool AlwaysExecutes() const override { return true; }

    std::shared_ptr<const JSONObject> resultJson;
};

}  // namespace morvane::mahjong
