// The high-and-low popup: the period, the guide member with the line, the card, the chips of the ready
// and playing states, one row for the stakes, the HIGH / LOW call or the again button, and the
// information and close buttons.
#include "outgame/events/HighAndLow.h"
#include "outgame/events/HighAndLowCardOpenAnimation.h"
#include "outgame/events/HighAndLowSerif.h"
#include "outgame/events/HighAndLowWinAnimation.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kPanelSize{1000, 1560};
constexpr platform::Vec2 kCardSize{300, 420};
constexpr TextStyle kLeft{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
constexpr TextStyle kChips{Theme::kFontTitle, Theme::kAccent, platform::TextAnchor::MiddleLeft};
// Gives the stakes 1, 10, 100 and 1000.
constexpr int kStakes = 4;

// A row of the body, its top `top` below the body's top.
platform::RectData Row(float top, float height, float width = 920) {
    // Anchored at the middle of the top edge, where y grows upwards, hence the minus sign:
    // Row(990, 120) covers 990 to 1110 below the top.
    return Kit::Anchored({0.5f, 1}, {0, -top}, {width, height});
}

platform::Button* Labelled(platform::SceneObject& parent, const std::string& name, const std::string& label,
                           platform::RectData rect, Kit::ButtonStyle style,
                           int fontSize = Theme::kFontSmall) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    // Relies on the button's text being a child named "Label"; if it isn't found, the text keeps
    // its size.
    if (auto* text = dynamic_cast<platform::Text*>(button->Find("Label"))) text->fontSize = fontSize;
    return button;
}

// A caption with its count beside it; answers the count.
platform::Text* ChipCount(platform::SceneObject& parent, const std::string& name, const char* caption,
                          float x) {
    // The caption is 200 wide and the count starts right after it, at x + 200.
    Kit::Label(parent, name + "Caption", caption, Kit::Anchored({0, 0.5f}, {x, 0}, {200, 80}), kLeft);
    return Kit::Label(parent, name, "", Kit::Anchored({0, 0.5f}, {x + 200, 0}, {200, 80}), kChips);
}

}  // namespace

// The template's function builds the whole tree on each use and stores the parts in the popup's
// fields, through which HighAndLow.cpp shows, hides and fills them. Nothing here decides which
// parts are visible in a round; that is set when ShowHighAndLow runs.
platform::Template HighAndLow::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* hl = Kit::Root<HighAndLow>(parent, "HighAndLow");
        Kit::Blocker(*hl);
        platform::SceneObject* body =
            Kit::TitledPanel(*hl, "Panel", Kit::Centered(0, 0, kPanelSize), "ハイ＆ロー").body;
        hl->txtDetails = Kit::MarkupLabel(*body, "Details", "", Kit::Top(60), kLeft);

        // The guide member and the bubble of its line.
        auto* serif = Kit::Node<HighAndLowSerif>(*body, "Serif", Row(70, 260));
        serif->imgMember =
            Kit::Picture(*serif, "imgMember", nullptr, Kit::Anchored({0, 0.5f}, {0, 0}, {240, 260}));
        // The picture on the left is 240 wide, so the inset of 270 leaves a gap of 30.
        auto* bubble = Kit::Panel(*serif, "Bubble", Kit::Inset(270, 30, 0, 30), ThemePicture::Slot);
        bubble->raycastTarget = false;
        serif->txtSerif = Kit::Label(*bubble, "txtSerif", "", Kit::Inset(30, 10, 30, 10), Theme::Body());
        hl->highAndLowSerif = serif;

        // The card, its back up until a pick turns it over.
        auto* cardNode =
            Kit::Node<HighAndLowCardOpenAnimation>(*body, "Card", Row(350, kCardSize.y, kCardSize.x));
        // The turn clips find the two sides by the names "Back" and "Face" under this node;
        // renaming one here without the clips would leave it out of the turn.
        hl->card.back = Kit::Picture(*cardNode, "Back", LocalContent::LoadSprite("defalut/card_back"),
                                     Kit::Fill(), false);
        // Has no picture until SetCard gives it the drawn card's.
        hl->card.imgCard = Kit::Picture(*cardNode, "Face", nullptr, Kit::Fill(), false);
        hl->card.imgCard->SetActive(false);
        HighAndLowCardOpenAnimation::BuildAnimator(*cardNode);
        hl->highAndLowCardOpenAnimation = cardNode;

        // The win mark over the card.
        auto* win = Kit::Node<HighAndLowWinAnimation>(*body, "WinAnimation", Row(440, 240, 600));
        win->goWin = Kit::Label(*win, "Win", "WIN!", Kit::Fill(), {Theme::kFontLarge * 2, Theme::kGold});
        win->goWin->SetActive(false);
        HighAndLowWinAnimation::BuildAnimator(*win);
        hl->highAndLowWinAnimation = win;

        // The chips: held, before a stake; held and to be won back, while a streak runs.
        hl->ready.parent = Kit::Node(*body, "Ready", Row(790, 180));
        hl->ready.totalChip = ChipCount(*hl->ready.parent, "TotalChip", "所持チップ", 250);
        hl->playing.parent = Kit::Node(*body, "Playing", Row(790, 180));
        auto* background = Kit::Panel(*hl->playing.parent, "PlayingBG", Kit::Fill(), ThemePicture::Slot);
        background->raycastTarget = false;
        hl->playing.playingBG = background;
        // The two counts share the 180 high row in halves of 90. The 300 kept free at the side
        // hold the win count and the payback button, each 260 wide with a margin of 20.
        auto* chips = Kit::Node(*hl->playing.parent, "Chips", Kit::Inset(20, 90, 300, 0));
        hl->playing.totalChip = ChipCount(*chips, "TotalChip", "所持チップ", 0);
        auto* gain = Kit::Node(*hl->playing.parent, "Gain", Kit::Inset(20, 0, 300, 90));
        hl->playing.getChip = ChipCount(*gain, "GetChip", "獲得チップ", 0);
        hl->playing.parentWin =
            Kit::Node(*hl->playing.parent, "Win", Kit::Anchored({1, 1}, {-20, -10}, {260, 80}));
        auto* count = Kit::Node<ImageNumber>(*hl->playing.parentWin, "winCount",
                                             Kit::Anchored({0, 0.5f}, {0, 16}, {100, 80}));
        count->spr_numbers = SyougouBase::EventDigits();
        count->pitch = 40;
        count->alignment = DigitOptions::RIGHT;
        // The white glyphs take the event's pink on the light panel.
        count->color = Theme::kAccent;
        count->raycastTarget = false;
        // Called after the digits, pitch, alignment and colour are set, so that it works with the
        // final values.
        count->Refresh();
        hl->playing.winCount = count;
        Kit::Label(*hl->playing.parentWin, "WinCaption", "連勝中",
                   Kit::Anchored({0, 0.5f}, {110, 0}, {150, 80}), kLeft);
        hl->playing.btnPayOut =
            Labelled(*hl->playing.parent, "PayOut", "払い戻し", Kit::Anchored({1, 0}, {-20, 15}, {260, 90}),
                     Kit::ButtonStyle::Primary);
        Kit::OnClick(*hl->playing.btnPayOut, *hl, &HighAndLow::OnPayout);

        // One row for the stakes, the call, or the again button.
        hl->bet.parent = Kit::Node(*body, "Bet", Row(990, 120));
        // The buttons start at 0, 232, 464 and 696; the last ends at 916, just inside the row's
        // 920. A fifth stake would need narrower buttons.
        for (int i = 0, stake = 1; i < kStakes; ++i, stake *= 10) {
            platform::Button* button =
                Labelled(*hl->bet.parent, "Bet" + std::to_string(stake), std::to_string(stake) + "BET",
                         Kit::Anchored({0, 0.5f}, {i * 232.0f, 0}, {220, 110}), Kit::ButtonStyle::Primary);
            // The stake is captured by value, since the loop variable has moved on by the time of
            // a tap.
            button->onClick.AddListener(
                platform::Guard(hl->RefAs<HighAndLow>(), [stake](HighAndLow& self) { self.OnBet(stake); }));
            // The order matters: EnableBets works out a button's stake from its index.
            hl->bet.btnBet.push_back(button);
        }
        hl->hal.parent = Kit::Node(*body, "HaL", Row(990, 120));
        for (bool high : {true, false}) {
            // HIGH sits at the left edge and LOW at the right; two widths of 440 leave 40 between
            // them in the row of 920.
            platform::Button* button = Labelled(*hl->hal.parent, high ? "High" : "Low", high ? "HIGH" : "LOW",
                                                Kit::Anchored({high ? 0.0f : 1.0f, 0.5f}, {0, 0}, {440, 120}),
                                                Kit::ButtonStyle::Primary, Theme::kFontTitle);
            button->onClick.AddListener(platform::Guard(
                hl->RefAs<HighAndLow>(), [high](HighAndLow& self) { self.OnHighAndLow(high); }));
            hl->hal.btnHaL.push_back(button);
        }
        // In the same place as the stakes and the call. It is shown after a loss, and OnAgain
        // hides it before the stakes return.
        auto* again = Labelled(*body, "Again", "もう一度", Row(990, 120, 440), Kit::ButtonStyle::Primary,
                               Theme::kFontButton);
        Kit::OnClick(*again, *hl, &HighAndLow::OnAgain);
        hl->btnAgain = again;

        // Centred 160 to either side of the middle, the two 280 wide buttons leave a gap of 40.
        auto* information =
            Labelled(*body, "Information", "イベント情報", Kit::Anchored({0.5f, 0}, {-160, 20}, {280, 110}),
                     Kit::ButtonStyle::Secondary);
        Kit::OnClick(*information, *hl, &HighAndLow::OnHighAndLowInfo);
        auto* close = Labelled(*body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {160, 20}, {280, 110}),
                               Kit::ButtonStyle::Secondary);
        Kit::OnClick(*close, *hl, &HighAndLow::OnClose);
        return hl;
    });
}

}  // namespace morvane
