// The in-game checker on a member's content bundles from the content stand-in: the cut-ins and guide
// pictures of the member chosen, and an introduction's bundle given back when it ends.
#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "devtools/CheckerFxIntroHonnin.h"
#include "devtools/CheckerFxView.h"
#include "devtools/CheckerInGameMahjongMenu.h"
#include "devtools/CheckerMahjongScene.h"
#include "devtools/CheckerNavigationView.h"
#include "mahjong/match/views/FxView.h"
#include "match/ingame/FxIntroHonnin.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/content/ContentTestWorld.h"

namespace morvane {
namespace {

using testing::ContentTestWorld;

// Builds the checker scene with members 5 and 7, of whom only 5 has bundles published. Member 5 is
// first in the menu and so is the one chosen at the start; moving on one option reaches 7, a
// member without pictures.
class CheckerInBundles : public ::testing::Test {
protected:
    void SetUp() override {
        MasterData& master = MasterData::Instance();
        // The master table is shared by the whole process, so the fixture fills it afresh here and
        // empties it again in TearDown.
        master.mstIdolMemberList->clear();
        for (int id : {5, 7}) {
            MstIdolMember member;
            member.memberId = id;
            member.memberName = "member" + std::to_string(id);
            master.mstIdolMemberList->push_back(member);
        }
        std::vector<testing::TestAsset> cutins, guides;
        // The names come from the view's own list, so the bundle holds just what the view asks
        // for.
        for (const std::string& name : mahjong::FxView::PictureNames(5))
            cutins.push_back(ContentTestWorld::Picture(name));
        for (const char* type : CheckerNavigationView::types)
            guides.push_back(ContentTestWorld::Picture(std::string("guide_") + type + "_5"));
        // Published before the scene is built, because the menu chooses member 5 while the scene
        // starts and that begins the loading.
        world.Publish("fxmember5", cutins);
        world.Publish("guidemember5", guides);
        world.Publish("fxhonnin5", {ContentTestWorld::Picture("fx_honnin_member_5"),
                                    ContentTestWorld::Picture("fx_honnin_member_ef_5"),
                                    ContentTestWorld::Picture("fx_honnin_tx_5")});
        CheckerMahjongScene::BuildScene(world.harness.Scene());
        world.harness.Step();
        scene = world.harness.Scene().FindInChildren<CheckerMahjongScene>();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override { MasterData::Instance().mstIdolMemberList->clear(); }

    // Tells whether the store still keeps the bundle, which is how the tests see that it was given
    // back.
    bool Held(const std::string& bundle) const {
        return world.store->downloadedAssetBundleDic.count(bundle) != 0;
    }

    ContentTestWorld world;
    CheckerMahjongScene* scene = nullptr;
};

TEST_F(CheckerInBundles, ShowsTheMembersCutinsAndGuidePictures) {
    // Both views load on their own, so the test waits for the two of them before it reads any
    // picture.
    ASSERT_TRUE(
        world.StepUntil([&] { return scene->fxView->IsReady() && scene->navigationView->IsReady(); }));
    mahjong::FxView& fx = *scene->fxView->fxView;
    ASSERT_EQ(fx.spriteCutinMember.size(), 6u);
    // Cut-in 3 is the mangan form of tsumo, so the second of the two tsumo nodes must show.
    scene->ShowCutIn(3);
    ASSERT_TRUE(fx.cutinHoora2->ActiveSelf());
    ASSERT_NE(fx.cutinHoora2->spriteMember->GetSprite(), nullptr);
    EXPECT_EQ(fx.cutinHoora2->spriteMember->GetSprite()->name, "cutin_tumo02_5");
    CheckerNavigationView& guide = *scene->navigationView;
    ASSERT_TRUE(guide.image_guide->ActiveSelf());
    EXPECT_EQ(guide.image_guide->GetSprite()->name, "guide_A_5");
    guide.OnNextGuide();
    EXPECT_EQ(guide.image_guide->GetSprite()->name, "guide_B_5");
}

// The guide bundle of a member left before it arrives shows nothing and goes back.
TEST_F(CheckerInBundles, AGuideBundleOfAMemberLeftIsGivenBack) {
    // Leaves member 5 right after SetUp, while its guide bundle may still be on the way.
    scene->checkerInGameMahjongMenu->OnListMemberChange(true);
    // Waits for the old bundle's load to finish as well; without that, the bundle could count as
    // not held merely because it had not arrived.
    ASSERT_TRUE(world.StepUntil(
        [&] { return scene->navigationView->IsReady() && !world.store->IsLoading("guidemember5"); }));
    // Further steps give a late arrival the time to show itself wrongly or to be released.
    world.harness.Step(2);
    EXPECT_EQ(scene->navigationView->memberId, 7);
    EXPECT_FALSE(scene->navigationView->image_guide->ActiveSelf());
    EXPECT_FALSE(Held("guidemember5"));
}

// An introduction holds its bundle while it is shown; stopped, it gives it back at once.
TEST_F(CheckerInBundles, AnIntroductionGivesItsBundleBackWhenItEnds) {
    scene->ShowHonnin(5);
    CheckerFxIntroHonnin* intro = nullptr;
    // The introduction is looked up anew at each step, as the first child of the popup node. Its
    // effect becoming active is the sign that the pictures have come.
    ASSERT_TRUE(world.StepUntil([&] {
        intro = scene->goPopUp->ChildCount() ? dynamic_cast<CheckerFxIntroHonnin*>(scene->goPopUp->Child(0))
                                             : nullptr;
        return intro && intro->effect->ActiveSelf();
    }));
    EXPECT_EQ(intro->effect->member->GetSprite()->name, "fx_honnin_member_5");
    // Checked while the introduction is showing, so that the last check proves a release and not a
    // bundle that was never held.
    EXPECT_TRUE(Held("fxhonnin5"));
    intro->OnStopHonnin();
    // One step lets the destruction asked for by the stop take effect.
    world.harness.Step();
    EXPECT_FALSE(Held("fxhonnin5"));
}

}  // namespace
}  // namespace morvane
