// The table's effect overlay: which cut-in and member picture each announcement shows, the draw banners,
// the text marks moving to their seat, and the member bundle's pictures.
#include "mahjong/match/views/FxView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mahjong/rules/MahjongConst.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;

// Every test starts from one overlay built from the real template under a harness canvas and
// initialised for member 12. The raw view pointer is only borrowed from that scene, so it is
// usable as long as h is.
class Effects : public ::testing::Test {
protected:
    Effects() {
        view = platform::Instantiate<FxView>(FxView::Standard(), h.AddCanvas());
        view->Init(12);
    }
    // Walks the tree depth first and returns the names of the marks a player would see. An
    // inactive node is skipped with its whole subtree, so a mark under a hidden parent does not
    // count. The names come out in child order, which the exact comparisons below rely on.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        std::function<void(const platform::SceneObject&)> walk = [&](const platform::SceneObject& node) {
            for (size_t i = 0; i < node.ChildCount(); ++i) {
                const platform::SceneObject& child = *node.Child(i);
                if (!child.ActiveSelf()) continue;
                // Calling rfind with position 0 can match only at the start of the name, so this
                // is a prefix test. A matching node is recorded and not entered, which keeps a
                // cut-in's own member picture out of the list.
                if (child.Name().rfind("cutin", 0) == 0 || child.Name().rfind("text", 0) == 0 ||
                    child.Name().rfind("ryukyoku", 0) == 0 || child.Name().rfind("seatFx", 0) == 0) {
                    names.push_back(child.Name());
                } else {
                    walk(child);
                }
            }
        };
        walk(*view);
        return names;
    }

    platform::testing::UiHarness h;
    FxView* view = nullptr;
};

TEST_F(Effects, EachCutInShowsItsOwnBandWithItsMemberPicture) {
    // Pictures are pushed by hand in PICTURE order, so that an enum value is also the index of its
    // sprite. Each texture is a separate object, and a wrong pick shows up as a different pointer.
    for (int i = 0; i < FxView::PICTURE_COUNT; ++i)
        view->spriteCutinMember.push_back(
            platform::Sprite::Whole(std::make_shared<platform::Texture>("p" + std::to_string(i), 1, 1)));
    struct Case {
        std::function<void()> show;
        const char* cutin;
        int picture;
    };
    const std::vector<Case> cases = {
        {[&] { view->ShowCutinPon(); }, "cutinPon", FxView::NAKI},
        {[&] { view->ShowCutinChi(); }, "cutinChi", FxView::NAKI},
        {[&] { view->ShowCutinKan(); }, "cutinKan", FxView::NAKI},
        {[&] { view->ShowCutinReach(); }, "cutinReach", FxView::REACH},
        {[&] { view->ShowCutinRon(false); }, "cutinRon1", FxView::RON1},
        {[&] { view->ShowCutinRon(true); }, "cutinRon2", FxView::RON2},
        {[&] { view->ShowCutinHoora(false); }, "cutinHoora1", FxView::TSUMO1},
        {[&] { view->ShowCutinHoora(true); }, "cutinHoora2", FxView::TSUMO2},
    };
    for (const Case& c : cases) {
        // A cut-in stays until the next Clear, so without this call the band of the previous case
        // could still be in the list.
        view->Clear();
        c.show();
        // Comparing the whole list also fails when a second band is active beside the expected
        // one.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.cutin});
        auto* cutin = dynamic_cast<FxCutinItem*>(view->Find(c.cutin));
        // The assertion is fatal because the next statement dereferences the pointer.
        ASSERT_NE(cutin, nullptr);
        EXPECT_EQ(cutin->spriteMember->GetSprite(), view->spriteCutinMember[static_cast<size_t>(c.picture)])
            << c.cutin;
    }
}

TEST_F(Effects, WithoutTheMemberBundleCutInsPlayWithoutAPicture) {
    // No bundle service here: nothing arrived, nothing is loading.
    EXPECT_TRUE(view->IsReady());
    EXPECT_TRUE(view->spriteCutinMember.empty());
    view->ShowCutinRon(true);
    // The band itself must play even with no sprite to show; only the picture node inside it stays
    // hidden.
    EXPECT_TRUE(view->cutinRon2->ActiveSelf());
    EXPECT_FALSE(view->cutinRon2->spriteMember->ActiveSelf());
    EXPECT_EQ(FxView::PictureNames(12)[FxView::TSUMO2], "cutin_tumo02_12");
    EXPECT_EQ(FxView::BundleName(12), "fxmember12");
}

TEST_F(Effects, DrawBannersByKindAndNoneForNagashiMangan) {
    struct Case {
        int kind;
        std::vector<std::string> shown;
    };
    // The last row passes a bare 9 and, like nagashi mangan, expects an empty list instead of a
    // fallback banner.
    const std::vector<Case> cases = {
        {C::RYUKYOKU_NORMAL, {"ryukyokuNormal"}},      {C::RYUKYOKU_NAGASHIMANGAN, {}},
        {C::RYUKYOKU_4FURENDA, {"ryukyokuSufurenda"}}, {C::RYUKYOKU_4CHAREACH, {"ryukyokuSuchareach"}},
        {C::RYUKYOKU_4KAIKAN, {"ryukyokuSukaikan"}},   {C::RYUKYOKU_3CHAHO, {"ryukyokuSanchaho"}},
        {C::RYUKYOKU_9SYU9HAI, {"ryukyokuKyushu"}},    {9, {}},
    };
    for (const Case& c : cases) {
        view->Clear();
        view->ShowRyukyoku(c.kind);
        EXPECT_EQ(Shown(), c.shown) << c.kind;
    }
}

TEST_F(Effects, TextMarksMoveToTheirSeatAndRestart) {
    view->ShowTextPon(1);
    EXPECT_EQ(view->textPon->Parent(), view->nodeEffect[1]);
    // Moves the mark off its origin first. Without this the later check for x = 0 would pass even
    // if a second show did not reset the position.
    view->textPon->Rect().anchoredPosition = {40, 40};
    view->ShowTextPon(3);
    EXPECT_EQ(view->textPon->Parent(), view->nodeEffect[3]);
    EXPECT_EQ(view->textPon->Rect().anchoredPosition.x, 0);
    EXPECT_TRUE(view->textPon->ActiveSelf());
    // A win's cut-in gives way to the opened hands; the seats' texts stay.
    view->ShowCutinRon(false);
    EXPECT_TRUE(view->AnyCutinShown());
    view->HideCutins();
    EXPECT_FALSE(view->AnyCutinShown());
    EXPECT_TRUE(view->textPon->ActiveSelf());
    view->ShowTextPao(0);
    view->ShowTenpai(2);
    view->ShowNagashiMangan(0);
    // Seat 7 lies outside 0-3. No noten mark appears in the list below, so the call must have no
    // effect.
    view->ShowNoten(7);
    // The order is that of the seat nodes, 0, 2 and then 3, not the order of the calls above.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"seatFxNagashiMangan0", "textPao", "seatFxTenpai2", "textPon"}));
    view->Clear();
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace morvane::mahjong
