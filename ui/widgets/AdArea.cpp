/*
 * Builds the carousel's pages from the player's banner list and defines the template that
 * assembles a carousel's scene nodes. Show either rewinds the existing pages or rebuilds them; a
 * rebuild goes from pages to dots, then to picture loading and the reset to the first page.
 * Turning, dragging and tapping are handled in AdAreaBase, which calls OpenBanner for a tap.
 */
#include "ui/widgets/AdArea.h"

#include "core/GameData.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ModeSelectAdArea.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {

void AdArea::Show(bool active) {
    SetActive(active);
    if (!active) return;
    // An empty banner list leaves adItems empty, so a later Show(true) reads the list again until
    // it yields pages.
    if (!adItems.empty() && isSet) {
        UpdateDispItems();
    } else {
        UpdateItems();
    }
}

void AdArea::UpdateItems() {
    isSet = true;
    DestroyAdItems();
    const userData* user = GameData::Instance()._userData.get();
    if (user && user->mstBannerList) {
        for (const MstBanner& record : *user->mstBannerList) {
            auto* item = platform::Instantiate<AdItemBase>(itemTemplate, this);
            if (!item) continue;
            item->Set(record);
            adItems.push_back(item);
        }
    }
    // The dots are counted from adItems, so the pages must exist by now.
    CreatePageDot();
    StartRoutine(DownloadImage());
    UpdateDispItems();
}

void AdArea::OpenBanner(const AdItemData& banner) {
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->OpenAdBunner(banner);
}

template <class T>
platform::Template AdAreaBase::StandardOf(platform::Vec2 pageSize) {
    // pageSize is captured by value because the template builds its nodes after StandardOf has
    // returned.
    return platform::Template([pageSize](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* area = Kit::Node<T>(parent, "AdArea", Kit::Centered(0, 0, pageSize.x, pageSize.y + 60));
        area->AD_WIDTH = pageSize.x;
        area->touchInput = Kit::Node<TouchInput>(*area, "Touch", Kit::Fill());
        area->itemTemplate =
            platform::Template([pageSize](platform::SceneObject& p) -> platform::SceneObject* {
                auto* item = Kit::Node<AdItem>(p, "AdItem", Kit::Anchored({0, 1}, {0, 0}, pageSize));
                item->Rect().pivot = {0, 1};
                // Frame and picture ignore raycasts so that touches reach the touch area, which
                // reports the swipes and taps.
                Kit::Panel(*item, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
                item->content = Kit::Node<platform::RawImage>(*item, "content", Kit::Inset(6, 6, 6, 6));
                item->content->raycastTarget = false;
                return item;
            });
        // The dots in a centred row, first page left.
        auto* dots = Kit::Node<platform::HorizontalLayoutGroup>(*area, "grid_dot", Kit::Bottom(28, 12));
        dots->spacing = 14;
        dots->childAlignment = platform::TextAnchor::MiddleCenter;
        dots->childControlWidth = dots->childControlHeight = false;
        dots->childForceExpandWidth = dots->childForceExpandHeight = false;
        area->grid_dot = dots;
        area->dotTemplate = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            auto* dot = Kit::Picture(p, "Dot", Theme::Picture(ThemePicture::Badge),
                                     Kit::Centered(0, 0, 28, 28), false);
            dot->type = platform::Image::Type::Sliced;
            return dot;
        });
        return area;
    });
}
// StandardOf is defined in this source file, so a class it serves needs an explicit instantiation
// here, or its callers fail to link.
template platform::Template AdAreaBase::StandardOf<AdArea>(platform::Vec2 pageSize);
template platform::Template AdAreaBase::StandardOf<ModeSelectAdArea>(platform::Vec2 pageSize);

}  // namespace morvane
