// One picture per popup of the friends, message board, rankings, profile and play records, rendered
// headless over the home screen and compared with the pictures under testdata/
// (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/protocol/getGameRanking.h"
#include "data/MasterData.h"
#include "data/canRequestRankingTypeList.h"
#include "data/top100List.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/social/FriendApproval.h"
#include "outgame/social/FriendList.h"
#include "outgame/social/FriendMenu.h"
#include "outgame/social/FriendSearch.h"
#include "outgame/social/Message.h"
#include "outgame/social/Profile.h"
#include "outgame/social/Ranking.h"
#include "outgame/social/Record.h"
#include "ui/kit/PlayerScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane {
namespace {

// Puts a logged-in player with fixed data on the home screen before each test, so the pictures
// rest on the values written here. The members, cards and titles go into the shared MasterData,
// which outlives a test; TearDown has to empty those lists, or the next SetUp would add the same
// ids a second time.
class SocialScreenshot : public testing::PlayerScreenshotFixture {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so none of the data below is filled in and the
        // test body doesn't run. TearDown still does.
        if (!LogInPlayer()) GTEST_SKIP() << "no font";
        GameData& game = GameData::Instance();
        game.encryptUserId = "PUB901234";
        game.selectScene = TitleScene::HOME;
        userData& data = *game._userData;
        data.playerRank = 12;
        data.coin = 4500;
        data.heart = 5;
        // Member 1, title 1 and card 101 below all have a record in the master lists filled
        // further down; an id changed here needs a record there too.
        data.memberId = 1;
        data.iconId = 1;
        data.syogoId = 1;
        data.eventPushMemRanking = 3;
        data.maxFriendCnt = 30;
        data.oshiCard = std::make_shared<userIdolCard>();
        data.oshiCard->cardId = 101;
        MasterData& master = MasterData::Instance();
        const char* names[][2] = {
            {"星野 みらい", "みらいん"}, {"海野 しずく", "しずぽん"}, {"空井 ひなた", "ひなっち"}};
        // Members 1 to 3 each get one card, 101 to 103: i = 1 gives member 2 with card 102. The
        // tests below use these ids.
        for (int i = 0; i < 3; ++i) {
            MstIdolMember member;
            member.memberId = i + 1;
            member.memberName = names[i][0];
            member.nickname = names[i][1];
            master.mstIdolMemberList->push_back(member);
            MstIdolCard card;
            card.cardId = 101 + i;
            card.memberId = i + 1;
            master.mstIdolCardList->push_back(card);
        }
        // Only titles 1 and 2 get a record, so the players made in the tests keep to these two or
        // to 0.
        for (auto [id, name] : {std::pair{1, "新人雀士"}, std::pair{2, "初勝利"}}) {
            MstSyogo title;
            title.syogoId = id;
            title.syogoName = name;
            master.mstSyogoList->push_back(title);
        }
        h.Scene().AddChild<SyougouManager>();
        MenuScene::Build(h.Scene());
        h.Step(60);
    }
    void TearDown() override {
        PlayerScreenshotFixture::TearDown();
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
        master.mstSyogoList->clear();
        // FillMessageWords fills these two lists for the message tests; new empty ones keep its
        // words out of the tests that follow.
        master.mstIdolMessageWordTypeList = std::make_unique<MstIdolMessageWordTypeList>();
        master.mstIdolMessageWordList = std::make_unique<MstIdolMessageWordList>();
    }

    // Dereferences the instance unchecked, so it can be used only once SetUp has built the menu
    // scene.
    MenuPopup& Popups() { return *MenuPopup::Instance(); }
};

TEST_F(SocialScreenshot, Profile) {
    ASSERT_NE(Popups().ShowProfile(), nullptr);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "profile");
}

// Three other players in each friend list.
void FillFriendLists() {
    userInfo& info = *GameData::Instance()._userInfo;
    const char* names[] = {"となりの雀士", "まちの雀士", "はるかな雀士"};
    // All four lists are replaced rather than added to, so nothing that the login or an earlier
    // call left there shows up in the picture.
    info.userFriendList = std::make_shared<userFriendList>();
    info.friendPendingList = std::make_shared<friendPendingList>();
    info.friendApplicationList = std::make_shared<friendApplicationList>();
    info.recommendedFriendList = std::make_shared<recommendedFriendList>();
    for (int i = 0; i < 3; ++i) {
        // Sets the part that the four entry types share, so the same three players stand in every
        // list; what belongs to one list alone is set after the call. For i = 1 this gives user
        // 100000002 of rank 25 (12 + 13) with member 2, card 102 and title 2.
        auto fill = [&](PlayerSummary& p) {
            p.userId = std::to_string(100000001 + i);
            p.playerName = names[i];
            p.playerRank = 12 + 13 * i;
            p.userType = i == 1 ? userData::idolAccount : userData::userAccount;
            p.memberId = i + 1;
            p.cardId = 101 + i;
            p.iconId = 1;
            // The third player gets 0, no title, because a title 3 would have no record.
            p.syogoId = i + 1 <= 2 ? i + 1 : 0;
            p.syogoCnt = 1;
            p.lastPlayMsg = std::to_string(i + 1) + "時間前";
        };
        userFriend f;
        fill(f);
        // The middle friend can't be sent a heart and only the first is new, so one picture holds
        // both states of each flag.
        f.canSendHeart = i != 1;
        f.isNew = i == 0;
        info.userFriendList->push_back(f);
        friendPending pending;
        fill(pending);
        // Here the last entry is the new one, not the first as in the friend list.
        pending.isNew = i == 2;
        info.friendPendingList->push_back(pending);
        friendApplication sent;
        fill(sent);
        info.friendApplicationList->push_back(sent);
        recommendedFriend rec;
        fill(rec);
        info.recommendedFriendList->push_back(rec);
    }
}

// Opens one page of the friend menu directly, with no tap in the menu. Page must be the type that
// the layout builds. UpdateList runs at once, so a test fills the friend lists before it calls
// this.
template <class Page>
Page& OpenPage(MenuPopup& popups, const platform::Template& layout) {
    auto* page = popups.AddChild<Page>(layout, false);
    page->Show(nullptr);
    page->UpdateList();
    return *page;
}

TEST_F(SocialScreenshot, FriendMenu) {
    GameData::Instance()._userInfo->userIconBudgeList = std::make_shared<userIconBudgeList>();
    userIconBudge pending;
    pending.budgeType = userIconBudge::badge_pending;
    pending.dispCnt = 2;
    // The copy keeps the count of 2, so both badges carry the same number and differ only in their
    // type.
    userIconBudge friends = pending;
    friends.budgeType = userIconBudge::badge_friend;
    GameData::Instance()._userInfo->userIconBudgeList->push_back(pending);
    GameData::Instance()._userInfo->userIconBudgeList->push_back(friends);
    Popups().ShowFriendMenu();
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_menu");
}

TEST_F(SocialScreenshot, FriendList) {
    FillFriendLists();
    GameData::Instance()._userData->remainSecH = 3725;
    // The menu is made here for its page template; the page opened from it is what gets Show.
    auto& menu = *Popups().AddChild<FriendMenu>(FriendMenu::Layout(), false);
    OpenPage<FriendList>(Popups(), menu.friendList);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_list");
}

TEST_F(SocialScreenshot, FriendApproval) {
    FillFriendLists();
    auto& menu = *Popups().AddChild<FriendMenu>(FriendMenu::Layout(), false);
    OpenPage<FriendApproval>(Popups(), menu.friendApproval);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_approval");
}

TEST_F(SocialScreenshot, FriendSearch) {
    FillFriendLists();
    auto& menu = *Popups().AddChild<FriendMenu>(FriendMenu::Layout(), false);
    auto& page = OpenPage<FriendSearch>(Popups(), menu.friendSearch);
    // The text goes straight into the field and the test starts no search. It is one digit shorter
    // than the ids in the lists, such as 100000001.
    page.input->SetText("10000000");
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_search");
}

TEST_F(SocialScreenshot, FriendRelease) {
    Popups().ShowFriendRelease("となりの雀士", nullptr);
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_release");
}

TEST_F(SocialScreenshot, DialogFriendInvitation) {
    InviteFriend inviter;
    inviter.userId = "100000001";
    inviter.playerName = "となりの雀士";
    inviter.playerRank = 12;
    // Member 2, card 102 and title 2 are all among the records that SetUp adds.
    inviter.memberId = 2;
    inviter.cardId = 102;
    inviter.iconId = 1;
    inviter.syogoId = 2;
    inviter.lastPlayMsg = "1時間前";
    Popups().ShowDialogFriendInvitation(inviter);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "friend_invitation");
}

// Opens the ranking popup and hands it, in place of a server, the reply that lists the rankings to
// choose from. A test can then pass a second reply to the returned popup to go on to one ranking.
// The popup is looked up as the newest of the base layer, so nothing else may be opened between
// ShowRanking and the lookup.
Ranking& OpenRanking(MenuPopup& popups, platform::testing::UiHarness& h) {
    popups.ShowRanking();
    auto* ranking = dynamic_cast<Ranking*>(popups.baseLayerItems.back().Get());
    protocol::getGameRanking list;
    list.rankingType = 0;
    list.canRequestRankingTypeList = std::make_shared<canRequestRankingTypeList>();
    // Types 100 and 200 are the ones that the next tests open. Only the second entry is still
    // being tallied, so the list shows both states.
    const struct {
        int type;
        const char* name;
        bool tallying;
    } entries[] = {{100, "シングル対局ランキング", false},
                   {200, "推しメンランキング", true},
                   {101, "前回のランキング", false}};
    for (const auto& e : entries) {
        canRequestRankingType entry;
        entry.rankingType = e.type;
        entry.eventName = e.name;
        entry.openDt = "1月1日〜1月7日";
        entry.isTallying = e.tallying;
        list.canRequestRankingTypeList->push_back(entry);
    }
    ranking->OnRanking(list);
    h.Step(2);
    return *ranking;
}

TEST_F(SocialScreenshot, RankingList) {
    OpenRanking(Popups(), h);
    Expect(ZEP52_SCREENSHOT_DIR, "ranking_list");
}

TEST_F(SocialScreenshot, RankingPlayers) {
    Ranking& ranking = OpenRanking(Popups(), h);
    protocol::getGameRanking reply;
    // The type matches the first entry that OpenRanking listed, and the players go into
    // currentNormalRanking; the members' test below uses type 200 and fills currentIdolRankingList
    // instead.
    reply.rankingType = 100;
    reply.currentNormalRanking = std::make_shared<protocol::getGameRanking::gameRanking>();
    reply.currentNormalRanking->pointType = 1;
    reply.currentNormalRanking->top100List = std::make_shared<top100List>();
    const char* names[] = {"となりの雀士", "まちの雀士", "プレイヤー", "はるかな雀士", "みなとの雀士"};
    // Points fall by 700 a place, from 5000 down to 2200. The player's own row is the third, i =
    // 2, with 3600 points. Titles alternate 1, 2, 1, 2, 1 and members run 1, 2, 3, 1, 2, so each
    // id has a record.
    for (int i = 0; i < 5; ++i) {
        top100 entry;
        entry.ranking = i + 1;
        entry.playerName = names[i];
        entry.userType = i == 1 ? userData::idolAccount : userData::userAccount;
        entry.iconId = 1;
        entry.syogoId = i % 2 + 1;
        entry.memberId = i % 3 + 1;
        entry.point = 5000 - 700 * i;
        entry.isSelf = i == 2;
        reply.currentNormalRanking->top100List->push_back(entry);
    }
    ranking.OnRanking(reply);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "ranking_players");
}

TEST_F(SocialScreenshot, RankingMembers) {
    Ranking& ranking = OpenRanking(Popups(), h);
    protocol::getGameRanking reply;
    reply.rankingType = 200;
    reply.currentIdolRankingList = std::make_shared<IdolRnkingList>();
    // The members come in reverse order of id: member 3 leads with 12000 points, then 2 with 9000
    // and 1 with 6000, so a list sorted by id would show in the picture. The two flags give three
    // kinds of row: both set, only isPreSenbatsuMember, and neither.
    for (int i = 0; i < 3; ++i) {
        IdolRnking entry;
        entry.ranking = i + 1;
        entry.memberId = 3 - i;
        entry.point = 12000 - 3000 * i;
        entry.senbatsuType = i == 0 ? 1 : 0;
        entry.isPreSenbatsuMember = i < 2;
        reply.currentIdolRankingList->push_back(entry);
    }
    ranking.OnRanking(reply);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "ranking_members");
}

TEST_F(SocialScreenshot, Record) {
    userInfo& info = *GameData::Instance()._userInfo;
    info.userGameRecordList = std::make_shared<userGameRecordList>();
    // One record for each of the two types, with the same figures in both.
    for (int type : {1, 2}) {
        userGameRecord record;
        record.recordType = type;
        record.playCnt = 24;
        // The four shares add up to 100, and the aveRank of 2.50 below agrees with them: with
        // equal shares the mean place is (1 + 2 + 3 + 4) / 4.
        for (std::string* text : {&record.ave1st, &record.ave2nd, &record.ave3rd, &record.ave4th})
            *text = "25.0";
        record.aveRank = "2.50";
        record.avePoint = "25400";
        record.aveWinCnt = "21.3";
        record.maxDoraCnt = 7;
        // Eight places from 1 to 4 are followed by two zeros, which are not places.
        record.pastRankList = {2, 1, 3, 4, 1, 1, 2, 3, 0, 0};
        info.userGameRecordList->push_back(record);
    }
    Popups().ShowRecord();
    h.Step(2);
    auto* record = dynamic_cast<Record*>(Popups().baseLayerItems.back().Get());
    // Turns to the second page through its toggle; the steps after it let the change reach the
    // picture.
    record->pageToggles[1]->SetIsOn(true);
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "record");
}

// Six word types of three words each.
void FillMessageWords() {
    MasterData& master = MasterData::Instance();
    master.mstIdolMessageWordTypeList = std::make_unique<MstIdolMessageWordTypeList>();
    master.mstIdolMessageWordList = std::make_unique<MstIdolMessageWordList>();
    const char* types[] = {"あいさつ", "気持ち", "対局", "いつ", "呼びかけ", "しめ"};
    const char* words[] = {"おはよう", "こんにちは", "おやすみ", "うれしい", "ドキドキ", "がんばる",
                           "麻雀",     "ババ抜き",   "役満",     "今日は",   "明日も",   "週末は",
                           "みんな",   "いっしょに", "また",     "！",       "しようね", "ありがとう"};
    // Word ids run on through the types: t = 4 and w = 1 give id 14 of type 5, which is words[13].
    // The tests below pick words by these ids, so a change in the order of the table changes their
    // messages.
    for (int t = 0; t < 6; ++t) {
        MstIdolMessageWordType type;
        type.wordType = t + 1;
        type.wordTypeName = types[t];
        master.mstIdolMessageWordTypeList->push_back(type);
        for (int w = 0; w < 3; ++w) {
            MstIdolMessageWord word;
            word.wordId = t * 3 + w + 1;
            word.wordType = t + 1;
            word.word = words[t * 3 + w];
            master.mstIdolMessageWordList->push_back(word);
        }
    }
}

TEST_F(SocialScreenshot, MessageComposer) {
    FillMessageWords();
    GameData::Instance()._userData->userType = userData::idolAccount;
    auto* composer = dynamic_cast<Message*>(Popups().ShowMessage());
    // The cast also gives null when ShowMessage opened some other popup, and the loop below would
    // then dereference it.
    ASSERT_NE(composer, nullptr);
    // Adds the words in this order: おはよう, みんな, 今日は, 麻雀, いっしょに, しようね. FindById is dereferenced
    // unchecked, so each id must be one of the 18 that FillMessageWords adds.
    for (int id : {1, 13, 10, 7, 14, 17})
        composer->AddMessage(*MasterData::Instance().mstIdolMessageWordList->FindById(id));
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "message_composer");
}

TEST_F(SocialScreenshot, MessageConfirm) {
    FillMessageWords();
    auto* composer = dynamic_cast<Message*>(Popups().ShowMessage());
    for (int id : {1, 13, 14})
        composer->AddMessage(*MasterData::Instance().mstIdolMessageWordList->FindById(id));
    // Calls the send handler directly, as the button would; the picture is of the screen after it.
    composer->OnSendMessage();
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "message_confirm");
}

// Opens no popup. SetUp has already built the home screen, so the message shows only if the home
// reads the user data again within the three steps below.
TEST_F(SocialScreenshot, HomeWithTheMembersMessage) {
    userData& data = *GameData::Instance()._userData;
    data.idolMessage = std::make_shared<userData::oshiIdolMessage>();
    data.idolMessage->messageId = 3;
    data.idolMessage->message =
        "おはよう みんな 今日は 麻雀 いっしょに しようね！ 明日も ババ抜き がんばる ありがとう また 週末は "
        "役満";
    data.idolMessage->postDt = "12/28 09:00";
    data.idolMessage->goodCnt = 12;
    data.isCanReviewIdolMsg = true;
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "home_message");
}

}  // namespace
}  // namespace morvane
