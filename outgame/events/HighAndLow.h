#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/highLowInfo.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class HighAndLowCardOpenAnimation;
class HighAndLowSerif;
class HighAndLowWinAnimation;
class ImageNumber;

// The high-and-low event: the player stakes event chips, calls whether the next card is high or low and
// wins streaks whose winnings can be paid back. The server draws the card and keeps chips, streak and
// winnings; the popup sends the stake and the call, turns the drawn card over and lets the favourite
// member comment. States: ready (stakes) -> playing (HIGH / LOW) -> the card -> a win (playing again
// while the streak goes on, ready when the server ended it) or a loss (again -> ready).
class HighAndLow : public AbstractPopup {
public:
    struct Bet {
        platform::SceneObject* parent = nullptr;
        // Button i stakes 10^i chips.
        std::vector<platform::Button*> btnBet;
    };
    struct HaL {
        platform::SceneObject* parent = nullptr;
        std::vector<platform::Button*> btnHaL;
    };
    struct Ready {
        platform::SceneObject* parent = nullptr;
        platform::Text* totalChip = nullptr;
    };
    struct Playing {
        platform::SceneObject* parent = nullptr;
        platform::SceneObject* playingBG = nullptr;
        platform::Button* btnPayOut = nullptr;
        platform::Text* totalChip = nullptr;
        platform::Text* getChip = nullptr;
        platform::SceneObject* parentWin = nullptr;
        ImageNumber* winCount = nullptr;
    };
    struct Card {
        platform::SceneObject* back = nullptr;
        platform::Image* imgCard = nullptr;
    };
    static constexpr const char* kCardSheet = "Trump/trump_sheet_hl";
    static constexpr const char* kCardSprite = "trump_face_01_sprite_{0}";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    Bet bet;
    HaL hal;
    Ready ready;
    Playing playing;
    Card card;
    platform::SceneObject* btnAgain = nullptr;
    platform::Text* txtDetails = nullptr;
    HighAndLowWinAnimation* highAndLowWinAnimation = nullptr;
    HighAndLowCardOpenAnimation* highAndLowCardOpenAnimation = nullptr;
    HighAndLowSerif* highAndLowSerif = nullptr;

    std::shared_ptr<highLowInfo> info;
    int betCnt = 0;
    std::vector<std::shared_ptr<platform::Sprite>> cards;
    // Copies of the record taken at the ready state and after a payback; a pick subtracts its stake.
    int chipCnt = 0;
    int consecutiveWinCnt = 0;
    bool isClickBet = false;
    bool isClickHL = false;
    bool isClickPayBack = false;
    bool isClickAgain = false;
    // Draws the lines' variants (0-99 for each choice).
    platform::Random random;

    void ShowHighAndLow(std::shared_ptr<highLowInfo> record);
    void OnBet(int stake);
    void OnHighAndLow(bool high);
    void OnPayout();
    void OnAgain();
    void OnHighAndLowInfo();
    void OnClose();

    // The sheet picture of a card code (suit x 100 + rank; suits spade, heart, club, diamond), 0 to 51,
    // or -1 for a code that is no card.
    static int PictureNumber(int resultCardId);
    // The 52 card faces of the packaged sheet, named by picture number; none when it is missing.
    static std::vector<std::shared_ptr<platform::Sprite>> LoadCards();

protected:
    void OnCreate() override;

private:
    void SetPlayData();
    void ShowReady();
    void ShowPlaying();
    // Enables the stakes the chips allow.
    void EnableBets(int chips);
    void Speak(int id);
    int Draw() { return random.Range(0, 100); }
    void SendPick(int stake, bool high);
    void SetCard(int resultCardId, bool isSuccess);
    void OnCardOpened(bool isSuccess);
    void OnWinEnd(int streak);
    void ContinueStreak();
    void PayBack();
};

}  // namespace morvane
