#include "mahjong/match/views/CommandInputView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/scene/TurnOffer.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/MachihaiView.h"
#include "mahjong/match/views/NakiSelectView.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/TestHands.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

class CommandInputTest : public ::testing::Test {
protected:
    CommandInputTest() {
        Game::Instance().Init();
        auto* canvas = h.AddCanvas();
        view = canvas->AddChild<CommandInputView>("CommandInputView");
        view->Init(nullptr);
        h.Step();
    }
    ~CommandInputTest() override { Game::Instance().guideActive = true; }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (platform::Button* b : {view->btnPon, view->btnChi, view->btnkan, view->btnReach, view->btnAgari,
                                    view->btn99, view->btnCancel}) {
            if (b->ActiveSelf()) names.push_back(b->Name());
        }
        return names;
    }

    platform::testing::UiHarness h;
    CommandInputView* view = nullptr;
};

TEST_F(CommandInputTest, TheButtonsFollowTheOffering) {
    const struct {
        const char* what;
        TurnOffer offer;
        std::vector<std::string> shown;
        bool isRon;
    } cases[] = {
        {"a discard to pon or ron",
         {.ron = true, .pon = true, .pass = true},
         {"btnPon", "btnAgari", "btnCancel"},
         true},
        {"a winning draw",
         {.tsumo = true, .reach = true, .selectDiscard = true},
         {"btnReach", "btnAgari", "btnCancel"},
         false},
        // The nine-terminals draw is not offered beside a win.
        {"nine terminals", {.nineTerminals = true, .selectDiscard = true}, {"btn99", "btnCancel"}, false},
        {"nine terminals and a win",
         {.tsumo = true, .nineTerminals = true},
         {"btnAgari", "btnCancel"},
         false},
        {"a plain turn", {.selectDiscard = true}, {}, false},
    };
    for (const auto& c : cases) {
        view->Show(&c.offer);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(view->isRon, c.isRon) << c.what;
    }
    view->Show(nullptr);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(view->active);
}

// Each switch shows exactly one of its two buttons, none while the guide is on; tapping the shown one
// flips the switch.
TEST_F(CommandInputTest, TheOptionSwitchesFlipAndHideInGuideMode) {
    Game& g = Game::Instance();
    const struct {
        bool Game::*field;
        platform::Button* CommandInputView::*on;
        platform::Button* CommandInputView::*off;
    } switches[] = {
        {&Game::agariAuto, &CommandInputView::ButtonAutoOn, &CommandInputView::ButtonAutoOff},
        {&Game::nakiAri, &CommandInputView::ButtonNakiAri, &CommandInputView::ButtonNakiNashi},
        {&Game::tsumogiri, &CommandInputView::ButtonTsumogiriOn, &CommandInputView::ButtonTsumogiriOff},
        {&Game::showShutamp, &CommandInputView::ButtonShutampOn, &CommandInputView::ButtonShutampOff},
    };
    g.guideActive = true;
    h.Step();
    for (const auto& s : switches) {
        EXPECT_FALSE((view->*s.on)->ActiveSelf());
        EXPECT_FALSE((view->*s.off)->ActiveSelf());
    }
    g.guideActive = false;
    for (const auto& s : switches) {
        const bool start = g.*s.field;
        h.Step();
        platform::Button* shown = start ? view->*s.on : view->*s.off;
        platform::Button* hidden = start ? view->*s.off : view->*s.on;
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(hidden->ActiveSelf());
        ASSERT_TRUE(h.Tap(*shown));
        EXPECT_EQ(g.*s.field, !start);
        h.Step();
        EXPECT_FALSE(shown->ActiveSelf());
        EXPECT_TRUE(hidden->ActiveSelf());
    }
}

NakiPattern Pattern(int haiId, int index1, int index2, bool mark = false) {
    NakiPattern p;
    p.haiId = haiId;
    p.haiIndex1 = index1;
    p.haiIndex2 = index2;
    p.showMark = mark;
    return p;
}

// Four chis: three columns, the choices laid from the last pattern to the first, the called tile
// sideways; a choice reports its pattern's index, the cancel reports nothing chosen.
TEST_F(CommandInputTest, SeveralChisOpenAChoiceOfThreeColumns) {
    NakiSelectView& choice = *view->nakiSelectView;
    std::vector<int> chosen;
    int cancels = 0;
    choice.onChoice = [&](int id, NakiSelectiItem::NakiType) { chosen.push_back(id); };
    choice.onCancel = [&] { ++cancels; };
    const int tehai[14] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    const std::vector<NakiPattern> patterns = {Pattern(0x04, 0, 1), Pattern(0x04, 1, 3),
                                               Pattern(0x04, 3, 4, true),
                                               Pattern(0x04 | MahjongConst::AKAHAI_BIT, 1, 3)};
    choice.SetChiPattern(patterns, tehai);
    h.Step();
    EXPECT_TRUE(choice.ActiveSelf());
    EXPECT_EQ(choice.columns, 3);
    ASSERT_EQ(choice.items.size(), 4u);
    EXPECT_EQ(choice.items[0]->id, 3);
    EXPECT_EQ(choice.items[3]->id, 0);
    const NakiSelectiItem& marked = *choice.items[1];
    EXPECT_EQ(marked.id, 2);
    EXPECT_TRUE(marked.iconMark->ActiveSelf());
    EXPECT_FALSE(choice.items[0]->iconMark->ActiveSelf());
    EXPECT_EQ(marked.hai1, 0x04);
    EXPECT_EQ(marked.hai2, 0x05);
    EXPECT_EQ(marked.hai3, 0x06);
    EXPECT_EQ(marked.hai[0]->LocalTransform().rotation.z, 90);
    EXPECT_EQ(marked.hai[1]->LocalTransform().rotation.z, 0);
    EXPECT_FALSE(marked.hai[3]->ActiveSelf());
    ASSERT_TRUE(h.Tap(*marked.Parent()));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(choice.ActiveSelf());
    choice.SetChiPattern(patterns, tehai);
    h.Step();
    ASSERT_TRUE(h.Tap(*choice.FindInChildren<platform::Button>("Cancel")));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(chosen.size(), 1u);
    // While a choice is open the buttons wait under it.
    choice.SetChiPattern(patterns, tehai);
    const TurnOffer offer{.chi = true, .pass = true};
    view->Show(&offer);
    EXPECT_TRUE(Shown().empty());
}

// An added kan and a closed kan: two choices, the closed kan (the later pattern) first with its outer
// tiles face down, the added kan showing the meld it joins with the called tile sideways.
TEST_F(CommandInputTest, AnAddedAndAClosedKanOpenAChoiceOfTwo) {
    NakiSelectView& choice = *view->nakiSelectView;
    int tehai[14] = {};
    for (int i = 0; i < 4; ++i) tehai[2 + i] = 0x31;
    tehai[13] = 0x15;
    int furo[20] = {};
    furo[0] = 0x15;
    furo[1] = 0x15 | MahjongConst::NAKARE_BIT;
    furo[2] = 0x15;
    NakiPattern kakan;
    kakan.haiId = 0x15;
    kakan.haiIndex1 = 13;
    NakiPattern ankan;
    ankan.haiId = 0x31;
    ankan.haiIndex1 = 2;
    ankan.haiIndex2 = 3;
    ankan.haiIndex3 = 4;
    ankan.haiIndex4 = 5;
    choice.SetKanPattern({kakan, ankan}, tehai, furo, [](int haiId) { return haiId == 0x31 ? 4 : 1; });
    h.Step();
    EXPECT_EQ(choice.columns, 2);
    ASSERT_EQ(choice.items.size(), 2u);
    const NakiSelectiItem& closed = *choice.items[0];
    EXPECT_EQ(closed.type, NakiSelectiItem::NakiType::ANKAN);
    EXPECT_EQ(closed.id, 1);
    EXPECT_TRUE(closed.hai[0]->ActiveSelf());
    EXPECT_EQ(closed.hai2, 0x31);
    const NakiSelectiItem& added = *choice.items[1];
    EXPECT_EQ(added.type, NakiSelectiItem::NakiType::KAKAN);
    EXPECT_EQ(added.hai2, 0x15 | MahjongConst::NAKARE_BIT);
    EXPECT_EQ(added.hai4, 0x15);
    EXPECT_EQ(added.hai[0]->LocalTransform().rotation.z, 0);
    EXPECT_EQ(added.hai[1]->LocalTransform().rotation.z, 90);
    EXPECT_EQ(added.hai[3]->LocalTransform().rotation.z, 90);
}

// The waits preview of the local seat, on an offline table with hands written after a deal.
class WaitsPreview : public ::testing::Test {
protected:
    void SetUp() override {
        routing_.Init(&table_.gc());
        table_.field().Haipai();
    }
    // Writes seat 0's hand (its last tile the drawn one) and answers the slot of a tile.
    int Deal(const std::string& hand, const std::string& thrown) {
        test::SetSeat(0, hand);
        for (int seat = 1; seat < 4; ++seat) test::SetSeat(seat, "19m19p19s1234567z");
        for (int i = 0; i < 14; ++i) {
            if (S::TEHAI[0][i] == test::Hai(thrown)) return i;
        }
        return -1;
    }

    platform::Random random_{42};
    LocalInputManager routing_;
    test::OfflineTable table_{&routing_, {.wallRandom = &random_, .cpuRandom = &random_}};
};

TEST_F(WaitsPreview, TheWaitsAfterTheThrowWithTheirCountsAndMarks) {
    // Throwing the east wind leaves 234m 567m 234s 66s 46p: the 5p closes it, all simples.
    int slot = Deal("234m567m234s66s46p1z", "1z");
    ASSERT_GE(slot, 0);
    MachihaiView::Waits w = MachihaiView::Compute(0, slot, false);
    ASSERT_EQ(w.waits.size(), 1u);
    EXPECT_EQ(w.waits[0].kind, test::Hai("5p"));
    EXPECT_EQ(w.waits[0].remain, S::HAI_COUNT[0][test::Hai("5p")]);
    EXPECT_FALSE(w.waits[0].nashi);
    EXPECT_FALSE(w.furiten);
    // Throwing a tile the hand needs leaves no wait.
    EXPECT_TRUE(MachihaiView::Compute(0, Deal("234m567m234s66s46p1z", "2m"), false).waits.empty());
    // With a terminal run the closed kanchan has no yaku, unless the throw declares riichi.
    slot = Deal("123m567m234s66s46p1z", "1z");
    w = MachihaiView::Compute(0, slot, false);
    ASSERT_EQ(w.waits.size(), 1u);
    EXPECT_TRUE(w.waits[0].nashi);
    EXPECT_FALSE(MachihaiView::Compute(0, slot, true).waits[0].nashi);
    // A wait among the seat's own discards is furiten; the engine's hand stays as it was.
    S::SUTEHAI[0][0] = test::Hai("5p");
    const TehaiArray before = S::TEHAI[0];
    EXPECT_TRUE(MachihaiView::Compute(0, slot, false).furiten);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(S::TEHAI[0][i], before[i]);
}

}  // namespace
}  // namespace morvane::mahjong
