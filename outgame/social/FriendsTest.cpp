// The friends menu and its pages against a scripted game server: rows from the refreshed lists, the
// gift countdown and advert, removal, the new marks, the refusals for a member's own account, the
// search with its request buttons, and the invitation answer.
#include <gtest/gtest.h>

#include "outgame/social/DialogFriendInvitation.h"
#include "outgame/social/FriendApproval.h"
#include "outgame/social/FriendList.h"
#include "outgame/social/FriendMenu.h"
#include "outgame/social/FriendRelease.h"
#include "outgame/social/FriendRequest.h"
#include "outgame/social/FriendSearch.h"
#include "outgame/social/SocialTestWorld.h"
#include "platform/net/Reachability.h"
#include "platform/services/ScriptedAdNetworks.h"
#include "platform/services/SocialShare.h"
#include "platform/services/UrlOpener.h"
#include "ui/services/AdsManager.h"
#include "ui/widgets/Common_Card_Base.h"

namespace morvane {
namespace {

using nlohmann::json;

// Plays the friends screens through their real handlers while a scripted server answers, then
// checks the widgets and the requests that were sent. The fixture keeps the server's view of the
// four friend lists in one array; a test edits it, opens a page through the menu, calls a row's or
// page's handler, and waits for the reply before it looks at the result. Since replies are made
// from the array at the moment of the request, a list must be changed before the action whose
// answer should show it. This helper makes one player record, in which the fields of extra replace
// the defaults.
json Player(const std::string& id, const std::string& name, json extra = json::object()) {
    json player = {{"userId", id},  {"playerName", name},      {"playerRank", 7}, {"userType", 1},
                   {"memberId", 2}, {"cardId", 102},           {"iconId", 1},     {"syogoId", 1},
                   {"syogoCnt", 1}, {"lastPlayMsg", "1時間前"}};
    player.update(extra);
    return player;
}

// The handlers registered here capture the fixture and read its fields when a request arrives, so
// a test can change lists_ or remainSecH at any time without registering them again.
class FriendsTest : public testing::SocialTestWorld {
protected:
    void SetUp() override {
        SocialTestWorld::SetUp();
        User().maxFriendCnt = 30;
        // Every getFriendInfo answers the list of its type from these.
        server->On("getFriendInfo", [this](const json& request) {
            // The request's type indexes both this table of reply keys and lists_: 1 friends, 2
            // waiting for approval, 3 sent requests, 4 recommended. Types start at 1, so entry 0
            // just keeps the numbers aligned.
            static const char* lists[] = {"", "userFriendList", "friendPendingList", "friendApplicationList",
                                          "recommendedFriendList"};
            const int type = request.value("type", 0);
            json reply = {{"userInfo", {{lists[type], lists_[type]}}}};
            // Only the friend list's reply carries the player record, which holds the gift
            // countdown and the friend limit. Opening that page therefore refreshes the record,
            // while opening the others leaves a test's changes to it alone.
            if (type == 1) reply["userData"] = {{"remainSecH", remainSecH}, {"maxFriendCnt", 30}};
            return reply;
        });
        // A change answers every list as it now stands, as the game server does.
        for (const char* command : {"breakFriend", "replyFriend", "cancelApplyFriend", "applyFriend",
                                    "resetNewFlg", "checkSendFriendHeart", "sendFriendHeart"}) {
            server->On(command, [this](const json&) {
                return json{{"userInfo",
                             {{"userFriendList", lists_[1]},
                              {"friendPendingList", lists_[2]},
                              {"friendApplicationList", lists_[3]},
                              {"recommendedFriendList", lists_[4]}}}};
            });
        }
    }

    template <class Page>
    Page& OpenPage(void (FriendMenu::*open)()) {
        // The menu is opened afresh for the page and given one frame before its handler is called.
        popups->ShowFriendMenu();
        harness->Step(1);
        auto* menu = Newest<FriendMenu>();
        // The fatal assertions of the test library need a function that returns void, so a
        // function that returns a page uses the expecting ones.
        EXPECT_NE(menu, nullptr);
        (menu->*open)();
        // Replies are counted over the whole test, so the count goes up with each page opened.
        // Waiting for just the first reply would return at once for the second page, before its
        // rows exist.
        EXPECT_TRUE(WaitForReply("getFriendInfo", ++pagesOpened_));
        auto* page = Newest<Page>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    template <class Row>
    static std::vector<Row*> Rows(const std::vector<platform::Ref<Row>>& refs) {
        std::vector<Row*> rows;
        for (const auto& ref : refs) rows.push_back(ref.Get());
        return rows;
    }

    // Arrays, not default values, because a default json value is null and the replies must carry
    // an empty list.
    json lists_[5] = {json::array(), json::array(), json::array(), json::array(), json::array()};
    // Seconds until a gift may be sent; at 0 the page opens with gifts allowed.
    int remainSecH = 0;
    size_t pagesOpened_ = 0;
};

TEST_F(FriendsTest, TheListShowsEveryFriendAndTheCount) {
    // The second player is the telling one: markup in the name, another user type and no gift
    // allowed, set against the defaults of the first.
    lists_[1] = {Player("100000001", "となりの雀士", {{"canSendHeart", true}}),
                 Player("100000002", "<b>まちの雀士</b>", {{"userType", 2}, {"canSendHeart", false}})};
    FriendList& page = OpenPage<FriendList>(&FriendMenu::OnFriendList);
    ASSERT_EQ(page.friendListItems.size(), 2u);
    // The count is the number of rows over the limit of 30 from the player record.
    EXPECT_EQ(page.txtListCount->GetText(), "フレンド一覧 2/30");
    const FriendListItem& second = *page.friendListItems[1].Get();
    // The tags have to show as plain characters, or a player could style a name at will.
    EXPECT_EQ(second.txtName->GetText(), "<b>まちの雀士</b>");
    EXPECT_FALSE(second.txtName->richText);
    EXPECT_EQ(second.txtName->GetColor(), second.nameColors.nameColoridol);
    // The record carries only memberId 2; the name shown is looked up from it.
    EXPECT_EQ(second.txtOshimen->GetText(), "海野 しずく");
    EXPECT_EQ(second.txtLastPlaye->GetText(), "最終プレイ:1時間前");
    EXPECT_NE(second.goCard->FindInChildren<Common_Card_Base>(), nullptr);
    // Gifts may be sent now: the buttons follow each friend's flag.
    EXPECT_TRUE(page.goAdText->ActiveSelf());
    EXPECT_TRUE(page.friendListItems[0].Get()->btnHeartSend->IsInteractable());
    EXPECT_FALSE(second.btnHeartSend->IsInteractable());

    // Removed from the server's list: the rebuilt page is empty.
    lists_[1] = json::array();
    // Called on the page directly, which skips the question that the row's button asks first. The
    // list was emptied beforehand so that the reply already lacks the friend.
    page.ReleaseFriend(page.friendListItems[0].Get()->friend_);
    ASSERT_TRUE(WaitForReply("breakFriend"));
    EXPECT_EQ(Sent("breakFriend")[0].value("targetUserId", ""), "100000001");
    EXPECT_TRUE(page.friendListItems.empty());
    EXPECT_EQ(page.txtListCount->GetText(), "フレンド一覧 0/30");
}

TEST_F(FriendsTest, TheGiftCountdownCountsFromTheLastReply) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // Minutes do not roll over into hours: 3725 is 62 times 60 plus 5, and 6000 gives three digits
    // of minutes. Below a minute both parts are still padded to two digits.
    for (const Case c : {Case{3725, "62:05"}, Case{6000, "100:00"}, Case{59, "00:59"}})
        EXPECT_EQ(FriendList::CountdownText(c.seconds), c.shown);

    lists_[1] = {Player("100000001", "となりの雀士", {{"canSendHeart", true}})};
    // Set before the page opens, as the countdown starts from the reply that opening it brings.
    remainSecH = 3;
    FriendList& page = OpenPage<FriendList>(&FriendMenu::OnFriendList);
    harness->Step(1);
    EXPECT_EQ(page.txtAdTime->GetText(), "CMを見てコインを送れるまであと<color=#FF3683FF>00:03</color>");
    EXPECT_FALSE(page.goAdText->ActiveSelf());
    // The friend's own flag allows a gift, so here it is the running countdown alone that disables
    // the button.
    EXPECT_FALSE(page.friendListItems[0].Get()->btnHeartSend->IsInteractable());
    // Slightly more than the three seconds, so that the end has surely passed; the two texts then
    // swap and the button becomes usable without another request.
    harness->Advance(3.05);
    EXPECT_TRUE(page.goAdText->ActiveSelf());
    EXPECT_FALSE(page.txtAdTime->ActiveSelf());
    EXPECT_TRUE(page.friendListItems[0].Get()->btnHeartSend->IsInteractable());
}

TEST_F(FriendsTest, AGiftIsSentAfterTheAdvertOrWhenNoneCouldBeShown) {
    platform::Reachability::Force(true);
    platform::ScriptedAdNetA adNetA;
    platform::ScriptedAdNetB adNetB;
    platform::AdNetworks::Install(&adNetA, &adNetB);
    harness->Scene().AddChild<AdsManager>("AdsManager");
    lists_[1] = {Player("100000001", "となりの雀士", {{"canSendHeart", true}})};
    FriendList& page = OpenPage<FriendList>(&FriendMenu::OnFriendList);
    // After the list's reply, which refreshed the player record.
    User().adType = AdsManager::adstype_adneta_only;

    // The advert has to be loaded before the button is pressed, and another load is supplied for
    // the second gift.
    adNetA.FillLoad();
    page.friendListItems[0].Get()->OnHeartSend();
    // The page remembers the receiver while the advert runs, because the gift is sent only after
    // the advert has ended.
    ASSERT_TRUE(harness->StepUntil([&] { return page.sendHeartUserId == "100000001"; }));
    // The reward comes first and the closing after it, which is how a fully watched advert ends.
    adNetA.ad->Paid();
    adNetA.ad->Close();
    ASSERT_TRUE(WaitForReply("sendFriendHeart"));

    adNetA.FillLoad();
    page.friendListItems[0].Get()->OnHeartSend();
    ASSERT_TRUE(harness->StepUntil([&] { return page.sendHeartUserId == "100000001"; }));
    // An advert that fails still leads to a gift; the request's type tells the server which of the
    // two happened.
    adNetA.ad->Fail();
    ASSERT_TRUE(WaitForReply("sendFriendHeart", 2));
    const auto sent = Sent("sendFriendHeart");
    EXPECT_EQ(sent[0].value("type", 0), FriendList::kAdvertFinished);
    EXPECT_EQ(sent[1].value("type", 0), FriendList::kAdvertFailed);
    EXPECT_EQ(sent[1].value("targetUserId", ""), "100000001");
    // The networks are locals of this test while the installed pointers are global, so they are
    // withdrawn before the locals go out of scope. The forced reachability is lifted for the same
    // reason: later tests share it.
    platform::AdNetworks::Install(nullptr, nullptr);
    platform::Reachability::Force(std::nullopt);
}

TEST_F(FriendsTest, RemovingAsksFirstAndAMembersAccountIsRefused) {
    lists_[1] = {Player("100000001", "となりの雀士")};
    FriendList& page = OpenPage<FriendList>(&FriendMenu::OnFriendList);
    // Changed after the page has opened, since the friend list's reply refreshes the player
    // record.
    User().userType = userData::idolAccount;
    page.friendListItems[0].Get()->OnRelease();
    EXPECT_EQ(NewestDialog(), "このアカウントでは\nこの機能を使用することができません。");
    Newest<DialogOK>()->OnOK();

    User().userType = userData::userAccount;
    page.friendListItems[0].Get()->OnRelease();
    auto* question = Newest<FriendRelease>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->txtMsg->GetText(), "となりの雀士さんを\nフレンドから解除しますか？");
    question->OnCancel();
    // A few frames give a wrongly sent request time to reach the server before its absence is
    // checked.
    harness->Step(5);
    EXPECT_TRUE(Sent("breakFriend").empty());
    page.friendListItems[0].Get()->OnRelease();
    Newest<FriendRelease>()->OnOK();
    ASSERT_TRUE(WaitForReply("breakFriend"));
}

// The cases cover both pages, both ways out, and rows with and without a mark. reset is the type
// expected in the request, or null when no request may go out.
TEST_F(FriendsTest, LeavingAPageClearsItsNewMarksOnlyWhenItHadAny) {
    struct Case {
        int type;
        bool isNew;
        bool close;
        const char* reset;
    };
    const Case cases[] = {
        {1, false, true, nullptr}, {1, true, true, "5"}, {2, true, false, "6"}, {2, false, false, nullptr}};
    size_t resets = 0;
    for (const Case& c : cases) {
        lists_[c.type] = {Player("100000001", "となりの雀士", {{"isNew", c.isNew}})};
        // One branch is cast to the base pointer because the two page types are unrelated to each
        // other and the conditional needs a common type.
        FriendPageBase* page =
            c.type == 1 ? static_cast<FriendPageBase*>(&OpenPage<FriendList>(&FriendMenu::OnFriendList))
                        : &OpenPage<FriendApproval>(&FriendMenu::OnFriendWait);
        if (c.close)
            page->OnClose();
        else
            page->OnReturn();
        if (c.reset) {
            // resets grows only for a case that expects a request, so it is also the exact total
            // that the check after the extra frames compares with, and an unexpected request in
            // any case shows up there.
            ASSERT_TRUE(WaitForReply("resetNewFlg", ++resets));
            EXPECT_EQ(Sent("resetNewFlg").back().value("targetTypes", ""), c.reset);
            EXPECT_EQ(Sent("resetNewFlg").back().value("targetIds", ""), "0");
        }
        harness->Step(3);
        EXPECT_EQ(Sent("resetNewFlg").size(), resets);
        // Close leaves with every popup; back returns to the menu.
        EXPECT_EQ(Newest<FriendMenu>() != nullptr, !c.close);
        // The back case leaves the menu open, so everything is closed before the next case opens a
        // menu of its own.
        popups->CloseAll();
        harness->Step(1);
    }
}

TEST_F(FriendsTest, AMembersAccountMayDeclineButNotAccept) {
    lists_[2] = {Player("100000003", "はるかな雀士")};
    // May be set before the page opens here, because the reply for this list carries no player
    // record to replace it.
    User().userType = userData::idolAccount;
    FriendApproval& page = OpenPage<FriendApproval>(&FriendMenu::OnFriendWait);
    ASSERT_EQ(page.friendApprovalItems.size(), 1u);
    page.friendApprovalItems[0].Get()->OnAccept();
    EXPECT_EQ(NewestDialog(), "このアカウントでは\nこの機能を使用することができません。");
    Newest<DialogOK>()->OnOK();
    // The refused acceptance sent nothing, so the row is still there to be declined; the list is
    // emptied now for the reply to the decline.
    lists_[2] = json::array();
    page.friendApprovalItems[0].Get()->OnDecline();
    ASSERT_TRUE(WaitForReply("replyFriend"));
    EXPECT_EQ(Sent("replyFriend")[0].value("targetUserId", ""), "100000003");
    // The fallback is true, so the check also fails if the field is absent from the request.
    EXPECT_FALSE(Sent("replyFriend")[0].value("isAccept", true));
    EXPECT_TRUE(page.friendApprovalItems.empty());
}

TEST_F(FriendsTest, ASentRequestCanBeWithdrawn) {
    lists_[3] = {Player("100000002", "まちの雀士")};
    FriendRequest& page = OpenPage<FriendRequest>(&FriendMenu::OnFriendRequest);
    ASSERT_EQ(page.friendRequestItems.size(), 1u);
    // Emptied before the withdrawal, so that the reply rebuilds the page without the row.
    lists_[3] = json::array();
    page.friendRequestItems[0].Get()->OnCancel();
    ASSERT_TRUE(WaitForReply("cancelApplyFriend"));
    EXPECT_EQ(Sent("cancelApplyFriend")[0].value("targetUserId", ""), "100000002");
    EXPECT_TRUE(page.friendRequestItems.empty());
}

TEST_F(FriendsTest, TheSearchTakesAWholeIdAndARequestDisablesOnlyItsRow) {
    lists_[4] = {Player("100000001", "となりの雀士"), Player("100000002", "まちの雀士")};
    FriendSearch& page = OpenPage<FriendSearch>(&FriendMenu::OnFriendSearch);
    ASSERT_EQ(page.friendSearchItems.size(), 2u);
    EXPECT_TRUE(page.friendSearchItems[0].Get()->btnRequest->IsInteractable());
    // One character short and one too many, eight and ten, around the required nine.
    for (const char* text : {"10000000", "1000000011"}) {
        page.input->SetText(text);
        harness->Step(1);
        EXPECT_FALSE(page.btnSearch->IsInteractable()) << text;
        // The handler is called although the button is disabled, to show that it checks the length
        // itself.
        page.OnSearch();
    }
    harness->Step(3);
    EXPECT_TRUE(Sent("searchFriend").empty());

    server->On("searchFriend", [](const json& request) {
        // A single id is known to this server; a search for another one gets an answer without a
        // result, which is not an error.
        if (request.value("targetUserId", "") != "100000002") return json{{"isSuccessSearch", false}};
        return json{{"isSuccessSearch", true},
                    {"searchResult", Player("100000002", "まちの雀士", {{"status", 0}})}};
    });
    page.input->SetText("100000009");
    // The button's state follows the input on the next frame, so a frame has to pass before it is
    // checked.
    harness->Step(1);
    EXPECT_TRUE(page.btnSearch->IsInteractable());
    page.OnSearch();
    ASSERT_TRUE(WaitForReply("searchFriend"));
    EXPECT_TRUE(page.goNothing->ActiveSelf());
    EXPECT_FALSE(page.goSearch->ActiveSelf());
    // A search without a hit must leave no row behind, and the "nothing found" text takes the
    // hint's place.
    EXPECT_EQ(page.searchItem.Get(), nullptr);

    page.input->SetText("100000002");
    // No frame is needed between typing and searching, as the handler reads the input directly.
    page.OnSearch();
    ASSERT_TRUE(WaitForReply("searchFriend", 2));
    FriendSearchItem* hit = page.searchItem.Get();
    // The pointer is used again after the request was answered, so the hit's row must outlive that
    // reply, although it carries all four lists.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->txtName->GetText(), "まちの雀士");
    hit->OnRequest();
    ASSERT_TRUE(WaitForReply("applyFriend"));
    EXPECT_EQ(Sent("applyFriend")[0].value("targetUserId", ""), "100000002");
    EXPECT_FALSE(hit->btnRequest->IsInteractable());
    // The same player among the recommended rows keeps a usable button.
    EXPECT_TRUE(page.friendSearchItems[1].Get()->btnRequest->IsInteractable());
    // A recommended row goes through the same request and, once answered, disables its own button.
    page.friendSearchItems[0].Get()->OnRequest();
    ASSERT_TRUE(WaitForReply("applyFriend", 2));
    EXPECT_FALSE(page.friendSearchItems[0].Get()->btnRequest->IsInteractable());
}

TEST_F(FriendsTest, AHitThatMayNotBeAskedShowsADisabledButton) {
    FriendSearch& page = OpenPage<FriendSearch>(&FriendMenu::OnFriendSearch);
    server->On("searchFriend", [](const json&) {
        // Status 1 stands for any value other than 0: the player is shown, but may not be asked.
        return json{{"isSuccessSearch", true},
                    {"searchResult", Player("100000002", "まちの雀士", {{"status", 1}})}};
    });
    page.input->SetText("100000002");
    page.OnSearch();
    ASSERT_TRUE(WaitForReply("searchFriend"));
    ASSERT_NE(page.searchItem.Get(), nullptr);
    EXPECT_FALSE(page.searchItem.Get()->btnRequest->IsInteractable());
    User().userType = userData::idolAccount;
    // Called directly past the disabled button: a member's account gets the refusal message
    // whatever the row's status is.
    page.searchItem.Get()->OnRequest();
    EXPECT_EQ(NewestDialog(), "このアカウントでは\nこの機能を使用することができません。");
}

TEST_F(FriendsTest, TheMenuShowsTheIdAndBadgesAndSharesTheInvitation) {
    GameData::Instance().encryptUserId = "123456789";
    // An empty list of badges, so both marks must start hidden.
    GameData::Instance()._userInfo->userIconBudgeList = std::make_shared<userIconBudgeList>();
    popups->ShowFriendMenu();
    harness->Step(1);
    FriendMenu& menu = *Newest<FriendMenu>();
    EXPECT_EQ(menu.txtUserId->GetText(), "123456789");
    EXPECT_FALSE(menu.iconNew->ActiveSelf());
    EXPECT_FALSE(menu.approvalWaitFriendBadge.node->ActiveSelf());
    userIconBudge pending;
    pending.budgeType = userIconBudge::badge_pending;
    pending.dispCnt = 3;
    // Copied and then changed, with a different count on purpose: 3 and 1 make sure that the
    // number shown is the pending count alone and not the sum.
    userIconBudge present = pending;
    present.budgeType = userIconBudge::badge_friend_present;
    present.dispCnt = 1;
    GameData::Instance()._userInfo->userIconBudgeList->push_back(pending);
    GameData::Instance()._userInfo->userIconBudgeList->push_back(present);
    // The badges are added while the menu is open and one frame is enough, so the menu reads the
    // list again as it runs, not just when it opens.
    harness->Step(1);
    EXPECT_TRUE(menu.iconNew->ActiveSelf());
    EXPECT_TRUE(menu.approvalWaitFriendBadge.node->ActiveSelf());
    EXPECT_EQ(menu.approvalWaitFriendBadge.num->GetText(), "3");

    server->On("createSnsInviteUrl", [](const json&) {
        // The message holds a space and a "#" because both need escaping in a URL; a bare "#"
        // would start the fragment and cut off the rest.
        return json{{"urlMessage", "一緒に遊ぼう! 招待 #1"}};
    });
    platform::RecordingSocialShare share;
    platform::ScopedSocialShare sharing(share);
    platform::RecordingUrlOpener opener;
    platform::ScopedUrlOpener opening(opener);
    // Neither way of sharing is available, which forces the fallbacks: a message for the first
    // button and a web page for the second.
    share.lineResult = platform::SocialShare::NotAvailable;
    share.socialResult = platform::SocialShare::NotAvailable;
    menu.OnLine();
    ASSERT_TRUE(WaitForReply("createSnsInviteUrl"));
    EXPECT_EQ(NewestDialog(), "LINEアプリがインストールされていないため\n使用することができません。");
    menu.OnTwitter();
    ASSERT_TRUE(WaitForReply("createSnsInviteUrl", 2));
    // Both presses tried the share service before falling back, hence two posts but a single
    // opened URL.
    ASSERT_EQ(share.posts.size(), 2u);
    EXPECT_EQ(share.posts[1].message, "一緒に遊ぼう! 招待 #1");
    ASSERT_EQ(opener.opened.size(), 1u);
    // A reverse search limited to position 0 finds the text only at the start, so this checks that
    // the URL begins with the share address.
    EXPECT_EQ(opener.opened[0].rfind(menu.twitterShareUrl, 0), 0u);
    EXPECT_EQ(opener.opened[0].find(' '), std::string::npos);
    EXPECT_NE(opener.opened[0].find("%23"), std::string::npos);

    // A member's own account may not invite.
    User().userType = userData::idolAccount;
    menu.OnLine();
    harness->Step(3);
    // Still the two requests from before, so the refusal comes before anything is sent.
    EXPECT_EQ(Sent("createSnsInviteUrl").size(), 2u);
}

TEST_F(FriendsTest, TheInvitationClosesOnAnyReplyAndFinishesOnlyOnSuccess) {
    InviteFriend inviter;
    inviter.userId = "100000001";
    inviter.playerName = "となりの雀士";
    // The stored invitation and the flag below stand for a pending invitation; whether they
    // survive the answer is what this test follows.
    User().inviteFriend = std::make_shared<InviteFriend>(inviter);
    popups->isShowDispDialog = true;
    server->On("replyFriend", [](const json&) {
        // A reply with an error result. The dialog still closes, but the invitation and the flag
        // stay, so the invitation is not lost.
        return json{{"resultType", 1}, {"resultCode", 1107}, {"dialogMsg", "失敗"}, {"nextSceneType", 1}};
    });
    ASSERT_NE(popups->ShowDialogFriendInvitation(inviter), nullptr);
    auto* dialog = Newest<DialogFriendInvitation>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtComment->GetText(),
              "となりの雀士さんから\nフレンドの招待があります。\n承認しますか？");
    EXPECT_EQ(dialog->item->txtName->GetText(), "となりの雀士");
    dialog->OnAccept();
    ASSERT_TRUE(WaitForReply("replyFriend"));
    harness->Step(1);
    EXPECT_EQ(Newest<DialogFriendInvitation>(), nullptr);
    EXPECT_TRUE(popups->isShowDispDialog);
    EXPECT_NE(User().inviteFriend, nullptr);

    // Registering the command again replaces the failing answer; an empty object counts as
    // success.
    server->On("replyFriend", [](const json&) { return json::object(); });
    // Clears what the failed answer may have left open before the dialog is shown a second time.
    popups->CloseAll();
    popups->ShowDialogFriendInvitation(inviter);
    // Declining uses the same command as accepting, with isAccept false, and on success it settles
    // the invitation just the same: the flag is lowered and the stored record dropped.
    Newest<DialogFriendInvitation>()->OnDecline();
    ASSERT_TRUE(WaitForReply("replyFriend", 2));
    EXPECT_FALSE(Sent("replyFriend")[1].value("isAccept", true));
    harness->Step(1);
    EXPECT_EQ(Newest<DialogFriendInvitation>(), nullptr);
    EXPECT_FALSE(popups->isShowDispDialog);
    EXPECT_EQ(User().inviteFriend, nullptr);
}

}  // namespace
}  // namespace morvane
