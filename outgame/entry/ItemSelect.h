#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class GameData;
class ItemSelectItem;
class MasterData;

// The bet popup, the last step before a match: the player raises the heart bet, picks at most one
// coin-up and one card-experience-up ticket and presses play. Hearts come from the player's hearts
// first, then from heart items worth five hearts each. Two families derive from this base: the normal
// bet (ItemSelect) and the golden-bet-time bet (ItemSelectGBT).
class ItemSelectBase : public AbstractPopup {
public:
    using OnFinish = std::function<void(bool play, int coinUpTicketId, int expUpTicketId, int useHeartCnt,
                                        bool enableGBT)>;

    // The bet arithmetic.
    struct HeartData {
        static constexpr int kHeartsPerItem = 5;
        HeartData(int hearts, int items, int cap)
            : heartCnt(hearts), itemCnt(items), totalHeartCnt(hearts + kHeartsPerItem * items), maxCnt(cap) {}
        // Spends cnt hearts, breaking one heart item open when the hearts run short (a step is at most
        // five hearts, so one item always covers it).
        void HeartDecrement(int cnt);
        // HeartDecrement and the total together: one bet step.
        void Bet(int cnt) {
            HeartDecrement(cnt);
            totalHeartCnt -= cnt;
        }
        bool IsBet(int cnt) const { return totalHeartCnt - cnt >= 0; }

        int heartCnt;
        int itemCnt;
        int totalHeartCnt;
        int maxCnt;
        bool useHeartItem = false;
    };

    static constexpr const char* kNoBet = "BETをしてください。";

    using AbstractPopup::AbstractPopup;

    // Scene data: the ticket template and the two parents of the ticket lists.
    platform::Template itemTemplate;
    platform::SceneObject* coinUpParent = nullptr;
    platform::SceneObject* cardExpUpParent = nullptr;
    platform::Text* txtHeart = nullptr;
    platform::Text* txtHeartItem = nullptr;

    std::vector<ItemSelectItem*> coinUpTicketItems;
    std::vector<ItemSelectItem*> cardExpUpTicketItems;
    OnFinish onFinish;
    int coinUpTicketId = 0;
    int expUpTicketId = 0;
    int useHeartCnt = 0;
    std::optional<HeartData> heartData;

    // useHeart: the base bet (1, or 3 for the 3-heart online matching); heartBetCnt: the cap.
    void Show(int useHeart, int heartBetCnt, OnFinish finish);
    void OnSelectCoinTicket(const ItemSelectItem& item);
    void OnSelectCardTicket(const ItemSelectItem& item);
    void OnPlay();
    void OnCancel();

    virtual void InitEvent() {}
    virtual void SetEvent(int heartBetCnt) = 0;
    virtual void Play() = 0;
    virtual void ShowParticle() {}

    // The player's total bonus percentage for the match, in tenths of a percent; 0 for a player
    // without an icon or without a current deck.
    static int32_t TotalPctg(const GameData& game, const MasterData& master);

protected:
    void OnCreate() override;
    void RefreshHeartCounts();
    // Every ticket shows the badge of the bet level (none outside the badges).
    void UpdateBonus(int level);
    void Finish(bool play, bool enableGBT);
    // The Old Maid items the player owns (either text may be absent).
    static void ShowOldMaidItems(platform::Text* shuffle, platform::Text* jokerLoupe);

private:
    void MarkSelected();
};

// The normal bet popup of both games.
class ItemSelect : public ItemSelectBase {
public:
    // One layout per cap 2, 3, 4 and 6: a node with one heart image per bettable heart.
    struct BetHeart {
        platform::SceneObject* node = nullptr;
        std::vector<platform::Image*> imgs;
    };
    static constexpr std::array<int, 4> kCaps = {2, 3, 4, 6};
    static constexpr const char* kConfirmFormat =
        "BETできるハートが足りないため\nハート全回復アイテムを{0}個消費してBET後\nゲームを開始します。";

    using ItemSelectBase::ItemSelectBase;

    // The bet bonus button and its image.
    struct BetBonus {
        platform::SceneObject* btn = nullptr;
        platform::SceneObject* img = nullptr;
    };

    std::array<BetHeart, 4> betHearts;
    BetHeart* betHeart = nullptr;
    platform::Template confirmTemplate;

    void InitEvent() override;
    void Play() override;

protected:
    // The layout of the cap (none for another cap).
    void UseLayout(int cap);
    static void ShowBonus(const BetBonus& bonus);
    void LightHearts(int count);
};

// The normal mahjong bet: a 1-heart or a 3-heart base, raised by the bonus buttons.
class ItemSelectMahjong : public ItemSelect {
public:
    using ItemSelect::ItemSelect;
    static platform::Template Layout();
    // The first for a 1-heart base, the second for a 3-heart base.
    std::array<BetBonus, 2> betBonuses;
    BetBonus* betBonus = nullptr;
    int matchingType = 0;

    void SetEvent(int heartBetCnt) override;
    // The step bound to the bonus button.
    void OnHeartBet(int cnt);
};

// The normal Old Maid bet: one heart at a time.
class ItemSelectBabanuki : public ItemSelect {
public:
    using ItemSelect::ItemSelect;
    static platform::Template Layout();
    BetBonus betBonus;
    platform::Text* txtShuffleItemCnt = nullptr;
    platform::Text* txtJokerLoupeCnt = nullptr;

    void InitEvent() override;
    void SetEvent(int heartBetCnt) override;
    void OnHeartBet();
};

// The confirmation that heart items are broken open for the bet.
class ItemSelectConfirm : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();
    platform::Text* txtBefore = nullptr;
    platform::Text* txtAfter = nullptr;
    platform::Text* txtMsg = nullptr;
    std::function<void(bool use)> onUse;

    void Show(int owned, int used, std::function<void(bool use)> answer);
    void OnUse();
    void OnCancel();
    void OnClose(bool use);
};

}  // namespace morvane
