// The show operations of the popup manager for the popups of the events, missions and notices. They live
// beside those popups because the popup manager sits below the screens and cannot see them.
#include "outgame/events/Bingo.h"
#include "outgame/events/EventNotice.h"
#include "outgame/events/GrandPrix.h"
#include "outgame/events/HighAndLow.h"
#include "outgame/events/Jigsaw.h"
#include "outgame/events/Notice.h"
#include "outgame/events/Roulette.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Closing a list opened by the start-up notices lets the next notice follow.
void ReleaseLatch() {
    if (MenuPopup* popups = MenuPopup::Instance()) popups->isShowDispDialog = false;
}

}  // namespace

AbstractPopup* MenuPopup::ShowNotice() {
    auto* popup = AddChild<Notice>(notice, false);
    if (popup) popup->Show(ReleaseLatch);
    return popup;
}

AbstractPopup* MenuPopup::ShowEvent() {
    auto* popup = AddChild<EventNotice>(eventNotice, false);
    if (popup) popup->Show(ReleaseLatch);
    return popup;
}

AbstractPopup* MenuPopup::ShowNoticeDetail(const std::string& title, const std::string& body,
                                           const std::string& imgUrl, const std::string& dispDt) {
    auto* popup = AddChild<Notice>(notice, false);
    if (popup) popup->Show(false, title, body, imgUrl, dispDt);
    return popup;
}

AbstractPopup* MenuPopup::ShowEventDetail(const std::string& title, const std::string& body,
                                          const std::string& imgUrl, const std::string& dispDt) {
    auto* popup = AddChild<EventNotice>(eventNotice, false);
    if (popup) popup->Show(false, title, body, imgUrl, dispDt);
    return popup;
}

AbstractPopup* MenuPopup::ShowGrandPrix(const std::shared_ptr<gpInfo>& info) {
    auto* popup = AddChild<GrandPrix>(grandPrix, false);
    if (popup) popup->ShowGrandPrix(info);
    return popup;
}

AbstractPopup* MenuPopup::ShowBingo(const std::shared_ptr<bingoInfo>& info) {
    auto* popup = AddChild<Bingo>(bingo, false);
    if (popup) popup->ShowBingo(info);
    return popup;
}

AbstractPopup* MenuPopup::ShowHighAndLow(const std::shared_ptr<highLowInfo>& info) {
    auto* popup = AddChild<HighAndLow>(highAndLow, false);
    if (popup) popup->ShowHighAndLow(info);
    return popup;
}

AbstractPopup* MenuPopup::ShowRoulette(const std::shared_ptr<RouletteInfo>& info) {
    auto* popup = AddChild<Roulette>(roulette, false);
    if (popup) popup->ShowRoulette(info);
    return popup;
}

AbstractPopup* MenuPopup::ShowJigsaw(const std::shared_ptr<jigsawPuzzleInfo>& info) {
    auto* popup = AddChild<Jigsaw>(jigsaw, false);
    // A popup that could not be set up has closed itself.
    return popup && popup->ShowJigsaw(info, nullptr) ? popup : nullptr;
}

}  // namespace morvane
