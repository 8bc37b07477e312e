/*
 * Builds a title badge from interface images and fills it for the bound title. Standard() makes
 * the whole tree once, with plate, name, panels and stars all hidden, and SetSyougouData() then
 * shows the parts the title calls for. The background arrives through a callback, which brings up
 * the plate and the name together; shownBg_ ties that answer to the latest request. Colours, stars
 * and number panels depend on the title's colour entry, and with downloads off the plate and name
 * appear without waiting.
 */
#include "ui/widgets/SyougouUI.h"

#include <utility>

#include "core/GameData.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// Puts the same number on both copies but colours only the shadow. Refresh comes last so the
// shadow's digits are rebuilt with the new colour.
void ShowPanel(const SyougouUI::EventNumber& panel, int number, const platform::Color& shadow) {
    if (!panel.goPanel) return;
    panel.goPanel->SetActive(true);
    if (panel.numberEvent) panel.numberEvent->value(number);
    if (panel.numberEventShadow) {
        panel.numberEventShadow->value(number);
        panel.numberEventShadow->color = shadow;
        panel.numberEventShadow->Refresh();
    }
}

void HidePanel(const SyougouUI::EventNumber& panel) {
    if (panel.goPanel) panel.goPanel->SetActive(false);
}

// Over a star row the name stands a little higher, clear of the stars.
void LiftName(SyougouUI& badge, bool stars) {
    if (!badge.goSyougouText) return;
    // On a badge 90 high the name rises by 10.8 units. The rect is written directly, so
    // MarkRectChanged has to follow for the layout to notice.
    badge.goSyougouText->Rect().anchoredPosition.y = stars ? badge.Rect().sizeDelta.y * 0.12f : 0;
    badge.goSyougouText->MarkRectChanged();
}

}  // namespace

// A badge can be bound again to another title, so panels, stars and the lifted name are reset
// before anything is shown for the new one.
void SyougouUI::SetSyougouData() {
    HidePanel(eventNumber);
    HidePanel(eventGPNumber);
    if (goStars) goStars->SetActive(false);
    LiftName(*this, false);

    // For a tiered title the count picks the picture: background 100 with a count of 7 gives 102.
    const int bg = BackgroundId(*mstSyogo, achieveCnt);
    // Stored before the request, so an answer that comes within the call already passes the check
    // in the callback.
    shownBg_ = bg;
    if (SyougouManager* titles = SyougouManager::Instance()) {
        titles->GetSyougouIcon(
            bg,
            platform::Guard(RefAs<SyougouUI>(), [bg](SyougouUI& self, std::shared_ptr<platform::Sprite> s) {
                // An empty answer changes nothing, and one for an earlier background is dropped,
                // so a slow picture can't cover a newer title.
                if (!s || self.shownBg_ != bg) return;
                if (self.imgSyougouBg) {
                    self.imgSyougouBg->SetSprite(std::move(s));
                    self.imgSyougouBg->SetActive(true);
                }
                if (self.goSyougouText) self.goSyougouText->SetActive(true);
            }));
    }
    if (txtSyougou) txtSyougou->SetText(mstSyogo->syogoName);

    if (scriptableInfo) {
        if (txtSyougou) {
            txtSyougou->SetColor(scriptableInfo->colText);
            txtSyougou->shadowColor = scriptableInfo->colShadow;
        }
        // The star type is tested first: a star title with background 40011 shows its stars and no
        // number panel.
        if (mstSyogo->syogoType == kTypeStars) {
            if (SyougouManager* titles = SyougouManager::Instance()) {
                std::array<std::shared_ptr<platform::Sprite>, 5> stars;
                titles->GetStars(achieveCnt, stars);
                for (size_t i = 0; i < stars.size(); ++i)
                    if (paradiseStars[i]) paradiseStars[i]->SetSprite(stars[i]);
            }
            if (goStars) goStars->SetActive(true);
            LiftName(*this, true);
        } else {
            // Uses the title's own background id, not the one raised by the count. Background
            // 40012 with number 7 opens the grand-prix panel showing 7.
            const EventPanel kind = EventPanelOf(mstSyogo->bgId);
            if (kind != EventPanel::None)
                ShowPanel(kind == EventPanel::GrandPrix ? eventGPNumber : eventNumber, mstSyogo->eventNumber,
                          scriptableInfo->colText);
        }
    }

    // No picture need arrive in this mode, so the template's band serves as the plate and the name
    // is shown here instead of in the callback.
    if (!GameData::Instance().enableDownloadBundle) {
        if (imgSyougouBg) imgSyougouBg->SetActive(true);
        if (goSyougouText) goSyougouText->SetActive(true);
    }
}

namespace {

// A number panel at the badge's left end: a round plate, the number over its shadow.
SyougouUI::EventNumber BuildPanel(platform::SceneObject& badge, const char* name, float height,
                                  platform::Color plate, const char* caption) {
    SyougouUI::EventNumber panel;
    const auto& digits = SyougouBase::EventDigits();
    // On a badge of 360 by 90 the plate is 99 across, so it stands out 4.5 units above and below,
    // and its centre lies at -180 + 4.95 = -175.05.
    const float side = height * 1.1f;
    const float width = badge.Rect().sizeDelta.x;
    // Centred near the left edge, so a long name beside it stays readable.
    auto* go =
        Kit::Panel(badge, name, Kit::Centered(-width / 2 + side * 0.05f, 0, side, side), ThemePicture::Slot);
    go->SetColor(plate);
    go->raycastTarget = false;
    panel.goPanel = go;
    if (caption) {
        Kit::Label(*go, "Caption", caption, Kit::Anchored({0.5f, 1}, {0, -side * 0.08f}, {side, side * 0.3f}),
                   {static_cast<int>(side * 0.24f), Theme::kInk, platform::TextAnchor::MiddleCenter})
            ->Rect()
            .pivot = {0.5f, 1};
    }
    auto makeNumber = [&](const char* numberName, platform::Vec2 offset) {
        auto* number = Kit::Node<ImageNumber>(*go, numberName, Kit::Centered(offset.x, offset.y, side, side));
        number->spr_numbers = digits;
        number->pitch = 36;
        number->raycastTarget = false;
        // The strip's glyphs are 72 high; the number fills most of the plate.
        const float scale = side * 0.62f / 72;
        // With a side of 99 the scale is 61.38 / 72, about 0.85.
        number->SetLocalScale({scale, scale, 1});
        number->Refresh();
        return number;
    };
    // Under a caption the number moves down by 0.14 of the side, 13.86 units at 99, to leave the
    // caption room.
    const float drop = caption ? -side * 0.14f : 0;
    // The shadow is made before the number, so the number is drawn on top of it.
    panel.numberEventShadow = makeNumber("numberEventShadow", {3, drop - 3});
    panel.numberEvent = makeNumber("numberEvent", {0, drop});
    go->SetActive(false);
    return panel;
}

}  // namespace

platform::Template SyougouUI::Standard(platform::Vec2 size) {
    // The size is captured by value because the builder runs later, at each instantiation, when
    // the argument is gone.
    return platform::Template([size](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* badge = Kit::Node<SyougouUI>(parent, "SyougouUI", Kit::Centered(0, 0, size));
        badge->imgSyougouBg =
            Kit::Picture(*badge, "imgSyougouBg", Theme::Picture(ThemePicture::TitleBand), Kit::Fill(), false);
        badge->imgSyougouBg->type = platform::Image::Type::Sliced;
        badge->imgSyougouBg->SetActive(false);
        badge->goSyougouText = Kit::Node(*badge, "goSyougouText", Kit::Fill());
        badge->txtSyougou = Kit::Label(
            *badge->goSyougouText, "txtSyougou", "", Kit::Inset(size.y * 0.3f, 0, size.y * 0.3f, 0),
            {static_cast<int>(size.y * 0.46f), platform::Color::White(), platform::TextAnchor::MiddleCenter});
        badge->txtSyougou->hasShadow = true;
        badge->txtSyougou->shadowDistance = {2, -2};
        badge->goSyougouText->SetActive(false);

        badge->eventNumber = BuildPanel(*badge, "eventNumber", size.y, {0.95f, 0.55f, 0.7f, 1}, nullptr);
        badge->eventGPNumber = BuildPanel(*badge, "eventGPNumber", size.y, {0.98f, 0.8f, 0.3f, 1}, "GP");

        // The stars hang from the badge's lower edge, below the name.
        const float star = size.y * 0.3f;
        badge->goStars =
            Kit::Node(*badge, "goStars", Kit::Anchored({0.5f, 0}, {0, -star * 0.3f}, {star * 5.5f, star}));
        // At a height of 90 a star is 27 wide and the centres lie 29.7 apart, from -59.4 to 59.4,
        // which fits the row's width of 148.5.
        for (size_t i = 0; i < badge->paradiseStars.size(); ++i) {
            badge->paradiseStars[i] =
                Kit::Picture(*badge->goStars, "paradiseStar" + std::to_string(i), nullptr,
                             Kit::Centered((static_cast<float>(i) - 2) * star * 1.1f, 0, star, star));
        }
        badge->goStars->SetActive(false);
        return badge;
    });
}

}  // namespace morvane
