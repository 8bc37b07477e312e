#pragma once

#include <vector>

#include "outgame/entry/ItemSelect.h"
#include "platform/runtime/Template.h"

namespace platform {
class Button;
}

namespace morvane {

// The golden-bet-time bet popup of an online match: the bet rises in steps of the base bet up to ten
// steps; from the tenth step on the counter turns gold. Heart items are spent without asking.
class ItemSelectGBT : public ItemSelectBase {
public:
    struct GoldenBetTime {
        platform::SceneObject* goParent = nullptr;
        platform::Button* btnBet = nullptr;
        std::vector<platform::Image*> imgHearts;
    };
    struct Counter {
        platform::SceneObject* goPanel = nullptr;
        platform::SceneObject* goFx = nullptr;
        platform::Text* imgCount = nullptr;
        platform::Text* imgCountFx = nullptr;
        platform::SceneObject* goParticle = nullptr;
    };
    static constexpr int kSteps = 10;

    using ItemSelectBase::ItemSelectBase;

    GoldenBetTime goldenBetTime;
    Counter gbtRed;
    Counter gbtGold;
    int betCount = 0;
    // The step: the base bet.
    int heartBetCnt = 0;

    void InitEvent() override;
    void SetEvent(int heartBetCnt) override;
    void Play() override;
    void ShowParticle() override;
    void OnBet();

protected:
    // Whether nothing is bet up front for this base and these hearts.
    virtual bool WaitsForFirstStep(int /*hearts*/) const { return false; }

private:
    void Refresh();
    static void ShowCount(Counter& counter, int value);
};

class ItemSelectGBTMahjong : public ItemSelectGBT {
public:
    using ItemSelectGBT::ItemSelectGBT;
    static platform::Template Layout();

protected:
    // The 3-heart base waits for the first step when fewer than 3 hearts are left.
    bool WaitsForFirstStep(int hearts) const override { return heartBetCnt == 3 && hearts < 3; }
};

class ItemSelectGBTBabanuki : public ItemSelectGBT {
public:
    using ItemSelectGBT::ItemSelectGBT;
    static platform::Template Layout();
    platform::Text* txtShuffleItemCnt = nullptr;
    platform::Text* txtJokerLoupeCnt = nullptr;
    void InitEvent() override;
};

}  // namespace morvane
