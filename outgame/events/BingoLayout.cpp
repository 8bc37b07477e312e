// The bingo popups: the card of 5 x 5 cells with the marks of the twelve lines over it, the held-numbers
// list and the panel that presents a reward.
#include <cmath>

#include "outgame/events/Bingo.h"
#include "outgame/events/BingoGetNumber.h"
#include "outgame/events/BingoGetReward.h"
#include "outgame/events/BingoItem.h"
#include "outgame/events/BingoLineAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// Sizes are in the panel's layout units. The grid and the line marks are both placed from these
// constants, so a change here moves them together.
constexpr float kCell = 160;
constexpr float kCellGap = 10;
// The distance between the centres of neighbouring cells: 160 + 10 = 170.
constexpr float kPitch = kCell + kCellGap;
// Five cells and the four gaps between them: 5 * 160 + 4 * 10 = 840.
constexpr float kGridSide = 5 * kCell + 4 * kCellGap;
constexpr float kLineWidth = 14;
// Eight columns put 99 numbers on 13 rows: 99 / 8 is 12 in integer division, and one more row
// takes the remainder. At a pitch of 110 that makes the list's content 1430 high.
constexpr int kNumberColumns = 8;
constexpr float kNumberCell = 100;
constexpr TextStyle kLeft{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
constexpr int kCellFont = 56;

// A cell: its frame, the "FREE" mark of the centre, the plain face with the held mark under the number,
// and the face of a cell of a completed line.
platform::Template Cell() {
    // Each instantiation runs this lambda and gets its own nodes. The faces all fill the same
    // rectangle, so the item has to switch them on and off; nothing is hidden here.
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<BingoItem>(parent, "BingoItem", Kit::Centered(0, 0, kCell, kCell));
        Kit::Panel(*item, "Back", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
        item->goFree = Kit::Label(*item, "Free", "FREE", Kit::Fill(), {Theme::kFontSmall, Theme::kAccent});
        item->card.parent = Kit::Node(*item, "Card", Kit::Fill());
        auto* held =
            Kit::Picture(*item->card.parent, "Get", Theme::Picture(ThemePicture::Slot), Kit::Fill(), false);
        held->SetColor({1.0f, 0.72f, 0.82f, 1});
        item->card.goGet = held;
        // Created after the held mark, so that the number is drawn over it.
        item->card.txtNumber =
            Kit::Label(*item->card.parent, "Number", "", Kit::Fill(), {kCellFont, Theme::kInk});
        // The completed face has a number label of its own, because the plain face and its label
        // are switched off together.
        auto* completed = Kit::Panel(*item, "CardBingo", Kit::Fill(), ThemePicture::Slot);
        completed->SetColor(Theme::kGold);
        completed->raycastTarget = false;
        item->cardBingo.parent = completed;
        item->cardBingo.txtNumber =
            Kit::Label(*completed, "Number", "", Kit::Fill(), {kCellFont, Theme::kInk});
        return item;
    });
}

// The mark of a line: a bar through the centres of its five cells, in the grid's own units.
void LineMark(platform::SceneObject& lines, Bingo& bingo, int line) {
    // 840 - 80 = 760. The centres of the outer cells lie 4 * 170 = 680 apart, so the bar runs 40
    // past each of them.
    const float length = kGridSide - kCell / 2;
    platform::RectData rect;
    float angle = 0;
    if (line < 5) {
        rect = Kit::Centered(0, (2 - line) * kPitch, length, kLineWidth);
    } else if (line < 10) {
        rect = Kit::Centered((line - 7) * kPitch, 0, kLineWidth, length);
    } else {
        // A diagonal is longer than a side by the square root of two, about 1075 instead of 760.
        // It is laid out flat through the grid's centre and then turned.
        rect = Kit::Centered(0, 0, length * std::sqrt(2.0f), kLineWidth);
        // Line 10 falls from the top-left corner, line 11 rises from the bottom-left one.
        angle = line == 10 ? -45.0f : 45.0f;
    }
    auto* mark = Kit::Node<BingoLineAnimation>(lines, "Line" + std::to_string(line), rect);
    mark->SetLocalRotation({0, 0, angle});
    // The clips of BuildAnimator find the bar by the name "Bar"; under another name it would not
    // be animated.
    auto* bar = Kit::Node<platform::Image>(*mark, "Bar", Kit::Fill());
    bar->SetColor({0.9f, 0.2f, 0.4f, 1});
    bar->raycastTarget = false;
    BingoLineAnimation::BuildAnimator(*mark);
    // Hidden until its line is to be shown, since activating the mark is what starts its clip.
    mark->SetActive(false);
    // Both members of the entry point at the same object, once as the node to switch on and once
    // as the animation to play.
    bingo.bingoLineAnim[static_cast<size_t>(line)] = {mark, mark};
}

// P is deduced from the popup and from the handler alike, so the handler must be declared in the
// popup's own class. The button sits at the bottom edge of the body, x units from its middle; 280
// wide and 300 apart, three of them leave gaps of 20.
template <class P>
void Button(platform::SceneObject& body, const char* name, const char* label, float x, P& popup,
            void (P::*handler)(), Kit::ButtonStyle style = Kit::ButtonStyle::Secondary) {
    platform::Button* button = Kit::LabelledButton(
        body, name, label, Kit::Anchored({0.5f, 0}, {x, Theme::kButtonSize.y / 2}, {280, 110}), style);
    if (auto* text = dynamic_cast<platform::Text*>(button->Find("Label"))) text->fontSize = Theme::kFontSmall;
    Kit::OnClick(*button, popup, handler);
}

}  // namespace

platform::Template Bingo::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* bingo = Kit::Root<Bingo>(parent, "Bingo");
        Kit::Blocker(*bingo);
        platform::SceneObject* body =
            Kit::TitledPanel(*bingo, "Panel", Kit::Centered(0, 0, {1000, 1420}), "ビンゴ").body;
        // Templates are only stored here; the cells, the number list and the reward panel are
        // instantiated from them later.
        bingo->bingoItem = Cell();
        bingo->bingoGetNumber = BingoGetNumber::Layout();
        bingo->bingoGetReward = BingoGetReward::Layout();
        // A markup label, because the event period arrives with a colour tag in its text.
        bingo->txtDetails = Kit::MarkupLabel(*body, "Details", "", Kit::Top(60), kLeft);
        bingo->txtSituation =
            Kit::Label(*body, "Situation", "", Kit::Top(80, 70), {Theme::kFontBody, Theme::kAccent});

        auto* frame =
            Kit::Panel(*body, "Card", Kit::Anchored({0.5f, 1}, {0, -170}, {kGridSide + 40, kGridSide + 40}),
                       ThemePicture::Panel);
        frame->raycastTarget = false;
        auto* grid =
            Kit::Node<platform::GridLayoutGroup>(*frame, "Grid", Kit::Centered(0, 0, kGridSide, kGridSide));
        // Cell size and gap must stay those LineMark calculates with, otherwise the bars miss the
        // centres of the cells.
        grid->cellSize = {kCell, kCell};
        grid->spacing = {kCellGap, kCellGap};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        bingo->gridBingoCard = grid;
        // The same rectangle as the grid, so that both share one centre, but a separate node: as
        // children of the grid the bars would be arranged like cells. Coming after the grid, it is
        // drawn over the numbers.
        auto* lines = Kit::Node(*frame, "Lines", Kit::Centered(0, 0, kGridSide, kGridSide));
        for (int line = 0; line < kLineCount; ++line) LineMark(*lines, *bingo, line);

        Button(*body, "GetNumber", "ナンバー一覧", -300, *bingo, &Bingo::OnGetNumber,
               Kit::ButtonStyle::Primary);
        Button(*body, "Information", "イベント情報", 0, *bingo, &Bingo::OnBingoInfo);
        Button(*body, "Close", "閉じる", 300, *bingo, &Bingo::OnClose);
        return bingo;
    });
}

platform::Template BingoGetNumber::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = Kit::Root<BingoGetNumber>(parent, "BingoGetNumber");
        Kit::Blocker(*popup);
        platform::SceneObject* body =
            Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, {1000, 1400}), "ナンバー一覧").body;
        popup->bingoItem = Cell();
        popup->txtGetNumber =
            Kit::Label(*body, "GetNumber", "", Kit::Top(80), {Theme::kFontBody, Theme::kInk});
        auto list = Kit::ListWith<platform::GridLayoutGroup>(*body, "Numbers", Kit::Inset(0, 150, 0, 100));
        list.content->cellSize = {kNumberCell, kNumberCell};
        list.content->spacing = {kCellGap, kCellGap};
        list.content->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        list.content->constraintCount = kNumberColumns;
        list.content->childAlignment = platform::TextAnchor::UpperCenter;
        // 99 numbers at most: the content holds every row.
        list.content->Rect().sizeDelta.y = (99 / kNumberColumns + 1) * (kNumberCell + kCellGap);
        popup->numberNode = list.content;
        Button(*body, "Close", "閉じる", 0, *popup, &BingoGetNumber::OnClose);
        return popup;
    });
}

platform::Template BingoGetReward::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* panel = Kit::Root<BingoGetReward>(parent, "BingoGetReward");
        Kit::Blocker(*panel, 0.35f);
        // The name "Panel" is the path the clip below scales, so the two must change together.
        auto* frame = Kit::Panel(*panel, "Panel", Kit::Centered(0, 0, {760, 560}));
        Kit::Label(*frame, "Caption", "BINGO報酬獲得！", Kit::Top(110, 30),
                   {Theme::kFontTitle, Theme::kAccent});
        panel->imgReward = Kit::Picture(*frame, "imgReward", nullptr, Kit::Centered(0, 10, 200, 200));
        panel->txtName = Kit::Label(*frame, "txtName", "", Kit::Bottom(110, 40), Theme::Body());
        // It swells in, stays, and shrinks away; the end removes it.
        auto* animator = panel->AddChild<platform::Animator>("Animator");
        // The panel overshoots to 1.1 at 0.25 s, rests at full size from 0.35 s to 1.75 s and is
        // gone at 2.0 s. The clip's length, the last key and the end event share that time and
        // have to move together.
        auto clip = std::make_shared<platform::AnimationClip>("bingo_reward", 2.0f);
        clip->Scale("Panel", {{0, {0, 0, 1}},
                              {0.25f, {1.1f, 1.1f, 1}},
                              {0.35f, {1, 1, 1}},
                              {1.75f, {1, 1, 1}},
                              {2.0f, {0, 0, 1}}});
        clip->AddEvent(2.0f, kEndEvent);
        animator->AddState("bingo_reward", clip);
        return panel;
    });
}

}  // namespace morvane
