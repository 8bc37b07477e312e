#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/ClientBase.h"
#include "data/gpInfo.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class CardDeckGP;
class Protocol;

// The grand prix: the event period, the player's ranking, points and class with the progress to the
// next class, the charm that keeps points from falling for 60 minutes, and the deck played in the grand
// prix (a normal or an extra deck). Closing sends a changed deck choice.
class GrandPrix : public AbstractPopup {
public:
    enum DeckType : int { normal = 0, sec = 1 };
    // The first extra deck; normal decks have ids below 100.
    static constexpr int kFirstExtraDeckId = 101;
    static constexpr int kClassCount = 5;

    // The class shown: its badge and its name.
    struct GPClass {
        platform::Image* imgIcon = nullptr;
        platform::Text* imgTxt = nullptr;
    };
    // The look of class i + 1.
    struct SPClass {
        platform::Color iconClass;
        const char* txtClass;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtTitle = nullptr;
    platform::Text* txtDetails = nullptr;
    platform::Text* txtItemCnt = nullptr;
    platform::Text* txtImteUseTime = nullptr;
    platform::Text* txtExp = nullptr;
    platform::Button* btnUseItem = nullptr;
    platform::Button* btnExchange = nullptr;
    platform::SceneObject* goExp = nullptr;
    platform::Image* imgExpGauge = nullptr;
    GPClass gpClass;
    std::array<SPClass, kClassCount> spClasses{};
    // The deck chosen for the grand prix among the normal or the extra decks, one panel shown at a time,
    // and the two deck kind tabs.
    CardDeckGP* deckNormal = nullptr;
    CardDeckGP* deckSec = nullptr;
    std::array<platform::Button*, 2> btnDeckType{};

    std::shared_ptr<gpInfo> info;
    bool Inited = false;
    // Monotonic seconds: when the charm time and the event's end were last read from a reply.
    double lastDate = 0;
    double endDate = 0;
    int endTime = 0;
    bool disableForced = false;
    int normalDeckId = 0;
    int extraDeckId = 0;
    int backUpDeckId = 0;

    void ShowGrandPrix(std::shared_ptr<gpInfo> record);
    void OnUseItem();
    void OnChangeDeckType(bool isNormal);
    void OnExchange();
    void OnRanking();
    void OnGrandPrixInfo();
    void OnClose();
    // Sends a changed deck choice, then closes.
    void Close() override;

    // A normal deck: one the player does not have, or one of deck type 1.
    static bool IsNormal(int cardDeckId);
    // The texts of the charm's time left: "残り {0}秒" under a minute, else whole minutes.
    static std::string RemainText(int seconds);

protected:
    void OnFrame() override;

private:
    void Initialize();
    void SetGrandPrixInfo();
    void UseGpItem();
    // Shows the panel of the current deck's kind and enables the other kind's tab.
    void ShowDeck();
    void ShowButtons(int remain);
    double Now() const;
};

}  // namespace morvane
