/*
 * Shows one card's picture as a popup that stays hidden until the picture reports that it is
 * loaded. That report sets the flag OnClose depends on, tells the opener and then reveals the
 * view; closing runs the opener's finish callback.
 */
#include "outgame/cards/CardView.h"

#include "ui/audio/AudioManager.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

void CardView::SetCardData(const MstIdolCard& card, OnAction finish, OnAction load) {
    onFinish = std::move(finish);
    onLoad = std::move(load);
    // Nothing shows before the picture does.
    SetActive(false);
    if (goZooOut) goZooOut->SetActive(false);
    if (!goCard) return;
    common_card = platform::Instantiate<Common_Card>(cardTemplate, goCard);
    if (!common_card) return;
    common_card->SetCardData(&card, nullptr,
                             platform::Guard(RefAs<CardView>(),
                                             [](CardView& self) {
                                                 self.loaded = true;
                                                 if (self.onLoad) self.onLoad();
                                                 self.SetActive(true);
                                                 if (self.goZooOut) self.goZooOut->SetActive(true);
                                             }),
                             nullptr, false);
}

void CardView::OnClose() {
    if (!loaded) return;
    loaded = false;
    AudioManager::PlayButtonSE();
    // The callback runs from a local after Close, so it no longer depends on the popup's member.
    // Clearing the member matters because a moved-from std::function has no specified content.
    OnAction finish = std::move(onFinish);
    onFinish = nullptr;
    Close();
    if (finish) finish();
}

}  // namespace morvane
