#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/protocol/playRoulette.h"
#include "data/RouletteInfo.h"
#include "outgame/events/RouletteSpin.h"
#include "platform/render/Color.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/SoundClip.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class RouletteResult;

// The roulette event: the player bets event chips on a spin of a prize wheel. Each bet level has its own
// prizes with integer weights (misses included); the wheel gives every prize a share of the turn equal to
// its weight, each preceded by an equal part of the misses' share. The server draws the result; the wheel
// spins up, brakes onto the drawn prize (or a random miss gap) and the win or miss panel follows. The
// buttons answer only while the wheel is idle.
class Roulette : public AbstractPopup {
public:
    // A prize's place on the wheel, in fractions of a turn counted from the pointer.
    struct RouletteCellInfo {
        int rewardType = 0;
        int rewardId = 0;
        int rewardCnt = 0;
        float prob = 0;
        float startAngle = 0;
        float endAngle = 0;
    };
    // A row of the prize table.
    struct LotItem {
        platform::Image* img_icon = nullptr;
        platform::Text* tx_item = nullptr;
        platform::Text* tx_percent = nullptr;
    };
    static constexpr const char* FMT_EVENT_DATE = "<size=14>イベント期間：</size><color=#FF3683>{0}</color>";
    static constexpr int kLotRows = 5;
    static constexpr int kMissRow = 4;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* text_details = nullptr;
    platform::Image* img_color_base = nullptr;
    std::vector<platform::Image*> img_roulette_cell;
    platform::Color color_tx_enable = platform::Color::White();
    platform::Color color_tx_disable = platform::Color::White();
    platform::Text* tx_have = nullptr;
    platform::Text* tx_bet = nullptr;
    std::array<LotItem, kLotRows> lotItems{};
    RouletteResult* roulette_get = nullptr;
    RouletteResult* roulette_miss = nullptr;
    SoundClip se_win;
    SoundClip se_lose;
    platform::Button* btn_start = nullptr;
    platform::Button* btn_close = nullptr;
    platform::Button* btn_info = nullptr;

    bool enableClick = false;
    int betIndex = 0;
    int chipHave = 0;
    int chipBet = 0;
    // Degrees; the wheel is turned by -cur_angle, so the point at cur_angle / 360 of a turn is under the
    // pointer.
    float cur_angle = 0;
    std::shared_ptr<RouletteInfo> rouletteInfo;
    const RouletteInfo::BetReward* curBetReward = nullptr;
    std::vector<RouletteCellInfo> curCellInfoList;
    bool forceAnimate = false;
    float animateTimer = 0;
    bool demoRotate = false;
    std::shared_ptr<protocol::playRoulette> apiResult;
    platform::Routine routine;
    bool isInited = false;
    bool isUpSe = false;

    // Nothing for a null record.
    void ShowRoulette(std::shared_ptr<RouletteInfo> info);

    void OnBtnBetUp();
    void OnBtnBetDown();
    void OnBtnLongTapBetUp();
    void OnBtnLongTapBetDown();
    void OnBtnUp();
    void OnBtnStart();
    void OnBtnClose();
    void OnBtnEventInfo();

    // The wheel of a bet level: one cell per prize, in the level's order.
    static std::vector<RouletteCellInfo> CalcRourette(const RouletteInfo::BetReward& level);
    // The wheel angle (degrees) a result stops on: inside the drawn prize's cell, or, for a miss or a
    // prize the wheel does not show, inside the miss gap before a cell drawn at random.
    static float TargetAngle(const std::vector<RouletteCellInfo>& cells, int rewardType, int rewardId,
                             platform::Random& random);
    // The prize table's share text of a weight: "{0:F1}%".
    static std::string Percent(int prob, int sum);

protected:
    void OnFrame() override;
    void OnShown() override;

private:
    bool BetUp();
    bool BetDown();
    void SelectLevel(int index);
    void UpdateContent();
    void UpdateRourette(float lerp);
    void RecalcRourette(bool immediate);
    void TurnWheel();
    void Play();
    platform::Routine PlayRourette();

    RouletteSpin spin_{0, 0};
};

}  // namespace morvane
