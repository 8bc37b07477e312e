// The missions popup: the two page tabs, the page's list of mission rows, the page buttons and the
// receive-all button; a row shows the reward, the texts, the progress bar or the achieved mark, and the
// receive button or the received mark.
#include "outgame/events/Mission.h"
#include "outgame/events/PresentBoxAlert.h"
#include "outgame/events/TabToggle.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kPanelSize{1000, 1640};
constexpr float kRowHeight = 230;
constexpr float kTabHeight = 100;
// Space kept free under the page for two lines of buttons and the gap between them: the page
// buttons above, receive-all and close below.
constexpr float kBottomRow = 2 * Theme::kButtonSize.y + Theme::kGap;

// One vertical list, instantiated once for each page kind by Mission::OnFirstFrame. The content
// takes its height from its rows, so it grows with them: 20 rows need 20 * 230 = 4600 plus 19
// spacings.
platform::Template ScrollLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto list = Kit::ListWith<platform::VerticalLayoutGroup>(parent, "Scroll", Kit::Fill());
        list.content->verticalFit = platform::SizeFit::PreferredSize;
        // Rows keep their preferred height; with expansion on, a few rows would be spread over
        // spare space.
        list.content->childForceExpandHeight = false;
        list.content->spacing = Theme::kGap / 2;
        return list.scroll;
    });
}

}  // namespace

// Returns a recipe; the lambda builds a new popup each time the template is instantiated and fills
// the scene pointers that Mission works with. The scroll areas are not built here: the popup makes
// them from scrollTemplate under pageParent on its first frame.
platform::Template Mission::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* mission = Kit::Root<Mission>(parent, "Mission");
        Kit::Blocker(*mission);
        platform::SceneObject* body =
            Kit::TitledPanel(*mission, "Panel", Kit::Centered(0, 0, kPanelSize), "ミッション").body;
        mission->group = Kit::Node<platform::ToggleGroup>(*body, "Tabs", Kit::Top(kTabHeight));
        // The order must follow PageType, weekly 0 and regular 1, because the index fills toggles
        // and goExclamations. The node names matter too: OnChangePage looks for "regular" in them.
        const std::pair<const char*, const char*> tabs[] = {{"toggle_weekly", "ウィークリー"},
                                                            {"toggle_regular", "通常"}};
        for (int kind = 0; kind < page_max; ++kind) {
            // At a width of 440 the tabs cover -450 to -10 and 10 to 450, which leaves 20 between
            // them.
            const float x = kind == 0 ? -230.0f : 230.0f;
            mission->toggles[kind] = TabToggle(*mission->group, tabs[kind].first, tabs[kind].second,
                                               Kit::Centered(x, 0, {440, kTabHeight}), *mission->group);
            mission->goExclamations[kind] = Kit::Badge(*mission->toggles[kind], "Exclamation", "!",
                                                       Kit::Anchored({1, 1}, {-14, -14}, Theme::kBadgeSize))
                                                .badge;
            // Hidden until a reply tells whether the page kind has a finished mission.
            mission->goExclamations[kind]->SetActive(false);
        }
        mission->pageParent =
            Kit::Node(*body, "Pages", Kit::Inset(0, kBottomRow, 0, kTabHeight + Theme::kGap));
        // Placed beside the scroll areas and not inside one, so a single label serves both page
        // kinds.
        mission->goNothing = Kit::Label(*mission->pageParent, "Nothing", "ミッションはありません",
                                        Kit::Fill(), {Theme::kFontBody, Theme::kInkMuted});
        // Starts hidden, or the popup would claim there are no missions while the first request is
        // still waiting.
        mission->goNothing->SetActive(false);
        // The popup keeps these templates and instantiates them later: the scroll areas on the
        // first frame, rows as a page needs them, the notice when the present box is nearly full.
        mission->scrollTemplate = ScrollLayout();
        mission->itemTemplate = ItemLayout();
        mission->presentBoxAlert = PresentBoxAlert::Layout();

        // The page row above the buttons: previous, "now / last", next.
        const float pageY = Theme::kButtonSize.y + Theme::kGap + Theme::kSmallButtonSize.y / 2;
        mission->btnForward = Kit::LabelledButton(
            *body, "Forward", "前へ", Kit::Anchored({0.5f, 0}, {-300, pageY}, Theme::kSmallButtonSize),
            Kit::ButtonStyle::Secondary);
        // "Forward" is the button for the previous page here; OnForward lowers the page number.
        Kit::OnClick(*mission->btnForward, *mission, &Mission::OnForward);
        mission->btnNext = Kit::LabelledButton(
            *body, "Next", "次へ", Kit::Anchored({0.5f, 0}, {300, pageY}, Theme::kSmallButtonSize),
            Kit::ButtonStyle::Secondary);
        Kit::OnClick(*mission->btnNext, *mission, &Mission::OnNext);
        const TextStyle pageStyle{Theme::kFontBody, Theme::kInk};
        // The starting "1" matches the lowest number UpdateList shows, so the counter reads 1 / 1
        // before and after an empty reply.
        mission->txtPageNow =
            Kit::Label(*body, "PageNow", "1", Kit::Anchored({0.5f, 0}, {-60, pageY}, {100, 80}), pageStyle);
        Kit::Label(*body, "Slash", "/", Kit::Anchored({0.5f, 0}, {0, pageY}, {40, 80}), pageStyle);
        mission->txtPageMax =
            Kit::Label(*body, "PageMax", "1", Kit::Anchored({0.5f, 0}, {60, pageY}, {100, 80}), pageStyle);

        const float buttonY = Theme::kButtonSize.y / 2;
        mission->btnReceive = Kit::LabelledButton(
            *body, "ReceiveAll", "一括受取", Kit::Anchored({0.5f, 0}, {-190, buttonY}, Theme::kButtonSize));
        Kit::OnClick(*mission->btnReceive, *mission, &Mission::OnAllReceive);
        auto* close = Kit::LabelledButton(*body, "Close", "閉じる",
                                          Kit::Anchored({0.5f, 0}, {190, buttonY}, Theme::kButtonSize),
                                          Kit::ButtonStyle::Secondary);
        Kit::OnClick(*close, *mission, &Mission::OnClose);
        return mission;
    });
}

// Builds one row with all of its states in place. MissionItem::SetData then switches the parts on
// and off, so the same row can be filled again for another mission.
platform::Template Mission::ItemLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<MissionItem>(parent, "MissionItem", Kit::Fill());
        // The scroll list reads this to place the rows and to work out its own height.
        row->layout.preferredHeight = kRowHeight;
        auto* frame = Kit::Node(*row, "Frame", Kit::Fill());
        row->cardTemplate = Common_Card::Standard(Common_Card::card_small);
        Kit::Panel(*frame, "Face", Kit::Fill(), ThemePicture::Slot);

        // The reward in the left column, its count under it.
        row->imgReward =
            Kit::Picture(*frame, "Reward", nullptr, Kit::Anchored({0, 0.5f}, {25, 20}, {130, 130}));
        // Shares the left column with the picture above; SetData hides the picture when the reward
        // is a card.
        row->cardNode = Kit::Node(*frame, "CardNode", Kit::Anchored({0, 0.5f}, {35, 20}, {110, 154}));
        row->txtCount = Kit::Label(*frame, "Count", "", Kit::Anchored({0, 0}, {10, 6}, {160, 44}),
                                   {Theme::kFontCaption, Theme::kInk});

        const TextStyle left{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
        // The right inset of 250 on each text band keeps it out of the column used by the receive
        // button.
        row->txtTitle = Kit::Label(*frame, "Title", "", Kit::Inset(180, 160, 250, 14), left);
        row->txtBody = Kit::Label(*frame, "Body", "", Kit::Inset(180, 98, 250, 72),
                                  {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        row->txtReceiveLimitMsg =
            Kit::Label(*frame, "ReceiveLimitMsg", "", Kit::Inset(180, 56, 250, 132),
                       {Theme::kFontCaption, Theme::kWarning, platform::TextAnchor::MiddleLeft});

        // In progress: the bar and "progress / target"; achieved: the mark.
        row->goExp = Kit::Node(*frame, "Exp", Kit::Inset(180, 14, 250, 176));
        // The right inset of 170 leaves room for the "progress / target" text, which is aligned to
        // the right edge of the same node.
        auto* track = Kit::Node<platform::Image>(*row->goExp, "Track", Kit::Inset(0, 8, 170, 8));
        track->SetColor({0.85f, 0.8f, 0.83f, 1});
        // Neither image of the bar takes part in hit tests, so the bar does not intercept touches.
        track->raycastTarget = false;
        row->imgExp = Kit::Node<platform::Image>(*track, "Fill", Kit::Fill());
        row->imgExp->SetColor(Theme::kAccent);
        // SetData draws progress through SetFillAmount, which works on the Filled type: 1 of 2
        // covers half the track.
        row->imgExp->type = platform::Image::Type::Filled;
        row->imgExp->raycastTarget = false;
        row->txtExp = Kit::Label(*row->goExp, "ExpText", "", Kit::Inset(0, 0, 0, 0),
                                 {Theme::kFontCaption, Theme::kInk, platform::TextAnchor::MiddleRight});
        // Uses the same insets as the progress node, since SetData shows exactly one of the two.
        row->goAchievement =
            Kit::Label(*frame, "Achievement", "達成！", Kit::Inset(180, 14, 250, 176),
                       {Theme::kFontSmall, Theme::kAccent, platform::TextAnchor::MiddleLeft});

        auto* receive = Kit::LabelledButton(*frame, "Receive", "受け取る",
                                            Kit::Anchored({1, 0.5f}, {-120, 0}, {210, 96}));
        // A wrapper around the real button: SetData switches the button through it, while the
        // click is wired to the button itself.
        row->btnReceive = Kit::Node<UIButtonCustom>(*frame, "ReceiveButton", Kit::Fill());
        row->btnReceive->button = receive;
        // The label is found by its node name; if it is not there the button keeps its default
        // font size.
        if (auto* label = dynamic_cast<platform::Text*>(receive->Find("Label")))
            label->fontSize = Theme::kFontSmall;
        Kit::OnClick(*receive, *row, &MissionItem::OnReceive);
        // Has the anchor and size of the receive button, whose place it takes once the status is
        // 2.
        row->btnReceived =
            Kit::Label(*frame, "Received", "受取済み", Kit::Anchored({1, 0.5f}, {-120, 0}, {210, 96}),
                       {Theme::kFontSmall, Theme::kInkMuted});
        return row;
    });
}

}  // namespace morvane
