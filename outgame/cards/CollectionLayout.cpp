// The collection screen: the list of member rows (in one fold-out group) and the archive row.
#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/Collection.h"
#include "outgame/cards/CollectionItem.h"
#include "outgame/cards/CollectionItemGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// The name lines hang from the row's top and the stock strip stands on its bottom, so a smaller
// height pushes the strip up into the names.
constexpr float kRowHeight = 210;
constexpr float kTitleHeight = 96;
// The index of a tier is also its slot in CollectionItem::txtCardStock and its place on the row,
// so the order must match the array that CardStock returns, and there can be no more than five
// entries.
constexpr const char* kTiers[] = {"N", "R", "SR", "UR", "SEC"};

// The whole row is its button.
platform::Button* RowButton(platform::SceneObject& row) {
    // The row's pictures and texts are added as children of this button, so they move and hide
    // together with it.
    auto* button = Kit::Node<platform::Button>(row, "Button", Kit::Fill());
    button->SetSprite(Theme::Picture(ThemePicture::Slot));
    button->type = platform::Image::Type::Sliced;
    return button;
}

// Only wraps the builder: the nodes are made when the template is instantiated, once for each row.
// The row comes back with empty names and zero counts, and CollectionItem::SetData fills it
// afterwards through the pointers stored here.
platform::Template MemberRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = parent.AddChild<CollectionItem>("CollectionItem");
        row->layout.preferredHeight = kRowHeight;
        platform::Button* button = RowButton(*row);
        // Binds the row's own method and not the screen's callback, which SetData supplies later.
        Kit::OnClick(*button, *row, &CollectionItem::OnClick);
        auto* frame = Kit::Panel(*button, "PhotoFrame", Kit::Anchored({0, 0.5f}, {24, 0}, {160, 160}),
                                 ThemePicture::Slot);
        frame->SetColor({0.96f, 0.86f, 0.9f, 1});
        // Takes the frame out of hit testing, so that a touch on the photo area goes to the button
        // that covers the row.
        frame->raycastTarget = false;
        // Uses the same rectangle as the frame; move or resize the two together.
        row->imgMember =
            Kit::Picture(*button, "Photo", nullptr, Kit::Anchored({0, 0.5f}, {24, 0}, {160, 160}));
        row->txtName = Kit::Label(*button, "Name", "", Kit::Anchored({0, 1}, {210, -18}, {560, 60}),
                                  {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->txtRomaji =
            Kit::Label(*button, "Romaji", "", Kit::Anchored({0, 1}, {210, -78}, {560, 40}),
                       {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        auto* stock = Kit::Node(*button, "CardStock", Kit::Anchored({0, 0}, {210, 14}, {780, 70}));
        // A step of 156 leaves a gap of 10 between cells 146 wide. The fifth cell starts at 4 *
        // 156 = 624 and ends at 770, inside the strip's 780; a sixth tier would not fit.
        for (size_t i = 0; i < std::size(kTiers); ++i) {
            auto* cell = Kit::Node<platform::Image>(
                *stock, std::string("Stock") + kTiers[i],
                Kit::Anchored({0, 0}, {static_cast<float>(i) * 156, 0}, {146, 70}));
            cell->SetSprite(Theme::Picture(ThemePicture::Tab));
            cell->type = platform::Image::Type::Sliced;
            cell->raycastTarget = false;
            Kit::Label(*cell, "Tier", kTiers[i], Kit::Anchored({0, 0.5f}, {10, 0}, {62, 50}),
                       {Theme::kFontCaption, Theme::kInkOnDark, platform::TextAnchor::MiddleLeft});
            // The "0" stands until the row's data is set.
            row->txtCardStock[i] =
                Kit::Label(*cell, "Count", "0", Kit::Anchored({1, 0.5f}, {-12, 0}, {70, 50}),
                           {Theme::kFontSmall, Theme::kInkOnDark, platform::TextAnchor::MiddleRight});
        }
        row->goNew = Kit::Badge(*button, "New", "NEW", Kit::Anchored({0, 1}, {8, -8}, {96, 48})).badge;
        // Both marks start hidden, so a new row shows neither until it is told to. The lock badge
        // is the one that ActiveLockIcon switches.
        row->goNew->SetActive(false);
        auto lock = Kit::Badge(*button, "Lock", "ホーム", Kit::Anchored({1, 1}, {-16, -16}, {120, 48}));
        lock.badge->SetColor(Theme::kAccent);
        row->goLock = lock.badge;
        row->goLock->SetActive(false);
        return row;
    });
}

}  // namespace

namespace cards {

// A template that holds another: each group carries the MemberRow template, and
// CollectionItemGroup::SetCollectionItem instantiates it under goMembers once per entry. The group
// itself starts without rows.
platform::Template MemberGroup() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* group = parent.AddChild<CollectionItemGroup>("CollectionItemGroup");
        // Keeps the title and the rows at their preferred heights instead of stretching them over
        // spare space.
        group->childForceExpandHeight = false;
        group->spacing = Theme::kGap / 2;
        group->itemTemplate = MemberRow();
        auto* title = Kit::Node<platform::Button>(*group, "Title", Kit::Fill());
        title->layout.preferredHeight = kTitleHeight;
        title->SetSprite(Theme::Picture(ThemePicture::TitleBand));
        title->type = platform::Image::Type::Sliced;
        Kit::OnClick(*title, *group, &CollectionItemGroup::OnClickTitle);
        // Left without a picture here; SetCollectionItem hides it when it fills the group.
        group->goEmblem = Kit::Node(*title, "Emblem", Kit::Anchored({0, 0.5f}, {20, 0}, {72, 72}));
        Kit::Label(*title, "Label", "メンバー", Kit::Inset(40, 0, 120, 0),
                   {Theme::kFontBody, Theme::kInkOnDark, platform::TextAnchor::MiddleLeft});
        // The glyph points right when not rotated, which is why the turns of 90 and 270 degrees in
        // IsShowMembers make it point up and down.
        group->imgArrow = Kit::Label(*title, "Arrow", "▶", Kit::Anchored({1, 0.5f}, {-60, 0}, {60, 60}),
                                     {Theme::kFontBody, Theme::kInkOnDark});
        // Rotation goes around the pivot, so a centred one lets the arrow turn in place; around an
        // edge it would swing out of its spot at each fold.
        group->imgArrow->Rect().pivot = {0.5f, 0.5f};
        // The rows get a container of their own so that folding can deactivate them all at once
        // while the title next to it stays visible and can be tapped to unfold them again.
        auto* members = Kit::Node<platform::VerticalLayoutGroup>(*group, "Members", Kit::Fill());
        members->childForceExpandHeight = false;
        members->spacing = Theme::kGap / 2;
        group->goMembers = members;
        return group;
    });
}

platform::Template ArchiveRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = parent.AddChild<CollectionArchiveItem>("CollectionArchiveItem");
        row->layout.preferredHeight = 150;
        platform::Button* button = RowButton(*row);
        Kit::OnClick(*button, *row, &CollectionArchiveItem::OnClick);
        Kit::Label(*button, "Name", "アーカイブ", Kit::Anchored({0, 1}, {40, -22}, {600, 60}),
                   {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        Kit::Label(*button, "Note", "卒業メンバーのカード", Kit::Anchored({0, 0}, {40, 18}, {600, 48}),
                   {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        Kit::Label(*button, "Caption", "所持", Kit::Anchored({1, 0.5f}, {-200, 0}, {100, 60}),
                   {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleRight});
        // Kept on the row because it is the one text here that changes; the name, note and caption
        // are fixed.
        row->txtCount = Kit::Label(*button, "Count", "0", Kit::Anchored({1, 0.5f}, {-40, 0}, {150, 60}),
                                   {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleRight});
        return row;
    });
}

}  // namespace cards

Collection* Collection::Build(platform::SceneObject& parent) {
    auto* screen = Kit::Root<Collection>(parent, "Collection");
    Kit::Node<platform::Image>(*screen, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    platform::SceneObject* body = Kit::Slots(*screen).body;
    auto* tabRows = Kit::LabelledButton(*body, "TabRows", "カード一覧",
                                        Kit::Anchored({0.5f, 1}, {-240, -15}, {460, 100}));
    Kit::OnClick(*tabRows, *screen, &Collection::OnRowsTab);
    auto* tabDecks = Kit::LabelledButton(*body, "TabDecks", "デッキ編成",
                                         Kit::Anchored({0.5f, 1}, {240, -15}, {460, 100}));
    Kit::OnClick(*tabDecks, *screen, &Collection::OnDecksTab);
    // Both pages use the same rectangle, since the tabs swap them in place. The inset of 130
    // clears the tab buttons: 15 above them, their height of 100 and 15 below.
    screen->rowsPage = Kit::Node(*body, "Rows", Kit::Inset(0, 0, 0, 130));
    // The deck page is created together with the screen but starts hidden, so the rows page is the
    // one seen first. Instantiation can yield null, hence the check before hiding it.
    screen->cardDeckUI = platform::Instantiate<CardDeckUI>(
        CardDeckUI::Layout(), Kit::Node(*body, "Decks", Kit::Inset(0, 0, 0, 130)));
    if (screen->cardDeckUI) screen->cardDeckUI->SetActive(false);
    auto list =
        Kit::ListWith<platform::VerticalLayoutGroup>(*screen->rowsPage, "List", Kit::Inset(30, 20, 30, 0));
    // The content grows with its rows, which gives the list something to scroll; the rows keep
    // their own heights.
    list.content->verticalFit = platform::SizeFit::PreferredSize;
    list.content->childForceExpandHeight = false;
    list.content->spacing = Theme::kGap;
    screen->goParent = list.content;
    // From here on only templates are stored. The group, the archive row, the card lists and the
    // card information are not created until the screen instantiates them.
    screen->memberGroup = cards::MemberGroup();
    screen->archiveItem = cards::ArchiveRow();
    screen->cardList = cards::MemberCardList();
    screen->cardListAll = cards::RarityCardList();
    screen->cardListArchive = cards::ArchiveCardList();
    screen->cardInformation = cards::CardInformation();
    // The screen is returned inactive, so it has to be activated before it can be seen.
    screen->SetActive(false);
    return screen;
}

}  // namespace morvane
