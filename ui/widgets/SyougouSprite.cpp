/*
 * Draws a title badge from sprites: a background, the name over its shadow, two event-number
 * panels and a row of stars. Standard builds the parts, and SetSyougouData fills them in once the
 * base class has the title's record. The background picture comes through a callback, so shownBg_
 * remembers which one is wanted now. Every part is optional and is tested for null before use.
 */
#include "ui/widgets/SyougouSprite.h"

#include <string>
#include <utility>

#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

void SetPanel(const SyougouSprite::EventNumber& panel, bool shown) {
    if (panel.goPanel) panel.goPanel->SetActive(shown);
}

}  // namespace

void SyougouSprite::OnCreate() {
    SetPanel(eventNumber, false);
    SetPanel(eventGPNumber, false);
    if (goStars) goStars->SetActive(false);
}

void SyougouSprite::SetSyougouData() {
    const int bg = BackgroundId(*mstSyogo, achieveCnt);
    // Stored before the request, so a callback that runs at once already passes the comparison
    // below.
    shownBg_ = bg;
    SyougouManager* titles = SyougouManager::Instance();
    if (titles) {
        titles->GetSyougouIcon(
            bg, platform::Guard(RefAs<SyougouSprite>(),
                                [bg](SyougouSprite& self, std::shared_ptr<platform::Sprite> s) {
                                    // bg was captured when the request was made. If the badge goes
                                    // from picture 101 to 102 while 101 is loading, the late 101
                                    // is dropped; a null result leaves the present picture in
                                    // place.
                                    if (!s || self.shownBg_ != bg || !self.imgSyougouBg) return;
                                    self.imgSyougouBg->sprite = std::move(s);
                                    self.imgSyougouBg->SetActive(true);
                                }));
    }
    for (platform::Text* text : {txtSyougou, txtShadowSyougou})
        if (text) text->SetText(mstSyogo->syogoName);

    // A star title always rates its count, with or without colours.
    if (mstSyogo->syogoType == kTypeStars) {
        if (titles) {
            std::array<std::shared_ptr<platform::Sprite>, 5> stars;
            titles->GetStars(achieveCnt, stars);
            for (size_t i = 0; i < stars.size(); ++i)
                if (paradiseStars[i]) paradiseStars[i]->sprite = stars[i];
        }
        if (goStars) goStars->SetActive(true);
    }
    // Without a colour entry the drawing ends here: the texts keep their colours and no number
    // panel is opened.
    if (!scriptableInfo) return;
    if (txtSyougou) txtSyougou->SetColor(scriptableInfo->colText);
    if (txtShadowSyougou) txtShadowSyougou->SetColor(scriptableInfo->colShadow);
    // Taken from the record's own bgId rather than the tiered bg, so the count never changes which
    // panel is used.
    const EventPanel kind = EventPanelOf(mstSyogo->bgId);
    if (kind == EventPanel::None) return;
    const EventNumber& panel = kind == EventPanel::GrandPrix ? eventGPNumber : eventNumber;
    if (!panel.goPanel) return;
    panel.goPanel->SetActive(true);
    // The setter rebuilds the digits at once if the number differs from the one held.
    if (panel.numberEvent) panel.numberEvent->value(mstSyogo->eventNumber);
    if (panel.numberEventShadow) {
        panel.numberEventShadow->value(mstSyogo->eventNumber);
        // A plain field that triggers no rebuild; SpriteNumber::OnFrame passes the colour on to
        // the existing glyphs.
        panel.numberEventShadow->color = scriptableInfo->colText;
    }
}

namespace {

// A number panel at the badge's left end: a round plate, the number over its shadow.
SyougouSprite::EventNumber BuildPanel(platform::SceneObject& badge, const char* name, platform::Vec2 size,
                                      platform::Color plate, int order) {
    SyougouSprite::EventNumber panel;
    const float side = size.y * 1.1f;
    auto* go = badge.AddChild<platform::SceneObject>(name);
    // The panel's centre lies almost on the badge's left edge. For a badge of 4 by 0.5, side is
    // 0.55 and x is -1.9725, so about half the plate sticks out.
    go->SetLocalPosition({-size.x / 2 + side * 0.05f, 0, 0});
    auto* face = go->AddChild<platform::SpriteRenderer>("Plate");
    face->sprite = Theme::Picture(ThemePicture::Slot);
    face->drawMode = platform::SpriteRenderer::DrawMode::Sliced;
    face->size = {side, side};
    face->color = plate;
    // The layers stack from the badge's order: background +0, name canvas +1, plate and stars +2,
    // shadow number +3, number +4. A new part has to fit into this sequence.
    face->sortingOrder = order + 2;
    const auto digits = SyougouBase::EventDigits();
    // The strip's glyphs are 72 pixels high; the number fills most of the plate.
    const float scale = side * 0.62f / 0.72f;
    // At SpriteNumber's default 100 pixels per unit a 72-pixel glyph is 0.72 units high, hence the
    // divisor in scale: a side of 0.55 gives about 0.474 and digits 0.341 high, 62% of the plate.
    auto makeNumber = [&](const char* numberName, platform::Vec3 at, int numberOrder) {
        auto* number = go->AddChild<SpriteNumber>(numberName);
        number->spr_numbers = digits;
        // Narrower than the 48-pixel glyph cells, so neighbouring cells overlap by 12 pixels.
        number->pitch = 36;
        number->sortingOrder = numberOrder;
        number->SetLocalPosition(at);
        number->SetLocalScale({scale, scale, 1});
        return number;
    };
    panel.numberEventShadow = makeNumber("numberEventShadow", {side * 0.03f, -side * 0.03f, 0}, order + 3);
    panel.numberEvent = makeNumber("numberEvent", {0, 0, 0}, order + 4);
    panel.goPanel = go;
    return panel;
}

}  // namespace

// Size and order are captured by value, so the template does not depend on the caller's variables
// when it is run later.
platform::Template SyougouSprite::Standard(platform::Vec2 size, int sortingOrder) {
    return platform::Template([size, sortingOrder](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* badge = parent.AddChild<SyougouSprite>("SyougouSprite");
        badge->imgSyougouBg = badge->AddChild<platform::SpriteRenderer>("imgSyougouBg");
        badge->imgSyougouBg->drawMode = platform::SpriteRenderer::DrawMode::Sliced;
        badge->imgSyougouBg->size = size;
        badge->imgSyougouBg->sortingOrder = sortingOrder;
        // Stays hidden until SetSyougouData's callback delivers a picture, so no empty background
        // shows.
        badge->imgSyougouBg->SetActive(false);

        // The name on a world canvas in picture pixels, scaled down to world units.
        constexpr float kPixels = 100;
        auto* canvas = badge->AddChild<platform::Canvas>("Text");
        canvas->renderMode = platform::Canvas::RenderMode::WorldSpace;
        canvas->sortingOrder = sortingOrder + 1;
        canvas->Rect().sizeDelta = {size.x * kPixels, size.y * kPixels};
        // Cancels the factor in sizeDelta: a badge of 4 by 0.5 has a canvas of 400 by 50 that
        // still covers 4 by 0.5 units. Text sizes and insets are therefore in canvas pixels, here
        // a font size of 23 and an inset of 15.
        canvas->SetLocalScale({1 / kPixels, 1 / kPixels, 1});
        const TextStyle style{static_cast<int>(size.y * kPixels * 0.46f), platform::Color::White(),
                              platform::TextAnchor::MiddleCenter};
        const float inset = size.y * kPixels * 0.3f;
        badge->txtShadowSyougou =
            Kit::Label(*canvas, "txtShadowSyougou", "", Kit::Inset(inset, 0, inset, 0), style);
        badge->txtShadowSyougou->Rect().anchoredPosition = {2, -2};
        // This translucent black remains for titles without a colour entry; otherwise
        // SetSyougouData replaces it with colShadow.
        badge->txtShadowSyougou->SetColor({0, 0, 0, 0.6f});
        badge->txtSyougou = Kit::Label(*canvas, "txtSyougou", "", Kit::Inset(inset, 0, inset, 0), style);

        badge->eventNumber = BuildPanel(*badge, "eventNumber", size, {0.95f, 0.55f, 0.7f, 1}, sortingOrder);
        badge->eventGPNumber =
            BuildPanel(*badge, "eventGPNumber", size, {0.98f, 0.8f, 0.3f, 1}, sortingOrder);

        // The wanted width of one star. With a height of 0.5 it is 0.15, and the scale below
        // becomes 0.15 / 0.48 = 0.3125, taking 48 pixels as 0.48 units.
        const float star = size.y * 0.3f;
        badge->goStars = badge->AddChild<platform::SceneObject>("goStars");
        badge->goStars->SetLocalPosition({0, -size.y / 2 - star * 0.3f, 0});
        for (size_t i = 0; i < badge->paradiseStars.size(); ++i) {
            auto* renderer =
                badge->goStars->AddChild<platform::SpriteRenderer>("paradiseStar" + std::to_string(i));
            // Subtracting 2 centres a row of five on the badge: a star of 0.15 gives x = -0.33,
            // -0.165, 0, 0.165 and 0.33, with gaps of a tenth of a star.
            renderer->SetLocalPosition({(static_cast<float>(i) - 2) * star * 1.1f, 0, 0});
            // The star pictures are 48 pixels wide.
            renderer->SetLocalScale({star / 0.48f, star / 0.48f, 1});
            renderer->sortingOrder = sortingOrder + 2;
            badge->paradiseStars[i] = renderer;
        }
        return badge;
    });
}

}  // namespace morvane
