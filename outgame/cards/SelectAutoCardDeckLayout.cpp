// The automatic deck popup: the list of proposals over the preview of the selected one (a normal and an
// extra form), and the decide and cancel buttons.
#include <algorithm>

#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/SelectAutoCardDeck.h"

namespace morvane {
namespace {

// Entries are 100 tall, so this pitch leaves a gap of 10 between rows.
constexpr float kRowPitch = 110;
// Used for the list's own height and again, plus 20, in the inset of the previews, so a change
// here moves both together.
constexpr float kListHeight = 340;

platform::Template ItemLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<SelectAutoCardDeckItem>(parent, "SelectAutoCardDeckItem", Kit::Top(100));
        auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Fill());
        item->imgBack = Kit::Node<platform::Image>(*button, "imgBack", Kit::Fill());
        item->imgBack->SetSprite(Theme::Picture(ThemePicture::Slot));
        item->imgBack->type = platform::Image::Type::Sliced;
        item->txtSelectTitle =
            Kit::Label(*item, "txtSelectTitle", "", Kit::Inset(30, 0, 30, 0), Theme::Body());
        // These replace the defaults of the class, so a new selected colour set in the header has
        // no effect on entries built here.
        item->colorDefault = platform::Color::White();
        item->colorSelected = {1.0f, 0.72f, 0.82f, 1};
        Kit::OnClick(*button, *item, &SelectAutoCardDeckItem::OnSelectConf);
        return item;
    });
}

// The flag picks the node's name, the rows that DeckRows builds and the kind of deck number, so
// the three cannot disagree.
AutoDeck* Preview(platform::SceneObject& parent, bool normal) {
    auto* panel = Kit::Node<AutoDeck>(parent, normal ? "deckNormal" : "deckSec",
                                      Kit::Inset(0, 180, 0, kListHeight + 20));
    const cards::DeckRowsParts rows = cards::DeckRows(*panel, normal);
    panel->deckNum.txtNow = rows.txtNow;
    panel->deckNum.txtMax = rows.txtMax;
    panel->deckNum.isNormal = normal;
    panel->txtOshiMemberName = rows.txtOshiMemberName;
    panel->nodeCards = rows.nodes;
    panel->totalPctg = rows.total;
    panel->deckItemTemplate = CardDeckItemUI::Layout();
    // Both previews fill the same rectangle, so they start hidden and should be shown one at a
    // time.
    panel->SetActive(false);
    return panel;
}

}  // namespace

void SelectAutoCardDeckItem::Place(int index) {
    Rect() = Kit::Top(100, kRowPitch * static_cast<float>(index));
    if (platform::SceneObject* list = Parent()) {
        platform::RectData& rect = list->Rect();
        // The height only grows: index 3 sits at 330 and needs 440, and placing index 0
        // afterwards, which needs 110, leaves it at 440. Entries can therefore be placed in any
        // order.
        rect.sizeDelta.y = std::max(rect.sizeDelta.y, kRowPitch * static_cast<float>(index + 1));
    }
}

platform::Template SelectAutoCardDeck::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // Dialog sets this through its last argument, so it has to run before anything is added to
        // the body.
        platform::SceneObject* body = nullptr;
        auto* popup = cards::Dialog<SelectAutoCardDeck>(parent, "SelectAutoCardDeck", "おまかせ編成",
                                                        {1040, 1700}, body);
        popup->content = Kit::List(*body, "List", Kit::Top(kListHeight)).content;
        popup->itemTemplate = ItemLayout();
        popup->deckNormal = Preview(*body, true);
        popup->deckSec = Preview(*body, false);
        cards::Action(*body, "Cancel", "キャンセル", Kit::Anchored({0.5f, 0}, {-200, 60}, Theme::kButtonSize),
                      *popup, &SelectAutoCardDeck::OnCancel, Kit::ButtonStyle::Secondary);
        cards::Action(*body, "OK", "決定", Kit::Anchored({0.5f, 0}, {200, 60}, Theme::kButtonSize), *popup,
                      &SelectAutoCardDeck::OnOk);
        return popup;
    });
}

}  // namespace morvane
