// The present box against a scripted game server: the pages of 20 and their buttons, rows reused across
// pages, the heart cap, the keys of the receive requests, what a reply presents, the nearly-full
// warning and the notice that leads into the box.
#include "outgame/events/PresentBox.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/RewardManager.h"
#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "data/userFriendPresentBoxList.h"
#include "data/userPresentBoxList.h"
#include "outgame/cards/CardGet.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/Mission.h"
#include "outgame/events/PresentBoxAlert.h"
#include "ui/kit/Kit.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The one card the master data holds during these tests. Card presents and card replies both name
// it, so a lookup by this id finds the entry SetUp adds.
constexpr int kCardId = 103307;

// Serves both present types because they share these field names. The title carries the sequence,
// so a test can tell by its text which present a row shows: sequence 21 gives "プレゼント21".
template <class Entry>
Entry Present(int64_t seq, int rewardType, int rewardCnt = 1, int rewardId = 0) {
    Entry p;
    p.presentSeq = seq;
    p.rewardType = rewardType;
    p.rewardId = rewardId;
    p.rewardCnt = rewardCnt;
    p.title = "プレゼント" + std::to_string(seq);
    p.body = "本文";
    return p;
}

// A card's level list with a single entry. The outer braces are the array's one element, and the
// pairs inside them make it an object.
nlohmann::json Level() {
    return nlohmann::json::array({{{"level", 1}, {"exp", 0}, {"maxExp", 100}, {"suicidePctg", 5}}});
}

// Logs in, then opens the box through the popup manager and drives its handlers directly. A test
// sets what the server answers through reply and reads what was asked from received.
class PresentBoxTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        // With room for 100 presents the warnings begin at a badge count of 90, which is why the
        // tests below try 89 and 90.
        GameData::Instance()._userData->maxPresentBoxCnt = 100;
        MstIdolCard card;
        card.cardId = kCardId;
        card.memberId = 3;
        card.rarityType = 7;
        MasterData::Instance().mstIdolCardList->push_back(card);
        // The handler reads reply when a request arrives, so a test may change it between two
        // receives. The request is recorded first, whether the reply is a success or a failure.
        server->On("receivePresentBox", [this](const nlohmann::json& request) {
            received.push_back(request);
            return reply;
        });
    }
    // The master data is a singleton that outlives the test. Without the clear, each further test
    // would add another copy of the same card.
    void TearDown() override {
        MasterData::Instance().mstIdolCardList->clear();
        ClientTestWorld::TearDown();
    }

    // Own presents count up from 1000 and friends' presents from 2000, so a sequence in a request
    // tells both the tab and the position. The own present at index 20, the first of page 2, is
    // 1020. Friends' presents are one heart each, which brings the heart cap into play.
    PresentBox* Open(int ownCount, int friendCount, bool isChecke = true) {
        auto own = std::make_shared<userPresentBoxList>();
        for (int i = 0; i < ownCount; ++i) own->push_back(Present<userPresentBox>(1000 + i, 2, 100));
        auto friends = std::make_shared<userFriendPresentBoxList>();
        for (int i = 0; i < friendCount; ++i)
            friends->push_back(Present<userFriendPresentBox>(2000 + i, RewardManager::reward_heart, 1));
        return Open(own, friends, isChecke);
    }
    // EXPECT_NE records a failed opening but lets the code run on, so callers still assert the
    // result before they use it.
    PresentBox* Open(std::shared_ptr<userPresentBoxList> own,
                     std::shared_ptr<userFriendPresentBoxList> friends, bool isChecke = true) {
        auto* box = dynamic_cast<PresentBox*>(popups->ShowPresentBox(own, friends, isChecke));
        EXPECT_NE(box, nullptr);
        return box;
    }
    // The presents of the rows shown, by sequence.
    static std::vector<PresentBoxItem*> Rows(PresentBox& box) {
        std::vector<PresentBoxItem*> rows;
        platform::SceneObject* content = box.scrollRects[box.pageType]->content.Get();
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            // A row marked for destruction can still be a child of the content until the frame
            // ends, so it is not counted as shown.
            auto* item = dynamic_cast<PresentBoxItem*>(content->Child(i));
            if (item && !item->IsDestroying()) rows.push_back(item);
        }
        return rows;
    }
    // Looks at the last popup of one layer. The result is null both when the layer is empty and
    // when its last popup is of another type, so a null check also tests the type.
    template <class T>
    T* Newest(bool topmost) {
        auto& stack = topmost ? popups->topLayerItems : popups->baseLayerItems;
        return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().Get());
    }
    // An empty string means that no DialogOK is last on that layer, or that it has no text. Tests
    // compare with "" to prove that no message came up.
    std::string NewestText(bool topmost) {
        auto* dialog = Newest<DialogOK>(topmost);
        return dialog && dialog->text_body ? dialog->text_body->GetText() : "";
    }
    // True once the server has seen the requests, which does not mean the client has handled the
    // reply. Tests that look at the result wait with Shown as well. The limit turns a request that
    // never comes into a failed assertion instead of an endless wait.
    bool Received(size_t count) {
        return harness->StepUntil([&] { return received.size() >= count; }, 10);
    }
    // Steps until the reply has shown its result.
    bool Shown(const std::function<bool()>& done) { return harness->StepUntil(done, 10); }
    void SetHearts(int hearts) { GameData::Instance()._userData->heart = hearts; }

    MenuPopup* popups = nullptr;
    // By default a receive succeeds without cards, so the box shows resultMsg. Tests add keys to
    // it or replace it whole.
    nlohmann::json reply = {{"resultMsg", "受け取りました。"},
                            {"cardLevelUpInfoList", nlohmann::json::array()}};
    std::vector<nlohmann::json> received;
};

TEST_F(PresentBoxTest, PagesOfTwentyWithTheirButtons) {
    struct Case {
        int count;
        int maxPage;
        size_t lastPageRows;
    };
    // The counts sit on both sides of a page border: 20 presents fill one page, the 21st opens a
    // second with a single row, and 40 fill two exactly.
    const Case cases[] = {{0, 0, 0}, {20, 1, 20}, {21, 2, 1}, {40, 2, 20}};
    for (const Case& c : cases) {
        PresentBox* box = Open(c.count, 0);
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(box->goNothing->ActiveSelf(), c.count == 0);
        EXPECT_EQ(box->goExclamations[PresentBox::page_own]->ActiveSelf(), c.count > 0);
        EXPECT_EQ(box->txtPageNow->GetText(), "1");
        // An empty box has no pages, yet its label must read "1": max(0, 1) is 1.
        EXPECT_EQ(box->txtPageMax->GetText(), std::to_string(std::max(c.maxPage, 1)));
        EXPECT_FALSE(box->btnForward->Interactable());
        EXPECT_EQ(box->btnNext->Interactable(), c.maxPage > 1);
        EXPECT_EQ(box->btnReceive->Interactable(), c.count > 0);
        EXPECT_EQ(Rows(*box).size(), std::min<size_t>(c.count, 20));
        if (c.maxPage > 1) {
            box->OnNext();
            harness->Step();
            EXPECT_EQ(box->txtPageNow->GetText(), "2");
            // Surplus rows of the fuller page are gone at the end of the frame.
            EXPECT_EQ(Rows(*box).size(), c.lastPageRows);
            EXPECT_EQ(Rows(*box)[0]->present.presentSeq, 1020);
            EXPECT_TRUE(box->btnForward->Interactable());
            EXPECT_FALSE(box->btnNext->Interactable());
        }
        // The box is closed and a frame run before the next case, so each case starts with a box
        // of its own.
        box->OnClose();
        harness->Step();
    }
}

// Both lists are longer than 20, so each tab has a second page. Turning the own tab to page 2 must
// leave the friends tab on page 1, and coming back must find the own tab where it was.
TEST_F(PresentBoxTest, TabsKeepTheirOwnPageAndTheFriendsTabStaysOnItsFirst) {
    PresentBox* box = Open(25, 21);
    ASSERT_NE(box, nullptr);
    box->OnNext();
    box->tabs[PresentBox::page_friend]->SetIsOn(true);
    ASSERT_EQ(box->pageType, PresentBox::page_friend);
    EXPECT_TRUE(box->scrollRects[PresentBox::page_friend]->ActiveSelf());
    EXPECT_FALSE(box->scrollRects[PresentBox::page_own]->ActiveSelf());
    EXPECT_EQ(box->txtPageNow->GetText(), "1");
    EXPECT_TRUE(box->btnNext->Interactable());
    box->OnNext();
    // The stored page counts from 0 while the label counts from 1, so page 1 here is the one shown
    // as "2".
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_friend].page, 1);
    box->tabs[PresentBox::page_own]->SetIsOn(true);
    EXPECT_EQ(box->txtPageNow->GetText(), "2");
}

TEST_F(PresentBoxTest, ARowReusedForAnotherKindDropsItsCard) {
    auto own = std::make_shared<userPresentBoxList>();
    own->push_back(Present<userPresentBox>(1, RewardManager::reward_card, 1, kCardId));
    // Sequences 2 to 20 are 19 presents. With the card in front they fill page 1, which leaves the
    // 300 coins of sequence 21 alone on page 2, in the row that held the card.
    for (int i = 2; i <= 20; ++i) own->push_back(Present<userPresentBox>(i, RewardManager::reward_coin, 100));
    own->push_back(Present<userPresentBox>(21, RewardManager::reward_coin, 300));
    PresentBox* box = Open(own, nullptr);
    ASSERT_NE(box, nullptr);
    PresentBoxItem* first = Rows(*box)[0];
    EXPECT_EQ(first->cardNode->ChildCount(), 1u);
    EXPECT_EQ(first->txtCount->GetText(), "x1");
    box->OnNext();
    harness->Step();
    // The same pointer proves that the row was reused and not built anew. Otherwise the empty card
    // node checked next would prove nothing.
    ASSERT_EQ(Rows(*box)[0], first);
    EXPECT_EQ(first->cardNode->ChildCount(), 0u);
    EXPECT_EQ(first->txtTitle->GetText(), "プレゼント21");
    EXPECT_EQ(first->txtCount->GetText(), "x300");
}

// With 100 hearts, 5 more would make 105 and are refused, while 4 more make 104 and are requested.
// The highest total let through is thus 104.
TEST_F(PresentBoxTest, HeartsAboveTheCapAreRefusedWithoutARequest) {
    auto own = std::make_shared<userPresentBoxList>();
    own->push_back(Present<userPresentBox>(7, RewardManager::reward_heart, 4));
    own->push_back(Present<userPresentBox>(8, RewardManager::reward_heart, 5));
    PresentBox* box = Open(own, nullptr);
    ASSERT_NE(box, nullptr);
    SetHearts(100);
    Rows(*box)[1]->OnReceive();
    EXPECT_EQ(NewestText(false), PresentBox::kHeartCapText);
    Newest<DialogOK>(false)->OnOK();
    Rows(*box)[0]->OnReceive();
    // The refused present is tried first, so the first request to arrive being for sequence 7 also
    // shows that sequence 8 sent none.
    ASSERT_TRUE(Received(1));
    EXPECT_EQ(received[0].value("presentBoxType", 0), 1);
    // The fallback of -1 differs from both valid values, so a request without the key fails here
    // instead of passing as 0.
    EXPECT_EQ(received[0].value("isBulk", -1), 0);
    EXPECT_EQ(received[0].value("presentSeq", 0), 7);
}

TEST_F(PresentBoxTest, ReceivingAFriendsPageAsksFirstAndStopsAtTheHeartCap) {
    PresentBox* box = Open(0, 25);
    ASSERT_NE(box, nullptr);
    box->tabs[PresentBox::page_friend]->SetIsOn(true);
    // At 104 hearts even a single heart goes over, so the receive is refused before the question
    // is asked. At 103 one heart still fits and the question comes, although the page holds 20
    // hearts.
    SetHearts(104);
    box->OnAllReceive();
    EXPECT_EQ(NewestText(true), PresentBox::kHeartCapText);
    Newest<DialogOK>(true)->OnOK();
    harness->Step();

    SetHearts(103);
    box->OnAllReceive();
    auto* ask = Newest<DialogOKCancel>(true);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text_body->GetText(), PresentBox::kReceiveAllText);
    ask->OnCancel();
    // The frames give a request sent in spite of the cancel time to reach the server before the
    // list is found empty.
    harness->Step(3);
    EXPECT_TRUE(received.empty());
    box->OnAllReceive();
    Newest<DialogOKCancel>(true)->OnOK();
    ASSERT_TRUE(Received(1));
    EXPECT_EQ(received[0].value("presentBoxType", 0), 2);
    EXPECT_EQ(received[0].value("isBulk", -1), 1);
    // A bulk receive names its page by the sequence of the first present on it, here 2000 for page
    // 1 of the friends tab.
    EXPECT_EQ(received[0].value("presentSeq", 0), 2000);
}

TEST_F(PresentBoxTest, AReplyPresentsItsCardsOrTheServersMessageAndRebuildsTheBox) {
    PresentBox* box = Open(30, 0);
    ASSERT_NE(box, nullptr);
    int few = 0, many = 0;
    const auto counting = [](int& made) {
        // The templates build real card popups and count them. made is itself a reference, so the
        // capture leads to few or many and stays valid after counting returns; both must outlive
        // the use of the templates.
        return platform::Template([&made](platform::SceneObject& parent) -> platform::SceneObject* {
            ++made;
            return Kit::Root<CardGet>(parent, "CardGet");
        });
    };
    box->cardGetTemplates = {counting(few), counting(many)};

    // No card: the message; the box follows the reply's lists, back on page 1.
    box->OnNext();
    // The list stays in reply for the rest of the test. Later replies therefore rebuild the box
    // with the same single present, and its row 0 can be received again and again.
    reply["userPresentBoxList"] =
        nlohmann::json::array({{{"presentSeq", 5}, {"rewardType", 2}, {"rewardCnt", 9}}});
    reply["isDispSyogoDialog"] = true;
    box->OnAllReceive();
    Newest<DialogOKCancel>(true)->OnOK();
    ASSERT_TRUE(Received(1));
    // The request went out from page 2, so it carries the first sequence of that page, 1000 + 20.
    EXPECT_EQ(received[0].value("presentSeq", 0), 1020);
    ASSERT_TRUE(Shown([&] { return !NewestText(true).empty(); }));
    EXPECT_EQ(NewestText(true), "受け取りました。");
    EXPECT_TRUE(GameData::Instance()._userData->isDispSyogoDialog);
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_own].count, 1);
    EXPECT_EQ(box->txtPageNow->GetText(), "1");
    ASSERT_EQ(Rows(*box).size(), 1u);
    EXPECT_EQ(Rows(*box)[0]->present.presentSeq, 5);
    Newest<DialogOK>(true)->OnOK();

    // Three cards take the first card get popup, four the second.
    for (const int cards : {3, 4}) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < cards; ++i) list.push_back({{"cardId", kCardId}, {"cardLevelUpList", Level()}});
        reply["cardLevelUpInfoList"] = list;
        // The sum is taken before the receive, so the wait ends when either template is built.
        // Which of the two it was is checked after the loop.
        const int before = few + many;
        Rows(*box)[0]->OnReceive();
        ASSERT_TRUE(Shown([&] { return few + many > before; }));
    }
    EXPECT_EQ(few, 1);
    EXPECT_EQ(many, 1);
    // The message was closed above, so an empty top layer shows that the card replies brought up
    // no message of their own.
    EXPECT_TRUE(popups->topLayerItems.empty());

    // A reply without the list presents no card, whatever an earlier reply left.
    reply.erase("cardLevelUpInfoList");
    Rows(*box)[0]->OnReceive();
    ASSERT_TRUE(Shown([&] { return !NewestText(true).empty(); }));
    EXPECT_EQ(few + many, 2);
    EXPECT_EQ(NewestText(true), "受け取りました。");
}

TEST_F(PresentBoxTest, AFailedReceiveKeepsTheBox) {
    PresentBox* box = Open(3, 0);
    ASSERT_NE(box, nullptr);
    // Replaces the whole reply, so no message or list of a success is left in it.
    reply = {{"resultType", 1}, {"resultCode", 9}, {"dialogMsg", "受け取れません。"}};
    Rows(*box)[2]->OnReceive();
    ASSERT_TRUE(Shown([&] { return Newest<DialogNetError>(true) != nullptr; }));
    // All three presents must still be there: a present may not leave the box before the server
    // has confirmed the receipt.
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_own].count, 3);
    EXPECT_EQ(Rows(*box).size(), 3u);
}

TEST_F(PresentBoxTest, TheNearlyFullWarningComesOnlyFromHomesOpening) {
    auto& badges = *GameData::Instance()._userInfo->userIconBudgeList;
    userIconBudge counter;
    counter.budgeType = userIconBudge::badge_present;
    struct Case {
        int dispCnt;
        bool isChecke;
        bool warned;
    };
    // The box holds one present in each case, so the warning follows the badge count and not the
    // list. At 90 it comes, at 89 it does not, and with isChecke false even 95 stays quiet.
    for (const Case& c : {Case{89, true, false}, Case{90, true, true}, Case{95, false, false}}) {
        badges.clear();
        counter.dispCnt = c.dispCnt;
        badges.push_back(counter);
        PresentBox* box = Open(1, 0, c.isChecke);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(NewestText(true), c.warned ? PresentBox::NearlyFullText(100) : "") << c.dispCnt;
        EXPECT_EQ(box->txtComment->GetText(), "アイテム数が100件を超えた時、古いものから順に削除されます。");
        popups->CloseAll();
        harness->Step();
    }
}

// The missions raise the notice when their reply finds the box within 10 of its capacity.
TEST_F(PresentBoxTest, TheMissionsRaiseTheNoticeOfANearlyFullBox) {
    server->On("getMissionInfo", [](const nlohmann::json&) { return nlohmann::json::object(); });
    auto& badges = *GameData::Instance()._userInfo->userIconBudgeList;
    userIconBudge counter;
    counter.budgeType = userIconBudge::badge_present;
    for (const int dispCnt : {89, 90}) {
        badges.clear();
        counter.dispCnt = dispCnt;
        badges.push_back(counter);
        popups->ShowMission();
        auto* mission = Newest<Mission>(false);
        ASSERT_NE(mission, nullptr);
        // pageType leaves page_none once the mission reply has been taken in. Looking for the
        // notice earlier would find none at either count.
        ASSERT_TRUE(Shown([&] { return mission->pageType != Mission::page_none; }));
        harness->Step();
        EXPECT_EQ(Newest<PresentBoxAlert>(false) != nullptr, dispCnt == 90) << dispCnt;
        popups->CloseAll();
        harness->Step();
    }
}

TEST_F(PresentBoxTest, TheNoticeOpensTheBoxWithoutTheWarningAndStaysOnAFailure) {
    auto& badges = *GameData::Instance()._userInfo->userIconBudgeList;
    userIconBudge counter;
    counter.budgeType = userIconBudge::badge_present;
    // 99 is well over the threshold of 90, so a box that did warn would put a dialog on the top
    // layer, which must be empty at the end.
    counter.dispCnt = 99;
    badges.push_back(counter);
    server->On("getPresentBoxInfo", [](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1}, {"resultCode", 9}, {"dialogMsg", "取得できません。"}};
    });
    auto* alert = popups->AddChild<PresentBoxAlert>(PresentBoxAlert::Layout(), false);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->txtMessage->GetText(), PresentBox::NearlyFullText(100));
    alert->OnShowPresentBox();
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<DialogNetError>(true) != nullptr; }, 10));
    // The very same notice must still be last on its layer, so the player can try again after the
    // error.
    EXPECT_EQ(Newest<PresentBoxAlert>(false), alert);

    // Takes the place of the failing handler for the same request. The reply leaves out the
    // friends' list, which must count as 0 presents.
    server->On("getPresentBoxInfo", [](const nlohmann::json&) {
        return nlohmann::json{
            {"userPresentBoxList", nlohmann::json::array({{{"presentSeq", 1}, {"rewardType", 2}}})}};
    });
    popups->CloseAll();
    alert = popups->AddChild<PresentBoxAlert>(PresentBoxAlert::Layout(), false);
    alert->OnShowPresentBox();
    PresentBox* box = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (box = Newest<PresentBox>(false)) != nullptr; }, 10));
    harness->Step();
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_own].count, 1);
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_friend].count, 0);
    EXPECT_TRUE(popups->topLayerItems.empty());
    // A single popup on the base layer means that the notice closed itself when the box opened.
    EXPECT_EQ(popups->baseLayerItems.size(), 1u);
}

}  // namespace
}  // namespace morvane
