#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mahjong/rules/NakiPattern.h"
#include "mahjong/rules/SeatActions.h"
#include "mahjong/rules/TempaiPattern.h"

namespace morvane::mahjong {

class GameController;
class NakiThink;
class ReachResult;
class ReachThink;
class SutehaiThink;
class ThinkLogic;

// One seat of the table. Its tiles live in the engine's per-seat arrays at index; this object holds the
// seat's identity and per-hand state, answers hand queries and performs every change of its tiles.
// The deciding half (the think operations and the thinkers the seat owns) is the computer players': it is
// declared here and defined in mahjong/cpu (PlayerThink.cpp, with the constructor and destructor that own
// the thinkers), so the rules name the thinkers without including them.
class Player {
public:
    enum USERTYPE { NORMAL = 0, HONNIN = 1, GEININ = 2 };

    Player();
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Seat index and routing; the match layer fills the identity and the starting score from its start
    // data.
    virtual void Init(int index, SeatActions* inputManager);
    virtual void ClearForTaikyoku();
    virtual bool isNull() const { return false; }
    virtual void TebanThink(GameController* controller, bool sutehaiOnly);
    virtual bool FuroThink(GameController* controller);

    // --- identity, score and rank ---
    int Points() const;
    void SetPoints(int value);
    int ranking() const;
    void set_ranking(int rank);
    USERTYPE UserType() const;
    float remainTime() const { return time_long; }
    bool tobiFlag() const { return Points() < 0; }
    bool isTeban() const;
    bool IsOya() const;

    // --- hand queries ---
    int tehaiCount() const;
    int HaiCount(int haiId) const;
    int haiCountContainsNaki(int haiId) const;
    bool HasHai(int haiId) const;
    int IndexOfHai(int haiId) const;
    int haiIndex(int haiId) const;
    int FuroType(int furoIndex) const;
    int FuroCount() const;
    int NextFuroHaiIndex() const;
    int NextSutehaiIndex() const;
    // Clears positions 1-4 of seat who's first free meld group and returns its start; 0 when none is free.
    static int NakiPosition(int who);
    bool IsFuroHai(int haiId) const;
    bool IsSutehai(int haiId) const;
    bool IsMenzen() const;
    bool IsInReach() const;
    bool IsTempai() const;
    bool isAgarihai(int haiId) const;
    int CountAgariHai() const;
    bool IsFuriten() const;
    bool isNagashiMangan() const;
    int kaze() const;
    bool CheckCanChi(int sutehaiId, int tehaiIndex1, int tehaiIndex2) const;

    // --- call and kan options ---
    std::vector<NakiPattern> CalcChiNakiPattern(int nakihaiId) const;
    std::vector<NakiPattern> CalcAnkanNakiPattern() const;
    std::vector<NakiPattern> CalcKakanNakiPattern() const;
    bool IsChangeAgariHaiByKan(int haiId) const;
    // No option of the list uses the same two exact codes as the pattern.
    bool IsUnique(const NakiPattern& pattern, const std::vector<NakiPattern>& array) const;
    std::vector<TempaiPattern> CalcTempaiPattern() const;

    // --- tile changes ---
    static void SortTehai(TehaiArray& arrayTehai);
    void SortTehai();
    void SortTehaiNaki();
    void Tsumohai();
    void RinsyanTsumohai();
    // False (nothing discarded) for a slot outside 0-13 or a full discard row.
    [[nodiscard]] bool Sutehai(int sutehaiIndex);
    [[nodiscard]] bool Reach(int haiIndex);
    static void ClearIchijun();
    [[nodiscard]] bool Chi(int sutehaiId, int tehaiIndex1, int tehaiIndex2, int sutehaiIndex, int indexFrom);
    [[nodiscard]] bool Pon(int sutehaiId, int sutehaiIndex, int indexFrom);
    [[nodiscard]] bool Minkan(int sutehaiId, int sutehaiIndex, int player);
    [[nodiscard]] bool Ankan(int haiId);
    [[nodiscard]] bool Kakan(int haiId);
    [[nodiscard]] bool Nukidora();

    int index = 0;
    std::string playerName;
    std::string userId;
    int userType = 0;
    int iconId = 0;
    int syogoId = 0;
    int syogoCnt = 0;
    int oshiCardId = 0;
    int oshiMemberId = 0;
    float issuiRyoku = 0;
    SeatActions* inputManager = nullptr;
    // Discard-row position of the riichi discard; -1 when not in riichi.
    int reachHaiIndex = -1;
    int junme = 0;
    int nukidoraCount = 0;
    // This seat fed the call that completed another seat's third dragon set / fourth wind set.
    bool paoDaisangen = false;
    bool paoDaisushi = false;
    bool furitenDoujun = false;
    bool furitenReach = false;
    int ankanCount = 0;
    int kanCount = 0;
    // Kinds this seat may not discard right after its chi or pon (0 none).
    int kuikae0 = 0;
    int kuikae1 = 0;
    float time_long = 0;
    float time_short = 0;
    float time_reaction = 0;
    int rankingLast = 0;

    // --- the deciding half (mahjong/cpu) ---
    // The seat's own shanten calculator.
    std::unique_ptr<ThinkLogic> thinkLogic;
    // Call thinkers, asked in list order.
    std::vector<std::unique_ptr<NakiThink>> nakiThinkList;
    // Absent for a remote seat.
    std::unique_ptr<SutehaiThink> sutehaiThink;
    std::unique_ptr<ReachThink> reachThink;
    // The riichi thinker's answer of the current turn; null for none.
    std::unique_ptr<ReachResult> reachResult;
    // The riichi permission of the current turn, asked before the engine's decision (which reads the riichi
    // discards it fills); -1 when not asked yet.
    int reachPermission_ = -1;

    int Syanten();
    void PreventReachInNoPoints();
    void PreventKan();
    void PreventTsumo();
    // The tile to throw with riichi; 0 for no riichi.
    int IsDoReach();
    void DoAction();
    void DoReach();
    void doSutehai();
    // The last-hand refusal: true when the 4th seat's win would not lift it strictly above the 3rd.
    bool IsLastKakutei(bool ron);
    bool CanKuitan() const { return true; }
    void AddNakiThink(std::unique_ptr<NakiThink> think);
    void SetSutehaiThink(std::unique_ptr<SutehaiThink> think);
    void SetReachThink(std::unique_ptr<ReachThink> think);
    // The thinkers' part of the per-hand reset: the chooser's setUp, the riichi draw, every call thinker's
    // SetUp.
    void ClearThinkersForTaikyoku();
    // The guide's chi marks through the first call thinker.
    void GuideChiPatterns(int haiId, std::vector<NakiPattern>& patterns) const;

    GameController* gameController = nullptr;
    int ack = 0;
    bool sutehaiOnly = false;
    bool dontAction = false;
    bool notAgari = false;
    bool onlyKuitanRank1 = false;
    bool onlyKuitanTonbaRank12 = false;
    bool onlyKuitanOya = false;
    int syanten_last = 0;
    int syanten_cur = 0;
    std::vector<int> sutehaiCandidateList;
    float forceChitoi = 0;
    float forceKokushi = 0;

private:
    // The seat's waits from slots 0-12 into its AGARI_HAI row; their number.
    int ComputeWaits() const;
    // Every tile change first checks that the seat index fits the engine arrays.
    bool SeatOk() const;
    // The seat's waits, 0-terminated.
    const HaiList16& Waits() const;
};

// A remote seat of an online match: its moves arrive as match-server notices.
class NetPlayer : public Player {
public:
    explicit NetPlayer(int index) { Init(index, nullptr); }
    void TebanThink(GameController*, bool) override {}
    bool FuroThink(GameController*) override { return false; }
};

}  // namespace morvane::mahjong
