// The friends menu, its four pages with their rows, the removal question and the invitation answer.
// Rects placed with an anchor of (0, 1) are placed by their upper left corner.
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/DialogFriendInvitation.h"
#include "outgame/social/FriendApproval.h"
#include "outgame/social/FriendList.h"
#include "outgame/social/FriendMenu.h"
#include "outgame/social/FriendRelease.h"
#include "outgame/social/FriendRequest.h"
#include "outgame/social/FriendSearch.h"
#include "outgame/social/SocialLayout.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

using social::TopLeft;

// Builds the friends screens in code as platform templates: a template holds a function that
// creates a node tree under a given parent, so nothing exists until the template is instantiated.
// Two generic helpers do the shared work, one for a row and one for a page, and the small template
// functions add what differs. The menu's layout gives the menu the page templates, and a page
// carries the template of its rows. While building, the code stores pointers to labels, buttons
// and marks in the component's fields, through which the components later fill and switch them.
constexpr platform::Vec2 kPageSize{1000, 1700};
constexpr platform::Vec2 kRowButton{130, 100};
constexpr TextStyle kLeft{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
constexpr TextStyle kLeftCaption{Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};

// The shared part of every row: the frame, icon, name, rank, favourite member, last play, title and
// card. The row's buttons stand in a column at its right edge.
template <class Row>
Row* RowBase(platform::SceneObject& parent, const std::string& name) {
    // The node is created as the concrete row type, so the fields set below are those the row
    // inherits from the shared item class, and the caller gets its own type back to add buttons
    // to.
    auto* row = Kit::Node<Row>(parent, name, Kit::Centered(0, 0, {872, FriendPageBase::kRowHeight}));
    // The frame is decoration behind the row's content, so it is taken out of touch handling, as
    // is the icon frame below.
    Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
    auto* iconFrame = Kit::Panel(*row, "IconFrame", TopLeft(20, 20, 120, 120), ThemePicture::Slot);
    iconFrame->raycastTarget = false;
    iconFrame->SetColor({0.96f, 0.86f, 0.9f, 1});
    row->imgIcon = Kit::Picture(*iconFrame, "imgIcon", nullptr, Kit::Inset(6, 6, 6, 6));
    // The text column starts at 160, 20 right of the icon frame that ends at 140, and its 420
    // width ends at 580, short of the card at 592. Captions are 110 wide, so their values start at
    // 270.
    row->txtName = Kit::Label(*row, "txtName", "", TopLeft(160, 16, 420, 60),
                              {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
    Kit::Label(*row, "RankLabel", "ランク", TopLeft(160, 80, 110, 44), kLeftCaption);
    row->txtRank = Kit::Label(*row, "txtRank", "", TopLeft(270, 80, 300, 44), kLeft);
    Kit::Label(*row, "OshimenLabel", "推しメン", TopLeft(160, 128, 110, 44), kLeftCaption);
    row->txtOshimen = Kit::Label(*row, "txtOshimen", "", TopLeft(270, 128, 300, 44), kLeft);
    row->txtLastPlaye = Kit::Label(*row, "txtLastPlaye", "", TopLeft(160, 176, 420, 44), kLeftCaption);
    // The title's node starts hidden and empty; the row holds only the template for it. The
    // template's size repeats this rect's 320 by 60, so change the two together.
    row->goSyougou = Kit::Node(*row, "goSyougou", TopLeft(160, 228, 320, 60));
    row->syougouTemplate = SyougouUI::Standard({320, 60});
    row->goSyougou->SetActive(false);
    // Unlike the title node, this one stays active. It is the place for a card made from
    // cardTemplate once the row has a player to show.
    row->goCard = Kit::Node(*row, "goCard", TopLeft(592, 20, 120, 160));
    row->cardTemplate = Common_Card::Standard(Common_Card_Base::card_small);
    return row;
}

// A button of a row's right column, slot 0 at the top.
template <class Row, class B>
platform::Button* RowButton(Row& row, const std::string& name, const std::string& label, int slot,
                            void (B::*handler)(), Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
    // Slots step down by the button height plus a gap of 20, here 120: slot 0 lies 20 below the
    // row's top edge and slot 1 lies 140 below it.
    const platform::RectData rect =
        Kit::Anchored({1, 1}, {-20, -20 - static_cast<float>(slot) * (kRowButton.y + 20)}, kRowButton);
    // The handler's class is deduced apart from Row, because a pointer to an inherited method has
    // the base class in its type and would not match Row.
    return entry::Action(row, name, label, rect, row, handler, style);
}

// A "new" mark at the row's upper left corner.
platform::SceneObject* NewMark(platform::SceneObject& row) {
    // The offset of 6 to the left and 6 up lets the mark overhang the row's corner a little.
    return Kit::Badge(row, "goNew", "NEW", Kit::Anchored({0, 1}, {-6, 6}, {90, 44})).badge;
}

// A page: the titled panel, the list between the top area and the two bottom buttons.
template <class Page>
Page* PageBase(platform::SceneObject& parent, const std::string& name, const std::string& title,
               float topArea, platform::SceneObject*& body) {
    // The dialog helper hands back the panel's content node through body, which is passed on to
    // the caller so that it can place its own labels beside the list.
    auto* page = entry::Dialog<Page>(parent, name, title, kPageSize, body);
    // The bottom inset keeps the rows clear of the two buttons; topArea is the height the caller
    // needs for its own content above the list, or 0 for none.
    auto list = Kit::List(*body, "List", Kit::Inset(0, social::kAboveButtons, 0, topArea));
    // Rows belong under the list's content node, not under the list itself, so that they scroll.
    page->listParent = list.content;
    // Back and close are handled by the shared page class, so a new page gets both without any
    // code of its own.
    entry::Action(*body, "btnReturn", "戻る", entry::BottomButton(-200), *page, &FriendPageBase::OnReturn,
                  Kit::ButtonStyle::Secondary);
    entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(200), *page, &FriendPageBase::OnClose,
                  Kit::ButtonStyle::Secondary);
    return page;
}

// The gift button is kept in a field because its usability changes with the countdown and the
// friend's flag. The removal button stays usable, so its pointer is not stored.
platform::Template ListRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = RowBase<FriendListItem>(parent, "FriendListItem");
        row->btnHeartSend = RowButton(*row, "btnHeartSend", "送る", 0, &FriendListItem::OnHeartSend);
        RowButton(*row, "btnRelease", "解除", 1, &FriendListItem::OnRelease, Kit::ButtonStyle::Secondary);
        row->goNew = NewMark(*row);
        return row;
    });
}

platform::Template ApprovalRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = RowBase<FriendApprovalItem>(parent, "FriendApprovalItem");
        RowButton(*row, "btnAccept", "承認", 0, &FriendApprovalItem::OnAccept);
        RowButton(*row, "btnDecline", "拒否", 1, &FriendApprovalItem::OnDecline, Kit::ButtonStyle::Secondary);
        row->goNew = NewMark(*row);
        return row;
    });
}

// A sent request can only be withdrawn, so this row has a single button and gets no "new" mark.
platform::Template RequestRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = RowBase<FriendRequestItem>(parent, "FriendRequestItem");
        RowButton(*row, "btnCancel", "取消", 0, &FriendRequestItem::OnCancel, Kit::ButtonStyle::Secondary);
        return row;
    });
}

// The same template serves both the recommended rows and the search hit. The button is kept
// because it is disabled once a request was sent or when the player's status forbids one.
platform::Template SearchRow() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = RowBase<FriendSearchItem>(parent, "FriendSearchItem");
        row->btnRequest = RowButton(*row, "btnRequest", "申請", 0, &FriendSearchItem::OnRequest);
        return row;
    });
}

platform::Template ListPage() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // The 200 units above the list hold two lines of 70: the count from 0 to 70 and the gift
        // line from 90 to 160.
        auto* page = PageBase<FriendList>(parent, "FriendList", "フレンド一覧", 200, body);
        page->itemTemplate = ListRow();
        page->txtListCount = Kit::Label(*body, "txtListCount", "", Kit::Top(70), Theme::Body());
        // The countdown colours its digits with a markup tag, hence a markup label here and plain
        // labels elsewhere, above all for player names, whose tags must appear as typed.
        page->txtAdTime = Kit::MarkupLabel(*body, "txtAdTime", "", Kit::Top(70, 90), Theme::Small());
        page->goAdText = Kit::Label(*body, "goAdText", "CMを見るとフレンドにコインを送れます",
                                    Kit::Top(70, 90), {Theme::kFontSmall, Theme::kAccent});
        // This text lies on the same rect as the countdown, so the two must never show together.
        // It starts hidden and replaces the countdown when that has run out.
        page->goAdText->SetActive(false);
        return page;
    });
}

platform::Template ApprovalPage() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* page = PageBase<FriendApproval>(parent, "FriendApproval", "承認待ち", 0, body);
        page->itemTemplate = ApprovalRow();
        return page;
    });
}

platform::Template RequestPage() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* page = PageBase<FriendRequest>(parent, "FriendRequest", "申請中", 0, body);
        page->itemTemplate = RequestRow();
        return page;
    });
}

platform::Template SearchPage() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Measured from the top of the body: the input takes 110 and a gap of 20 follows, so the
        // hit area starts at 130. One row height and 80 more for the caption give the top of the
        // recommended list.
        constexpr float kHitTop = 130, kPickUpTop = kHitTop + FriendPageBase::kRowHeight + 80;
        auto* page = PageBase<FriendSearch>(parent, "FriendSearch", "フレンド検索", kPickUpTop, body);
        page->itemTemplate = SearchRow();
        page->input = entry::Input(*body, "input", "ユーザーID（9桁）", TopLeft(0, 0, 620, 110));
        page->btnSearch = entry::Action(*body, "btnSearch", "検索", Kit::Anchored({1, 1}, {0, 0}, {280, 110}),
                                        *page, &FriendSearch::OnSearch);
        // The area is one row high and holds the hint, the "nothing found" text and the hit's
        // parent on top of one another, so whoever shows one of them has to hide the others.
        auto* hitArea = Kit::Node(*body, "HitArea", Kit::Top(FriendPageBase::kRowHeight, kHitTop));
        page->goSearch = Kit::Label(*hitArea, "goSearch", "ユーザーIDを入力して検索してください", Kit::Fill(),
                                    {Theme::kFontSmall, Theme::kInkMuted});
        page->goNothing = Kit::Label(*hitArea, "goNothing", "プレイヤーが見つかりませんでした", Kit::Fill(),
                                     Theme::Small());
        // Before the first search the hint is what shows; this text is for a search without a hit.
        page->goNothing->SetActive(false);
        page->goSearchParent =
            Kit::Node(*hitArea, "goSearchParent", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0));
        // The caption is 60 high and starts 70 above the list, which leaves 10 between it and the
        // hit area and 10 between it and the first row.
        Kit::Label(*body, "PickUpLabel", "おすすめのプレイヤー", Kit::Top(60, kPickUpTop - 70), kLeft);
        return page;
    });
}

// One entry of the menu's button table: node name, caption and the menu method that a press calls.
struct MenuButton {
    const char* name;
    const char* label;
    void (FriendMenu::*handler)();
};

// The order matters: it sets the positions, the first four entries get the primary style, and the
// marks are attached by index, 0 for the friend list and 2 for the approvals. Insert a button
// before those and the indexes below must follow.
constexpr MenuButton kMenuButtons[] = {
    {"btnFriendList", "フレンド一覧", &FriendMenu::OnFriendList},
    {"btnFriendSearch", "フレンド検索", &FriendMenu::OnFriendSearch},
    {"btnFriendWait", "承認待ち", &FriendMenu::OnFriendWait},
    {"btnFriendRequest", "申請中", &FriendMenu::OnFriendRequest},
    {"btnLine", "LINEで招待", &FriendMenu::OnLine},
    {"btnTwitter", "SNSで招待", &FriendMenu::OnTwitter},
};

}  // namespace

platform::Template FriendMenu::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* menu = entry::Dialog<FriendMenu>(parent, "FriendMenu", "フレンド", {1000, 1250}, body);
        Kit::Label(*body, "UserIdLabel", "あなたのユーザーID", Kit::Top(60),
                   {Theme::kFontSmall, Theme::kInkMuted});
        menu->txtUserId = Kit::Label(*body, "txtUserId", "", Kit::Top(80, 60), Theme::Number());
        // The pointers are collected because the marks are made after the loop as children of two
        // of these buttons.
        platform::Button* buttons[std::size(kMenuButtons)] = {};
        for (size_t i = 0; i < std::size(kMenuButtons); ++i) {
            // Even entries go left and odd ones right. With centres 420 apart and a width of 400,
            // a gap of 20 remains between the columns.
            const float x = i % 2 == 0 ? -210.0f : 210.0f;
            // The integer division comes before the conversion to float, so both buttons of a pair
            // get the same height: entries 2 and 3 both give 1, where dividing as floats would put
            // entry 3 half a line lower.
            const float y = -200 - static_cast<float>(i / 2) * (Theme::kButtonSize.y + 40);
            buttons[i] = entry::Action(*body, kMenuButtons[i].name, kMenuButtons[i].label,
                                       Kit::Anchored({0.5f, 1}, {x, y}, {400, Theme::kButtonSize.y}), *menu,
                                       kMenuButtons[i].handler,
                                       i < 4 ? Kit::ButtonStyle::Primary : Kit::ButtonStyle::Secondary);
        }
        // The marks on the list and approval buttons' upper right corners.
        menu->iconNew =
            Kit::Badge(*buttons[0], "iconNew", "NEW", Kit::Anchored({1, 1}, {10, 14}, {90, 44})).badge;
        auto pending = Kit::Badge(*buttons[2], "ApprovalWaitFriendBadge", "0",
                                  Kit::Anchored({1, 1}, {10, 14}, Theme::kBadgeSize));
        // The menu needs both the node, to show or hide the badge, and the text, to replace the
        // initial "0" with the number waiting.
        menu->approvalWaitFriendBadge = {pending.badge, pending.text};
        // The menu keeps templates, not pages, so a page is created when its button is pressed.
        menu->friendList = ListPage();
        menu->friendSearch = SearchPage();
        menu->friendApproval = ApprovalPage();
        menu->friendRequest = RequestPage();
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *menu, &FriendMenu::OnClose,
                      Kit::ButtonStyle::Secondary);
        return menu;
    });
}

platform::Template FriendRelease::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* dialog =
            entry::Dialog<FriendRelease>(parent, "FriendRelease", "フレンド解除", Theme::kDialogSize, body);
        // The message fills the body down to the space reserved for the buttons. It starts empty
        // because it names the friend, who is known only when the dialog is shown.
        dialog->txtMsg = Kit::Label(*body, "txtMsg", "", Kit::Inset(0, social::kAboveButtons, 0, 0));
        entry::Action(*body, "btnOK", "はい", entry::BottomButton(200), *dialog, &FriendRelease::OnOK);
        entry::Action(*body, "btnCancel", "いいえ", entry::BottomButton(-200), *dialog,
                      &FriendRelease::OnCancel, Kit::ButtonStyle::Secondary);
        return dialog;
    });
}

platform::Template DialogFriendInvitation::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* dialog = entry::Dialog<DialogFriendInvitation>(parent, "DialogFriendInvitation", "フレンド招待",
                                                             {1000, 1000}, body);
        dialog->txtComment = Kit::Label(*body, "txtComment", "", Kit::Top(200));
        // The row starts at 230, 30 below the comment, in a slot exactly one row high.
        auto* slot = Kit::Node(*body, "Row", Kit::Top(FriendPageBase::kRowHeight, 230));
        // The plain base class is enough here: the row only shows the inviter, and the answer is
        // given with the dialog's own buttons.
        dialog->item = RowBase<FriendItemBase>(*slot, "FriendItem");
        entry::Action(*body, "btnAccept", "承認", entry::BottomButton(200), *dialog,
                      &DialogFriendInvitation::OnAccept);
        entry::Action(*body, "btnDecline", "拒否", entry::BottomButton(-200), *dialog,
                      &DialogFriendInvitation::OnDecline, Kit::ButtonStyle::Secondary);
        return dialog;
    });
}

}  // namespace morvane
