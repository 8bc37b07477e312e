// The small views of the start: the splash's timing, the title's member slide show, the rules tutorial's
// pages, the favourite-member choice and the return-to-match notice.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "outgame/entry/OchimodoriView.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/Splash.h"
#include "outgame/entry/TitleAnimation.h"
#include "outgame/entry/Tutorial.h"
#include "platform/render/Sprite.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_MemberInfo.h"

namespace morvane {
namespace {

// Made on the first call and then shared by the tests that follow in this program.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// Gives the tests a bare popup manager on a canvas, without the title scene around it. Popups are
// added to it straight from their layouts, and time moves only when a test steps or advances the
// harness.
class EntryViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder();
        popups = Kit::Root<MenuPopup>(*h.AddCanvas(), "MenuPopup");
        // One frame lets the new manager start before a test adds popups to it.
        h.Step();
    }
    platform::testing::UiHarness h;
    // Points into the scene owned by h, so it is not deleted here and is valid only as long as the
    // harness.
    MenuPopup* popups = nullptr;
};

TEST_F(EntryViewsTest, TheSplashHoldsEachPictureASecondAndCrossFadesThenOpensTheMenu) {
    int menuLoads = 0;
    // A counter stands in for the real menu scene, so the test sees how often the splash opens it
    // and builds nothing else.
    h.GetRuntime().RegisterScene("menu", [&](platform::SceneObject&) { ++menuLoads; });
    Splash::BuildScene(h.Scene());
    auto* splash = h.Scene().FindInChildren<Splash>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->spSplashs.size(), 2u);
    h.Step();
    EXPECT_EQ(splash->txtSplash->GetText(), splash->spSplashs[0].caption);
    // At 1.2 s the hold of 1 s is over and the fade out, which lasts until 1.5 s, has begun: alpha
    // is below 1 but the caption is still the first.
    h.Advance(1.2);  // held, then fading out
    EXPECT_LT(splash->imgSplash->GetColor().a, 1.0f);
    EXPECT_EQ(splash->txtSplash->GetText(), splash->spSplashs[0].caption);
    // Now at 1.7 s, inside the second picture's fade in from 1.5 to 2.0 s. The caption has
    // therefore changed while no picture is fully visible.
    h.Advance(0.5);  // the second picture fades in
    EXPECT_EQ(splash->txtSplash->GetText(), splash->spSplashs[1].caption);
    // Two holds of 1 s, two fades out and one fade in of 0.5 s each: 3.5 s in all.
    h.Advance(1.6);
    // At 3.3 s the last fade out is still running. The next advance passes 3.5 s and loads the
    // menu; a further second shows that it is not loaded twice.
    EXPECT_EQ(menuLoads, 0);
    h.Advance(0.4);
    EXPECT_EQ(menuLoads, 1);
    h.Advance(1.0);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(EntryViewsTest, TheTitleSlideShowMovesEachTeamOnToItsNextPictures) {
    auto* show = h.Scene().AddChild<TitleAnimation>("TitleAnimation");
    // Seven tiny textures named p0 to p6: the name alone tells which picture a slot holds.
    std::vector<std::shared_ptr<platform::Sprite>> pictures;
    for (int i = 0; i < 7; ++i)
        pictures.push_back(
            platform::Sprite::Whole(std::make_shared<platform::Texture>("p" + std::to_string(i), 1, 1)));
    auto slots = [&](TitleAnimation::Team& team, int count) {
        for (int i = 0; i < count; ++i) {
            auto* back = show->AddChild<platform::Image>("Back");
            team.slots.push_back({back, back->AddChild<platform::Image>("Front")});
        }
    };
    TitleAnimation::Team& many = show->teams[0];
    many.pictures = pictures;
    slots(many, 5);
    // As many pictures as slots: the same pictures after every change.
    TitleAnimation::Team& even = show->teams[1];
    even.pictures.assign(pictures.begin(), pictures.begin() + 3);
    slots(even, 3);
    // Reads the picture names slot by slot and checks on the way that front and back show the same
    // sprite, so each call also proves that no change is left half done. An empty slot reads as
    // "-".
    auto shown = [&](TitleAnimation::Team& team) {
        std::vector<std::string> names;
        for (auto& slot : team.slots) {
            const auto sprite = slot.imgFront->GetSprite();
            EXPECT_EQ(sprite, slot.imgBack->GetSprite());
            names.push_back(sprite ? sprite->texture->Name() : "-");
        }
        return names;
    };
    // Pictures and slots are in place before this first frame, after which the slots are expected
    // to be filled from the start of the list.
    h.Step();
    EXPECT_EQ(shown(many), (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
    EXPECT_EQ(shown(even), (std::vector<std::string>{"p0", "p1", "p2"}));
    // A change moves on by the number of slots and wraps at the number of pictures. With 5 slots
    // and 7 pictures the first slot goes from p0 to p5, then to p3, as 10 modulo 7 is 3. With 3 of
    // each it comes back to p0.
    show->CoverAnimation(0);
    EXPECT_EQ(shown(many), (std::vector<std::string>{"p5", "p6", "p0", "p1", "p2"}));
    show->CoverAnimation(0);
    EXPECT_EQ(shown(many), (std::vector<std::string>{"p3", "p4", "p5", "p6", "p0"}));
    show->CoverAnimation(1);
    EXPECT_EQ(shown(even), (std::vector<std::string>{"p0", "p1", "p2"}));
    // Indexes past either end are ignored; the last check shows that the first team did not move.
    show->CoverAnimation(4);  // no such team
    show->CoverAnimation(-1);
    EXPECT_EQ(shown(many), (std::vector<std::string>{"p3", "p4", "p5", "p6", "p0"}));
}

TEST_F(EntryViewsTest, TheTutorialAdvancesByItselfToItsLastPageWhereItCanBeClosedOnce) {
    auto* tutorial = popups->AddChild<Tutorial>(Tutorial::Layout(), false);
    ASSERT_NE(tutorial, nullptr);
    int closes = 0;
    tutorial->Show(1, true, [&] { ++closes; });
    platform::Button* close = tutorial->tutorialDatas[Tutorial::tutorial_mahjong].btn;
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(tutorial->introductionItems.size(), 3u);
    EXPECT_FALSE(close->Interactable());
    // Each page waits 5 s, then the row slides on.
    h.Advance(6);
    EXPECT_EQ(tutorial->page, 1);
    EXPECT_FALSE(close->Interactable());
    h.Advance(6);
    EXPECT_EQ(tutorial->page, 2);
    EXPECT_TRUE(close->Interactable());
    h.Advance(11);  // the last page stays
    EXPECT_EQ(tutorial->page, 2);

    // An arrow ends the automatic advance for good.
    tutorial->OnLeft();
    // Long enough for two automatic turns, yet the page stays at 1, where the arrow put it.
    h.Advance(11);
    EXPECT_EQ(tutorial->page, 1);
    // Closing twice must call back once, so a double tap cannot continue the flow two times.
    tutorial->OnClose();
    tutorial->OnClose();
    EXPECT_EQ(closes, 1);
}

TEST_F(EntryViewsTest, TheFavouriteChoiceListsCurrentMembersAndAnswersItsChoiceOnce) {
    MasterData& master = MasterData::Instance();
    master.mstIdolMemberList->clear();
    // Of the four members, 2 has graduated and 3 is on the hidden list set below, which leaves 1
    // and 4 in the order of the master list.
    for (int id : {1, 2, 3, 4}) {
        MstIdolMember member;
        member.memberId = id;
        member.memberName = "メンバー" + std::to_string(id);
        member.isGraduate = id == 2;
        master.mstIdolMemberList->push_back(member);
    }
    GameData& game = GameData::Instance();
    game.notDispOshiMemberIdList = {3};
    game.enableDownloadBundle = false;  // nothing to load: every tap is taken at once
    auto* select = popups->AddChild<OshimenSelect>(OshimenSelect::Layout(), false);
    std::vector<int> answers;
    select->Show([&](int memberId) { answers.push_back(memberId); });
    std::vector<int> listed;
    for (const OshimenItem* item : select->oshimenItems) listed.push_back(item->mstIdolMember.memberId);
    EXPECT_EQ(listed, (std::vector<int>{1, 4}));
    EXPECT_FALSE(select->btnSelect->Interactable());

    // The second tap replaces the first choice. Item 1 is the member with id 4, because the items
    // follow the filtered list and not the ids.
    select->oshimenItems[0]->OnTap();
    select->oshimenItems[1]->OnTap();
    ASSERT_TRUE(select->mstIdolMember);
    EXPECT_EQ(select->mstIdolMember->memberId, 4);
    EXPECT_EQ(select->commonMemberInfo->txtName->GetText(), "メンバー4");
    EXPECT_FALSE(select->oshimenItems[0]->isSelected);
    // The second OK must add no answer, so the list holds a single 4.
    select->OnOK();
    select->OnOK();
    EXPECT_EQ(answers, std::vector<int>{4});
    // Both lists belong to process-wide objects and would otherwise change what later tests see.
    master.mstIdolMemberList->clear();
    game.notDispOshiMemberIdList.clear();
}

TEST_F(EntryViewsTest, TheReturnNoticeSaysWhenTheRejoinTimedOutAndAnswersOnce) {
    auto* view = popups->AddChild<OchimodoriView>(OchimodoriView::Layout(), false);
    ASSERT_NE(view, nullptr);
    int answers = 0;
    // The limit is 10 s. The checks stand just before it, at 9.9 s, and just after it, at 10.1 s:
    // the text changes and the OK button appears only once the limit has passed.
    view->Show(10, [&] { ++answers; });
    h.Advance(9.9);
    EXPECT_EQ(view->text_desc->GetText(), OchimodoriView::kRejoining);
    EXPECT_FALSE(view->btn_ok->ActiveSelf());
    h.Advance(0.2);
    EXPECT_EQ(view->text_desc->GetText(), OchimodoriView::kFailed);
    EXPECT_TRUE(view->btn_ok->ActiveSelf());
    // Two taps on OK give one answer, as with the other popups tested here.
    view->OnOK();
    view->OnOK();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace morvane
