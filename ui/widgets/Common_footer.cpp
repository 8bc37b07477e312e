/*
 * Draws the tab bar and turns tab taps into screen changes. Show() picks the tab pictures for the
 * current screen, while the click handlers go through Tab(), which holds the shared lock check and
 * sound. Tab() only reads isClicked; UpdateClick() sets and clears it.
 */
#include "ui/widgets/Common_footer.h"

#include "ui/audio/AudioManager.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {

// An id outside 0 to 4 highlights no tab. When hiding, the pictures stay as they were.
void Common_footer::Show(bool active, int id, bool isHome) {
    if (active) {
        for (size_t i = 0; i < imgs.size(); ++i) {
            if (!imgs[i]) continue;
            const ImageSprite& s = imgSprite[i];
            imgs[i]->SetSprite(static_cast<int>(i) == id ? s.active
                               : isHome                  ? s.home_normal
                                                         : s.other_normal);
        }
        if (goGradation) goGradation->SetActive(!isHome);
    }
    SetActive(active);
}

// Defined here rather than in the header because its callers are all in this file.
template <class Switch>
void Common_footer::Tab(Switch toScreen) {
    if (isClicked) return;
    AudioManager::PlayButtonSE();
    if (OutgameScreens* screens = OutgameScreens::Current()) toScreen(*screens);
}

void Common_footer::OnClickHome() {
    Tab([](OutgameScreens& s) { s.ShowHome(); });
}

void Common_footer::OnClickCollection() {
    Tab([](OutgameScreens& s) { s.ShowCollection(); });
}

void Common_footer::OnClickGach() {
    Tab([](OutgameScreens& s) { s.ShowGacha(); });
}

void Common_footer::OnClickShop() {
    Tab([](OutgameScreens& s) { s.ShowShop(); });
}

void Common_footer::OnClickExchange() {
    Tab([](OutgameScreens& s) { s.ShowExchange(0); });
}

}  // namespace morvane
