// The present box: the two tabs with their marks, the capacity note, a list per tab, the page row and the
// receive-all and close buttons; a row shows the reward (or its card), the title, count and text and the
// receive button. The nearly-full notice is a small dialog with a way into the box.
#include "outgame/cards/CardGet.h"
#include "outgame/events/PresentBox.h"
#include "outgame/events/PresentBoxAlert.h"
#include "outgame/events/TabToggle.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// The box's panel; the tabs, note, pages and buttons are all placed inside its body.
constexpr platform::Vec2 kPanelSize{1000, 1640};
constexpr float kRowHeight = 210;
constexpr float kTabHeight = 100;
constexpr float kCommentHeight = 70;
// The height kept free under the pages: two button heights and three gaps, for the receive-all and
// close row and the page row above it.
constexpr float kBottomRow = 2 * Theme::kButtonSize.y + 3 * Theme::kGap;
// The panel of the card get popup for a few cards: three rows of the list and the buttons.
constexpr float kFewCardsPanelHeight = 1250;

// The card get popup for up to three cards: the list of rows in a shorter panel.
platform::Template FewCardsGet() {
    // Builds the same popup as the template for more cards and then changes only the panel's
    // height. The panel is found by its name, so if "Panel" were renamed in CardGet's layout, the
    // popup would keep its full height.
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = platform::Instantiate<CardGet>(CardGet::Layout(true), &parent);
        if (platform::SceneObject* panel = popup ? popup->Find("Panel") : nullptr) {
            panel->Rect().sizeDelta.y = kFewCardsPanelHeight;
            // The size was written straight into the rect, so the panel has to be told of the
            // change.
            panel->MarkRectChanged();
        }
        return popup;
    });
}

}  // namespace

// Builds the nodes and stores those that PresentBox changes later in its scene data fields. Texts
// that depend on the player or the lists start empty or with a placeholder, and ShowPresentBox
// fills them in.
platform::Template PresentBox::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* box = Kit::Root<PresentBox>(parent, "PresentBox");
        Kit::Blocker(*box);
        platform::SceneObject* body =
            Kit::TitledPanel(*box, "Panel", Kit::Centered(0, 0, kPanelSize), "プレゼントBOX").body;
        auto* group = Kit::Node<platform::ToggleGroup>(*body, "Tabs", Kit::Top(kTabHeight));
        // In the order of PageType, since the same index picks the tab, its mark, its list and its
        // page record.
        const char* const labels[page_max] = {"プレゼント", "フレンド"};
        for (int kind = 0; kind < page_max; ++kind) {
            // Tabs 440 wide centred at -230 and 230 cover -450 to -10 and 10 to 450, which leaves
            // 20 between them.
            const float x = kind == 0 ? -230.0f : 230.0f;
            box->tabs[kind] = TabToggle(*group, kind == 0 ? "toggle_own" : "toggle_friend", labels[kind],
                                        Kit::Centered(x, 0, {440, kTabHeight}), *group);
            box->goExclamations[kind] = Kit::Badge(*box->tabs[kind], "Exclamation", "!",
                                                   Kit::Anchored({1, 1}, {-14, -14}, Theme::kBadgeSize))
                                            .badge;
            // Hidden until SetPageData finds presents for the tab.
            box->goExclamations[kind]->SetActive(false);
        }
        box->txtComment =
            Kit::Label(*body, "Comment", "", Kit::Top(kCommentHeight, kTabHeight + Theme::kGap / 2),
                       {Theme::kFontCaption, Theme::kInkMuted});

        // The top inset is the tabs, the note and one whole gap. The note starts half a gap under
        // the tabs, so the other half is left between it and the lists.
        auto* pages = Kit::Node(*body, "Pages",
                                Kit::Inset(0, kBottomRow, 0, kTabHeight + kCommentHeight + Theme::kGap));
        for (int kind = 0; kind < page_max; ++kind) {
            // Both pages fill the same area, so they would lie over each other if ShowPageType did
            // not show just one of them.
            box->goScrollParent[kind] = Kit::Node(*pages, kind == 0 ? "OwnPage" : "FriendPage", Kit::Fill());
            auto list = Kit::ListWith<platform::VerticalLayoutGroup>(*box->goScrollParent[kind], "Scroll",
                                                                     Kit::Fill());
            // The content takes the height its rows ask for, so a full page of 20 rows at 210
            // each, 4200 without the spacing, can be scrolled.
            list.content->verticalFit = platform::SizeFit::PreferredSize;
            // Keeps a page with few rows from stretching them over the free height.
            list.content->childForceExpandHeight = false;
            list.content->spacing = Theme::kGap / 2;
            box->scrollRects[kind] = list.scroll;
        }
        // Placed beside the two pages and not inside one, so a single label serves both tabs;
        // UpdateList decides when it shows.
        box->goNothing = Kit::Label(*pages, "Nothing", "プレゼントはありません", Kit::Fill(),
                                    {Theme::kFontBody, Theme::kInkMuted});
        box->goNothing->SetActive(false);
        // UpdateList makes its rows from this template, for either tab.
        box->itemTemplate = ItemLayout();
        // The order matters: OnReceiveReply takes index 0 for up to three cards and index 1 for
        // more.
        box->cardGetTemplates = {FewCardsGet(), CardGet::Layout(true)};

        // The page row above the buttons: previous, "now / last", next.
        const float pageY = Theme::kButtonSize.y + Theme::kGap + Theme::kSmallButtonSize.y / 2;
        // This is the button to the previous page, and OnForward lowers the page number.
        box->btnForward = Kit::LabelledButton(
            *body, "Forward", "前へ", Kit::Anchored({0.5f, 0}, {-300, pageY}, Theme::kSmallButtonSize),
            Kit::ButtonStyle::Secondary);
        Kit::OnClick(*box->btnForward, *box, &PresentBox::OnForward);
        box->btnNext = Kit::LabelledButton(*body, "Next", "次へ",
                                           Kit::Anchored({0.5f, 0}, {300, pageY}, Theme::kSmallButtonSize),
                                           Kit::ButtonStyle::Secondary);
        Kit::OnClick(*box->btnNext, *box, &PresentBox::OnNext);
        const TextStyle pageStyle{Theme::kFontBody, Theme::kInk};
        // Both numbers start at 1, the lowest value UpdateList ever writes, and the slash between
        // them never changes.
        box->txtPageNow =
            Kit::Label(*body, "PageNow", "1", Kit::Anchored({0.5f, 0}, {-60, pageY}, {100, 80}), pageStyle);
        Kit::Label(*body, "Slash", "/", Kit::Anchored({0.5f, 0}, {0, pageY}, {40, 80}), pageStyle);
        box->txtPageMax =
            Kit::Label(*body, "PageMax", "1", Kit::Anchored({0.5f, 0}, {60, pageY}, {100, 80}), pageStyle);

        const float buttonY = Theme::kButtonSize.y / 2;
        // Kept in a field because UpdateList disables it for an empty tab, whereas the close
        // button below needs no later access.
        box->btnReceive = Kit::LabelledButton(*body, "ReceiveAll", "一括受取",
                                              Kit::Anchored({0.5f, 0}, {-190, buttonY}, Theme::kButtonSize));
        Kit::OnClick(*box->btnReceive, *box, &PresentBox::OnAllReceive);
        auto* close = Kit::LabelledButton(*body, "Close", "閉じる",
                                          Kit::Anchored({0.5f, 0}, {190, buttonY}, Theme::kButtonSize),
                                          Kit::ButtonStyle::Secondary);
        Kit::OnClick(*close, *box, &PresentBox::OnClose);
        return box;
    });
}

// Builds one row with its texts and picture empty; PresentBoxItem::SetData fills them and may do
// so many times for the same row.
platform::Template PresentBox::ItemLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<PresentBoxItem>(parent, "PresentBoxItem", Kit::Fill());
        // The list does not stretch its rows, so this value sets the height of each.
        row->layout.preferredHeight = kRowHeight;
        auto* frame = Kit::Node(*row, "Frame", Kit::Fill());
        Kit::Panel(*frame, "Face", Kit::Fill(), ThemePicture::Slot);
        row->cardTemplate = Common_Card::Standard(Common_Card::card_small);

        // The reward in the left column, its count under it.
        row->imgPresent =
            Kit::Picture(*frame, "Reward", nullptr, Kit::Anchored({0, 0.5f}, {30, 18}, {120, 120}));
        // Kept apart from the picture because SetData destroys every child of this node before it
        // sets a reward. Anything else placed in it would be lost on the next fill.
        row->cardNode = Kit::Node(*frame, "CardNode", Kit::Anchored({0, 0.5f}, {40, 18}, {100, 140}));
        row->txtCount = Kit::Label(*frame, "Count", "", Kit::Anchored({0, 0}, {10, 4}, {160, 40}),
                                   {Theme::kFontCaption, Theme::kInk});

        // The insets run left, bottom, right, top. In a row 210 high the title covers 110 to 194
        // from the bottom and the text below it 16 to 110, so they meet without overlapping. The
        // 250 on the right leaves room for the receive button.
        row->txtTitle = Kit::Label(*frame, "Title", "", Kit::Inset(180, 110, 250, 16),
                                   {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->txtBody = Kit::Label(*frame, "Body", "", Kit::Inset(180, 16, 250, 100),
                                  {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::UpperLeft});
        auto* receive = Kit::LabelledButton(*frame, "Receive", "受け取る",
                                            Kit::Anchored({1, 0.5f}, {-110, 0}, {190, 96}));
        // The label is looked up by name to give it the smaller font; if it is not found, the
        // button keeps its own size.
        if (auto* label = dynamic_cast<platform::Text*>(receive->Find("Label")))
            label->fontSize = Theme::kFontSmall;
        // The click goes to the row, which knows its present, and from there through its callback
        // to the box.
        Kit::OnClick(*receive, *row, &PresentBoxItem::OnReceive);
        return row;
    });
}

platform::Template PresentBoxAlert::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* alert = Kit::Root<PresentBoxAlert>(parent, "PresentBoxAlert");
        Kit::Blocker(*alert);
        platform::SceneObject* body =
            Kit::TitledPanel(*alert, "Panel", Kit::Centered(0, 0, Theme::kDialogSize), "プレゼントBOX").body;
        // Empty until PresentBoxAlert::OnCreate writes the text with the player's capacity. The
        // bottom inset keeps it clear of the two buttons.
        alert->txtMessage = Kit::Label(
            *body, "Message", "", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0), Theme::Body());
        const float buttonY = Theme::kButtonSize.y / 2;
        auto* open = Kit::LabelledButton(*body, "Open", "受け取りへ",
                                         Kit::Anchored({0.5f, 0}, {-190, buttonY}, Theme::kButtonSize));
        // This button does not close the notice itself; that happens in OnReply, after the box has
        // been opened.
        Kit::OnClick(*open, *alert, &PresentBoxAlert::OnShowPresentBox);
        auto* close = Kit::LabelledButton(*body, "Close", "閉じる",
                                          Kit::Anchored({0.5f, 0}, {190, buttonY}, Theme::kButtonSize),
                                          Kit::ButtonStyle::Secondary);
        Kit::OnClick(*close, *alert, &PresentBoxAlert::OnClose);
        return alert;
    });
}

}  // namespace morvane
