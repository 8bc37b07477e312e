// The three card lists of the collection, their grid cell and the sort panel.
#include "outgame/cards/CardItem.h"
#include "outgame/cards/CardList.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/CardListArchive.h"
#include "outgame/cards/CardListSort.h"
#include "outgame/cards/CardsLayout.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_MemberInfo.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// Shared by the cell template and the grid, so cells and their slots keep the same size. Changing
// the width or kColumns also changes the column spacing worked out in ListPopup.
constexpr platform::Vec2 kCellSize{172, 246};
constexpr int kColumns = 5;
constexpr float kToolbarHeight = 100;
constexpr float kProfileHeight = 340;

platform::Button* SmallButton(platform::SceneObject& parent, const std::string& name,
                              const std::string& label, platform::RectData rect) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, Kit::ButtonStyle::Secondary);
    // Finds the text by the child name "Label"; if no text has that name, the button keeps its
    // default font size.
    if (auto* text = dynamic_cast<platform::Text*>(button->Find("Label"))) text->fontSize = Theme::kFontSmall;
    return button;
}

// The popup over the screen: blocker, titled panel, the toolbar (counter, owned-only switch, sort and
// narrowing buttons), the grid, the empty-list note, the dimming of the panels and the close button.
template <class T>
T* ListPopup(platform::SceneObject& parent, const std::string& name, const std::string& title,
             bool withMember) {
    // T must derive from CardListBase, whose fields and handlers are wired here. The narrowing
    // panel is left to each caller, because the lists use different ones.
    T* list = Kit::Root<T>(parent, name);
    // Added before the panel so that it lies beneath it and only stops touches meant for the
    // screen behind.
    Kit::Blocker(*list);
    platform::SceneObject* body = Kit::TitledPanel(*list, "Panel", Kit::Inset(30, 40, 30, 40), title).body;
    // Height already used above the toolbar: 0 without a member profile, otherwise kProfileHeight
    // (340) plus one gap. The toolbar and the grid both start from it.
    float top = 0;
    if (withMember) {
        auto* profile = Kit::Panel(*body, "MemberInfo", Kit::Top(kProfileHeight), ThemePicture::Slot);
        // Starts hidden; MemberCardList hands this node to cardListMemberInfo.
        profile->SetActive(false);
        top = kProfileHeight + Theme::kGap;
    }
    auto* toolbar = Kit::Node(*body, "Toolbar", Kit::Top(kToolbarHeight, top));
    const TextStyle counter{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
    Kit::Label(*toolbar, "HaveLabel", "所持", Kit::Anchored({0, 0.5f}, {0, 0}, {80, 60}), counter);
    // Both counter texts start empty and are written by CardCount::SetCount, which Open and
    // SelectCard call.
    list->cardCount.have = Kit::Label(*toolbar, "Have", "", Kit::Anchored({0, 0.5f}, {80, 0}, {80, 60}),
                                      {Theme::kFontBody, Theme::kAccent, platform::TextAnchor::MiddleRight});
    Kit::Label(*toolbar, "Slash", "/", Kit::Anchored({0, 0.5f}, {164, 0}, {30, 60}), counter);
    list->cardCount.total =
        Kit::Label(*toolbar, "Total", "", Kit::Anchored({0, 0.5f}, {190, 0}, {80, 60}), counter);
    // Made with an empty label because that text is also the record of the current order: Open
    // writes the first order into it, and SortLabel reads it back for the sort and narrowing
    // panels.
    platform::Button* sort =
        SmallButton(*toolbar, "Sort", "", Kit::Anchored({1, 0.5f}, {-230, 0}, {210, 84}));
    list->txtSortCategory = dynamic_cast<platform::Text*>(sort->Find("Label"));
    Kit::OnClick(*sort, *list, &CardListBase::OnShowSort);
    platform::Button* narrow =
        SmallButton(*toolbar, "NarrowDown", "絞り込み", Kit::Anchored({1, 0.5f}, {0, 0}, {210, 84}));
    Kit::OnClick(*narrow, *list, &CardListBase::OnNarrowDown);

    // The grid starts below the toolbar and ends above the close button. Without a profile that is
    // 100 plus one gap from the top; with one it is 340 plus 100 plus two gaps.
    const float gridTop = top + kToolbarHeight + Theme::kGap;
    const float gridBottom = Theme::kButtonSize.y + Theme::kGap;
    auto grid = Kit::ListWith<UICustomGridLayoutGroup>(*body, "Grid", Kit::Inset(0, gridBottom, 0, gridTop));
    grid.content->cellTemplate = cards::CardCell();
    grid.content->cellSize(kCellSize);
    // Spreads the width left over between the columns: five cells of 172 take 860 of 940, and the
    // remaining 80 over four gaps gives 20 each. A cell width or column count that exceeds 940 in
    // total would make the spacing negative.
    grid.content->cellSpacing({(940 - kCellSize.x * kColumns) / (kColumns - 1), 16});
    grid.content->lineCount(kColumns);
    list->grid = grid.content;
    list->scroll = grid.scroll;
    // Fills the same area as the grid, so it reads as the grid's content when the list is empty.
    // Displayed switches it on and off.
    list->nothing = Kit::Label(*body, "Nothing", "カードがありません", Kit::Inset(0, gridBottom, 0, gridTop),
                               {Theme::kFontBody, Theme::kInkMuted});
    list->nothing->SetActive(false);

    platform::Button* close = Kit::LabelledButton(
        *body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize),
        Kit::ButtonStyle::Secondary);
    // OnClose is virtual, so this base pointer still reaches each list's own closing.
    Kit::OnClick(*close, *list, &CardListBase::OnClose);
    // Over everything above; the sort and narrowing panels are added after it.
    list->dark = Kit::Blocker(*list);
    list->dark->SetActive(false);
    list->sortPanel = cards::SortPanel();
    list->cardInformation = cards::CardInformation();
    return list;
}

}  // namespace

namespace cards {

platform::Template MemberCardList() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* list = ListPopup<CardList>(parent, "CardList", "メンバーのカード", true);
        // These paths depend on the names "Panel", "MemberInfo" and "Toolbar" given in ListPopup;
        // a rename there must be repeated here, as the toolbar is dereferenced straight away.
        list->cardListMemberInfo.node = list->Find("Panel/Body/MemberInfo");
        list->cardListMemberInfo.profileTemplate = Common_MemberInfo::Standard();
        auto* toolbar = list->Find("Panel/Body/Toolbar");
        auto* filter =
            Kit::Node<platform::Toggle>(*toolbar, "Filter", Kit::Anchored({0, 0.5f}, {290, 0}, {180, 84}));
        filter->SetSprite(Theme::Picture(ThemePicture::Tab));
        filter->type = platform::Image::Type::Sliced;
        // The active picture covers the plain tab and becomes the toggle's graphic, so it marks
        // the on state. The label is added after it to stay readable on top.
        auto* on = Kit::Picture(*filter, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
        on->type = platform::Image::Type::Sliced;
        filter->graphic = on->RefAs<platform::Graphic>();
        Kit::Label(*filter, "Label", "所持のみ", Kit::Fill(), Theme::OnDark());
        list->tglFilter = filter;
        list->narrowDownPanel = NarrowDownRarity();
        return list;
    });
}

platform::Template RarityCardList() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* list = ListPopup<CardListAll>(parent, "CardListAll", "カード選択", false);
        // Both panels are supplied because the choice between them depends on the normal flag,
        // which only arrives with ShowCardListAll.
        list->narrowDownPanel = NarrowDown();
        list->narrowDownMemberPanel = NarrowDownMember();
        return list;
    });
}

platform::Template ArchiveCardList() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* list = ListPopup<CardListArchive>(parent, "CardListArchive", "アーカイブ", false);
        // Uses the same template as the rarity list; the archive flag passed by
        // OpenTierAndMemberNarrowDown turns it into the graduates' form.
        list->narrowDownPanel = NarrowDown();
        return list;
    });
}

platform::Template CardCell() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = parent.AddChild<CardItem>("CardItem");
        item->Rect().sizeDelta = kCellSize;
        // The plate under either face: a card not owned shows its season on it.
        auto* frame = Kit::Panel(*item, "Frame", Kit::Fill(), ThemePicture::Slot);
        frame->SetColor({0.93f, 0.9f, 0.92f, 1});
        // The frame and the text band let raycasts through, so they don't catch taps meant for the
        // cell.
        frame->raycastTarget = false;
        item->noHaveCardData.imgBack = Kit::Picture(*item, "SeasonPlate", nullptr, Kit::Fill(), false);
        // Hidden, with no picture and an empty season text, so a new cell shows no season before
        // it is bound.
        item->noHaveCardData.imgBack->SetActive(false);
        item->noHaveCardData.txt =
            Kit::Label(*item, "Season", "", Kit::Fill(), {Theme::kFontSmall, Theme::kInk});
        // Child order is drawing order here: the card covers the season plate, the text band
        // covers the card, and the two badges come last so that nothing hides them.
        item->cardData.node = Kit::Node(*item, "Card", Kit::Fill());
        item->cardData.cardTemplate = Common_Card::Standard(Common_Card::card_small);
        auto* band = Kit::Node<platform::Image>(*item, "TextBand", Kit::Bottom(76, 6));
        band->SetColor({0, 0, 0, 0.55f});
        band->raycastTarget = false;
        // The text is a child of the band, so hiding nodeText hides both.
        item->cardData.nodeText = band;
        item->cardData.txt =
            Kit::MarkupLabel(*band, "Text", "", Kit::Fill(), {Theme::kFontCaption, Theme::kInkOnDark});
        item->cardData.imgSet =
            Kit::Badge(*item, "Set", "SET", Kit::Anchored({0, 1}, {4, -4}, {80, 44})).badge;
        auto lock = Kit::Badge(*item, "Lock", "ホーム", Kit::Anchored({1, 1}, {-4, -4}, {96, 44}));
        lock.badge->SetColor(Theme::kAccent);
        item->cardData.imgLock = lock.badge;
        item->colorSeseason = {{1, {0.85f, 0.35f, 0.5f, 1}},
                               {2, {0.25f, 0.55f, 0.85f, 1}},
                               {3, {0.3f, 0.65f, 0.35f, 1}},
                               {4, {0.8f, 0.55f, 0.15f, 1}}};
        return item;
    });
}

platform::Template SortPanel() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* sort = Kit::Root<CardListSort>(parent, "CardListSort");
        // The dimming behind this panel comes from the list's own dark object, which OnShowSort
        // turns on, so this blocker is made with 0 instead of the default.
        Kit::Blocker(*sort, 0);
        platform::SceneObject* body =
            Kit::TitledPanel(*sort, "Panel", Kit::Centered(0, 0, {760, 1040}), "並び替え").body;
        // The bottom inset of 150 keeps the entries clear of the close button.
        auto* node = Kit::Node<platform::VerticalLayoutGroup>(*body, "Node", Kit::Inset(0, 150, 0, 0));
        // Lets each entry keep its preferred height of 120 instead of being stretched to fill the
        // column, whether or not the rarity entry is left out.
        node->childForceExpandHeight = false;
        node->spacing = Theme::kGap;
        sort->node = node;
        // ShowSort makes one of these under node for each order offered.
        sort->itemTemplate = platform::Template([](platform::SceneObject& into) -> platform::SceneObject* {
            auto* item = into.AddChild<CardListSortItem>("CardListSortItem");
            item->layout.preferredHeight = 120;
            auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Fill());
            button->SetSprite(Theme::Picture(ThemePicture::Slot));
            button->type = platform::Image::Type::Sliced;
            Kit::OnClick(*button, *item, &CardListSortItem::OnSort);
            // The button doubles as the background, so SetItemData tints the button itself.
            item->imgBack = button;
            item->txtLabel = Kit::Label(*button, "Label", "", Kit::Fill(), {Theme::kFontButton, Theme::kInk});
            // Both colours must be set before SetItemData, which picks one at once.
            item->defaultColor = {0.92f, 0.9f, 0.92f, 1};
            item->selectColor = Theme::kAccent;
            return item;
        });
        platform::Button* close =
            Kit::LabelledButton(*body, "Close", "閉じる",
                                Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize),
                                Kit::ButtonStyle::Secondary);
        // Goes through OnClose rather than Close, so the list still gets an answer and can lift
        // its dimming.
        Kit::OnClick(*close, *sort, &CardListSort::OnClose);
        return sort;
    });
}

}  // namespace cards
}  // namespace morvane
