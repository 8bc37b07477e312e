/*
 * Presents a drawn hand and hands control back through the callback given to Show. Show reads the
 * already paid points from the game's table, works back to the scores before payment, fills the
 * four panels starting from the local seat, and starts the routine that counts the scores up and
 * then offers the next button. The counting, the panels and the button come from the base screen.
 * Standard builds the matching widget tree, which has to exist before Show can present anything.
 */
#include "mahjong/match/views/RyukyokuResultView.h"

#include <utility>

#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {

using C = MahjongConst;

// A mark outside the list, MARK_NONE included, hides the label; a panel without a label is left
// alone.
void RyukyokuResultView_member::SetTenpai(int mark) {
    if (!tenpai) return;
    const auto& names = RyukyokuResultView::MarkNames();
    const bool shown = mark >= 0 && mark < static_cast<int>(names.size());
    tenpai->SetActive(shown);
    if (shown) tenpai->SetText(names[static_cast<size_t>(mark)]);
}

// The result indexes BannerNames, so the two must keep the same order. An unlisted kind gets the
// plain draw banner, which keeps the index in range.
int RyukyokuResultView::BannerIndex(int ryukyokuId) {
    switch (ryukyokuId) {
        case C::RYUKYOKU_4FURENDA:
            return 1;
        case C::RYUKYOKU_4KAIKAN:
            return 2;
        case C::RYUKYOKU_4CHAREACH:
            return 3;
        case C::RYUKYOKU_3CHAHO:
            return 4;
        default:
            return 0;
    }
}

const std::vector<std::string>& RyukyokuResultView::BannerNames() {
    static const std::vector<std::string> names = {"流局", "四風連打", "四槓散了", "四家立直", "三家和"};
    return names;
}

// In the order of the TENPAI_MARK values, which SetTenpai uses as the index.
const std::vector<std::string>& RyukyokuResultView::MarkNames() {
    static const std::vector<std::string> names = {"不聴", "聴牌", "流し満貫"};
    return names;
}

RyukyokuResultView::TENPAI_MARK RyukyokuResultView::MarkOf(const RyukyokuResult& r, int seat) {
    // Tested first, as it overrides the tenpai marks: a seat with a winning result gets the
    // nagashi mark and the others none.
    if (r.IsNagashiMangan()) return r.getAgariResultByPlayerIndex(seat) ? MARK_NAGASHI : MARK_NONE;
    // Aborted draws show no tenpai or noten, and the range check guards the index into isTempai.
    if (r.ryukyokuId != C::RYUKYOKU_NORMAL || seat < 0 || seat > 3) return MARK_NONE;
    return r.isTempai[seat] ? MARK_TENPAI : MARK_NOTEN;
}

void RyukyokuResultView::Show(const RyukyokuResult& r, std::function<void()> finish) {
    // Takes over the callback before the table check, so it is already in place when Fail runs.
    Begin(std::move(finish));
    Game& game = Game::Instance();
    if (!game.takuFieldData) {
        Fail();
        return;
    }
    const FieldData& table = game.Table();
    SetKyoku(r.ba, r.kyoku, table.lastHonba);
    ryukyokuId = r.ryukyokuId;
    if (ryukyokuType) ryukyokuType->SetText(BannerNames()[static_cast<size_t>(BannerIndex(r.ryukyokuId))]);
    isNagashiMangan = r.IsNagashiMangan();
    for (size_t i = 0; i < 4; ++i) {
        // Panel 0 is the local seat: with myPlayerIndex 2 the panels show seats 2, 3, 0, 1.
        const int seat = (table.myPlayerIndex + static_cast<int>(i)) % 4;
        const Player* p = table.player(seat);
        const int c = r.ScorePlus(seat);
        point_next[i] = p ? p->Points() : 0;
        point_plus[i] = c;
        // The points already include the payment, so it is taken off again: 26500 after +1500
        // starts the count at 25000.
        point_last[i] = point_next[i] - c;
        point_shown[i] = point_last[i];
        ranking_last[i] = p ? p->rankingLast : -1;
        ranking_next[i] = p ? p->ranking() : -1;
        auto* m = static_cast<RyukyokuResultView_member*>(members[i]);
        if (!m) continue;
        m->Set(p, point_last[i], c, HandResultView_member::PlateOf(c), ranking_last[i],
               seat == table.lastOya);
        m->SetTenpai(MarkOf(r, seat));
        m->ShowAmmount(true);
    }
    SetActive(true);
    StartRoutine(TaskShow());
}

platform::Routine RyukyokuResultView::TaskShow() {
    co_await platform::Wait(0.5f);
    bool changed = false;
    for (int plus : point_plus) changed = changed || plus != 0;
    // When nobody pays, the count is skipped and the button follows the first half second.
    if (changed) {
        BeginCount();
        while (CountStep()) co_await platform::NextFrame();
        co_await platform::NextFrame();
        EndCount();
    }
    ShowNextButton();
}

platform::Template RyukyokuResultView::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<RyukyokuResultView>(parent, "RyukyokuResultView");
        Kit::Blocker(*view, 0.45f);
        auto* panel = Kit::Panel(*view, "Panel", Kit::Centered(0, 0, 1020, 1180));
        view->text_kyoku =
            Kit::Label(*panel, "text_kyoku", "", Kit::Centered(0, 510, 500, 70), Theme::Body());
        view->ryukyokuType = Kit::Label(*panel, "ryukyokuType", "", Kit::Centered(0, 390, 700, 130),
                                        {Theme::kFontLarge, Theme::kAccent});
        for (size_t i = 0; i < 4; ++i) {
            // Panels 112 high at a pitch of 125 leave gaps of 13: their centres lie at 230, 105,
            // -20 and -145.
            auto* m = Kit::Node<RyukyokuResultView_member>(
                *panel, "member" + std::to_string(i),
                Kit::Centered(0, 230 - 125.0f * static_cast<float>(i), 940, 112));
            BuildMember(*m);
            m->tenpai = Kit::Label(*m, "tenpai", "", Kit::Centered(-40, 38, 160, 36),
                                   {Theme::kFontCaption, Theme::kAccent});
            // The cast in Show relies on each panel being of this derived type.
            view->members[i] = m;
        }
        BuildNext(*view, *panel, -420);
        view->SetActive(false);
        return view;
    });
}

}  // namespace morvane::mahjong
