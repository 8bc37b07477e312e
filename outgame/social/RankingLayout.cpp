// The rankings popup and its five views with their rows. Rects placed with an anchor of (0, 1) are
// placed by their upper left corner.
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/Ranking.h"
#include "outgame/social/RankingList.h"
#include "outgame/social/RankingMember.h"
#include "outgame/social/RankingOshimen.h"
#include "outgame/social/SocialLayout.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

using social::TopLeft;

// The two styles differ in size as well as side: the left one is for small secondary text, the
// right one for points lined up along the row's right edge.
constexpr TextStyle kLeft{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
constexpr TextStyle kRight{Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleRight};
// Where the views' lists end, above the return and close buttons.
constexpr float kBottom = social::kAboveButtons;

std::shared_ptr<platform::Sprite> Packaged(const std::string& name) {
    return LocalContent::LoadSprite("defalut/" + name);
}

// Listed in rank order, so the picture for first place has index 0.
std::vector<std::shared_ptr<platform::Sprite>> RankPictures() {
    return {Packaged("rank_icon_1"), Packaged("rank_icon_2"), Packaged("rank_icon_3")};
}

// The rank column of a row: the picture and the number in the same place.
template <class Row>
void RankColumn(Row& row) {
    // Both are centred 68 from the row's left edge: the picture starts at 20 and is 96 wide, the
    // label starts at 10 and is 116 wide. A row type only needs members called imgRank and txtRank
    // to use this.
    row.imgRank = Kit::Picture(row, "imgRank", nullptr, Kit::Anchored({0, 0.5f}, {20, 0}, {96, 96}));
    row.txtRank =
        Kit::Label(row, "txtRank", "", Kit::Anchored({0, 0.5f}, {10, 0}, {116, 80}), Theme::Number());
}

// The frame runs from 140 to 260, between the rank column, which ends at 126, and the texts, which
// start at 280. What is returned is the inner picture, not the frame, as that is what a row fills
// with a face.
platform::Image* Face(platform::SceneObject& row) {
    auto* frame =
        Kit::Panel(row, "FaceFrame", Kit::Anchored({0, 0.5f}, {140, 0}, {120, 120}), ThemePicture::Slot);
    // Without this the frame would catch taps meant for a button that fills the row.
    frame->raycastTarget = false;
    frame->SetColor({0.96f, 0.86f, 0.9f, 1});
    return Kit::Picture(*frame, "imgFace", nullptr, Kit::Inset(6, 6, 6, 6));
}

// Two tabs at the top of a view and a list under each, from `top` down to the bottom row.
template <class View>
void Pages(View& view, const char* first, const char* second, float top) {
    const char* labels[] = {first, second};
    for (int p = 0; p < 2; ++p) {
        // The tabs are 420 wide with centres at -220 and 220, so they cover -430 to -10 and 10 to
        // 430, with a gap of 20 between them.
        view.toggles[p] =
            entry::Switch(view, p == 0 ? "Toggle0" : "Toggle1", labels[p],
                          Kit::Anchored({0.5f, 1}, {p == 0 ? -220.0f : 220.0f, -top}, {420, 90}));
        // The page starts 110 below the tabs' upper edge: 90 for the tabs and 20 of space. With a
        // top of 90 the tabs end at 180 and the list begins at 200.
        auto* page = Kit::Node(view, p == 0 ? "Page0" : "Page1", Kit::Inset(0, kBottom, 0, top + 110));
        auto list = Kit::List(*page, "List", Kit::Fill());
        // The page node is what gets switched on and off, while the scroll rect is where rows are
        // added. Both use the same index as the tab, so the three arrays must be filled in step.
        view.pageNode[p] = page;
        view.scroll[p] = list.scroll;
    }
}

platform::Template EventEntry() {
    // The lambda runs once for each entry made, so nothing it creates is shared between rows.
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<RankingEventItem>(parent, "RankingEventItem", Kit::Centered(0, 0, {900, 280}));
        item->btnSelect = Kit::Node<platform::Button>(*item, "btnSelect", Kit::Fill());
        item->btnSelect->SetSprite(Theme::Picture(ThemePicture::Slot));
        item->btnSelect->type = platform::Image::Type::Sliced;
        // The click goes to the item, not to the view, because the item knows its ranking type and
        // holds the callback.
        Kit::OnClick(*item->btnSelect, *item, &RankingEventItem::OnSelect);
        // The inset of 90 at the bottom leaves a strip for the period, whose label takes up 10 to
        // 80 from the lower edge. The picture ignores taps so that they reach the button under it.
        item->imgBanner = Kit::Node<platform::RawImage>(*item, "imgBanner", Kit::Inset(16, 90, 16, 16));
        item->imgBanner->raycastTarget = false;
        // Starts hidden, since there is no texture yet; SetTexture turns it on.
        item->imgBanner->SetActive(false);
        item->txtEventName = Kit::Label(*item, "txtEventName", "", Kit::Inset(30, 90, 30, 16), Theme::Body());
        item->txtOpenDt = Kit::Label(*item, "txtOpenDt", "", Kit::Bottom(70, 10), Theme::Small());
        item->goTallying =
            Kit::Badge(*item, "goTallying", "集計中", Kit::Anchored({1, 1}, {-12, -12}, {150, 56})).badge;
        return item;
    });
}

platform::Template EventView() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<RankingEvent>(parent, "RankingEvent");
        // This view has no title line, so its tabs start at the very top.
        Pages(*view, "開催中", "過去", 0);
        view->itemTemplate = EventEntry();
        // Fills the whole view, lists included, which is why Show has to hide it as soon as there
        // is an entry.
        view->goComment = Kit::Label(*view, "goComment", "開催中のランキングはありません", Kit::Fill(),
                                     {Theme::kFontBody, Theme::kInkMuted});
        return view;
    });
}

platform::Template PlayerRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<RankingItem>(parent, "RankingItem",
                                           Kit::Centered(0, 0, {900, RankingList::kRowHeight}));
        Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
        // The player's own row is lit.
        auto* own = Kit::Panel(*row, "goOwn", Kit::Fill(), ThemePicture::Slot);
        own->SetColor({1.0f, 0.93f, 0.6f, 1});
        own->raycastTarget = false;
        row->goOwn = own;
        RankColumn(*row);
        row->imgFace = Face(*row);
        row->txtUserName = Kit::Label(*row, "txtUserName", "", TopLeft(280, 16, 380, 56),
                                      {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->txtMemberName = Kit::Label(*row, "txtMemberName", "", TopLeft(280, 76, 380, 44), kLeft);
        // Only a place for the title badge. The badge itself comes from the template on the next
        // line, which is given the same 300 by 56 size so that it fits.
        row->goSyougou = Kit::Node(*row, "goSyougou", TopLeft(280, 128, 300, 56));
        row->syougouTemplate = SyougouUI::Standard({300, 56});
        row->txtPtTitle = Kit::Label(*row, "txtPtTitle", "", TopLeft(600, 30, 280, 44), Theme::Caption());
        row->imgPt = Kit::Picture(*row, "imgPt", nullptr, TopLeft(600, 100, 56, 56));
        // The points run from 660 to 880, just right of their icon, which ends at 656, and leave a
        // margin of 20 in a row 900 wide.
        row->txtPt = Kit::Label(*row, "txtPt", "", TopLeft(660, 90, 220, 70), kRight);
        return row;
    });
}

// Serves both the normal and the special player ranking. The popup makes a separate view for each
// from this one template, so their rows and titles do not mix.
platform::Template PlayerView() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<RankingList>(parent, "RankingList");
        view->txtEventName = Kit::Label(*view, "txtEventName", "", Kit::Top(70), Theme::Body());
        // The title takes the top 70, so the tabs start at 90.
        Pages(*view, "TOP100", "あなたの周辺", 90);
        view->itemTemplate = PlayerRow();
        view->spr_rank_icon = RankPictures();
        view->spPts = {Packaged("ranking_pt_1"), Packaged("ranking_pt_5")};
        view->btnReturn = entry::Action(*view, "btnReturn", "戻る", entry::BottomButton(-200), *view,
                                        &RankingList::OnClickReturn, Kit::ButtonStyle::Secondary);
        return view;
    });
}

platform::Template MemberRankingRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row =
            Kit::Node<RankingOshimenItem>(parent, "RankingOshimenItem", Kit::Centered(0, 0, {900, 170}));
        // The button is also the row's background, and so the whole row can be tapped to choose
        // the member.
        auto* select = Kit::Node<platform::Button>(*row, "btnSelect", Kit::Fill());
        select->SetSprite(Theme::Picture(ThemePicture::Slot));
        select->type = platform::Image::Type::Sliced;
        Kit::OnClick(*select, *row, &RankingOshimenItem::OnSelect);
        RankColumn(*row);
        row->imgFace = Face(*row);
        row->txtMemberName = Kit::Label(*row, "txtMemberName", "", TopLeft(280, 20, 380, 60),
                                        {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->imgEvent = Kit::Picture(*row, "imgEvent", nullptr, TopLeft(280, 92, 160, 64));
        // The badge starts at 460, 20 to the right of the event picture, which ends at 440. It
        // sits 100 to 150 down, inside the row's 170.
        row->imgQualify =
            Kit::Badge(*row, "imgQualify", "予選通過", Kit::Anchored({0, 1}, {460, -100}, {160, 50})).badge;
        row->txtPt = Kit::Label(*row, "txtPt", "", Kit::Anchored({1, 0.5f}, {-24, 0}, {240, 70}), kRight);
        return row;
    });
}

platform::Template MemberRankingView() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<RankingOshimen>(parent, "RankingOshimen");
        view->txtEventName = Kit::Label(*view, "txtEventName", "", Kit::Top(70), Theme::Body());
        auto list = Kit::List(*view, "List", Kit::Inset(0, kBottom, 0, 90));
        // Rows go into the scrolled content, not into the list's outer node, or they would not
        // move with it.
        view->goParent = list.content;
        view->itemTemplate = MemberRankingRow();
        view->spr_rank_icon = RankPictures();
        // The offset of -200 puts this left of the middle, beside the popup's own close button at
        // 200. The list ends at kBottom to keep clear of both.
        entry::Action(*view, "btnReturn", "戻る", entry::BottomButton(-200), *view,
                      &RankingOshimen::OnClickReturn, Kit::ButtonStyle::Secondary);
        return view;
    });
}

// Unlike the member ranking's row this one has a plain frame and no button, as there is nothing to
// open from it.
platform::Template MemberOnlyRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row =
            Kit::Node<RankingMemberItem>(parent, "RankingMemberItem", Kit::Centered(0, 0, {900, 170}));
        Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
        RankColumn(*row);
        row->imgFace = Face(*row);
        row->txtMemberName = Kit::Label(*row, "txtMemberName", "", TopLeft(280, 20, 380, 60),
                                        {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->imgEvent = Kit::Picture(*row, "imgEvent", nullptr, TopLeft(280, 92, 160, 64));
        // The heading hangs from the top edge and the points from the bottom one. In a row 170
        // high they cover 20 to 68 and 80 to 150, so they do not meet.
        row->imgPtTitle =
            Kit::Picture(*row, "imgPtTitle", nullptr, Kit::Anchored({1, 1}, {-24, -20}, {240, 48}));
        row->txtPt = Kit::Label(*row, "txtPt", "", Kit::Anchored({1, 0}, {-24, 20}, {240, 70}), kRight);
        return row;
    });
}

platform::Template MemberDetails() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Dialog hands back two objects: the popup, which owns OnClose, and through body the area
        // where the contents are placed.
        auto* popup = entry::Dialog<RankingMemberDetails>(parent, "RankingMemberDetails",
                                                          "ランキングについて", {900, 800}, body);
        Kit::Label(
            *body, "Text",
            "メンバーの獲得ポイントで順位を競うランキングです。\n期間中の対局でポイントが加算されます。",
            Kit::Inset(0, kBottom, 0, 0), Theme::Small());
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *popup,
                      &RankingMemberDetails::OnClose, Kit::ButtonStyle::Secondary);
        return popup;
    });
}

// Used for both kinds of member-only ranking; the flag given to Show tells the view which one it
// is.
platform::Template MemberOnlyView() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<RankingMember>(parent, "RankingMember");
        view->txtEventName = Kit::Label(*view, "txtEventName", "", Kit::Top(70), Theme::Body());
        auto list = Kit::List(*view, "List", Kit::Inset(0, kBottom, 0, 90));
        view->goParent = list.content;
        view->itemTemplate = MemberOnlyRow();
        view->detailsTemplate = MemberDetails();
        view->spr_rank_icon = RankPictures();
        view->spPtTitle = {Packaged("ranking_pt_title_0"), Packaged("ranking_pt_title_1")};
        entry::Action(*view, "btnReturn", "戻る", entry::BottomButton(-200), *view,
                      &RankingMember::OnClickReturn, Kit::ButtonStyle::Secondary);
        // The button is 80 high and the list starts at 90, so the two do not overlap. It is kept
        // in a member, unlike the return button, so that the view can reach it later.
        view->btnMemberDetails =
            entry::Action(*view, "btnMemberDetails", "詳細", Kit::Anchored({1, 1}, {0, 0}, {200, 80}), *view,
                          &RankingMember::OnRankingMemberDetails, Kit::ButtonStyle::Secondary);
        return view;
    });
}

}  // namespace

platform::Template Ranking::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Ranking>(parent, "Ranking", "ランキング", {1000, 1700}, body);
        // Parent of all the views. It must be set before the first reply, because Make creates
        // nothing without it.
        popup->rankingNode = Kit::Node(*body, "RankingNode", Kit::Fill());
        // Only the recipes are stored here. A view is built when its first reply arrives, so
        // opening the popup costs no more than this frame and its close button.
        popup->rankingEventTemplate = EventView();
        popup->rankingListTemplate = PlayerView();
        popup->rankingOshimenTemplate = MemberRankingView();
        popup->rankingMemberTemplate = MemberOnlyView();
        // Belongs to the body and not to a view, so it stays in place while the views change and
        // is there before any reply has come.
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(200), *popup, &Ranking::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace morvane
