// The member's message composer and the message panel of the header: choosing and deleting words,
// the word limit, what is posted, the tab strip's moves, and the panel's buttons and like (its fitting
// needs a laid-out screen and is looked at in the home screenshot).
#include "outgame/social/Message.h"

#include <gtest/gtest.h>

#include "outgame/social/MessageInfo.h"
#include "outgame/social/SocialTestWorld.h"
#include "platform/ui/Canvas.h"

namespace morvane {
namespace {

using nlohmann::json;

// The shared fixture fills both word tables, makes the player an idol account and answers
// postMessage with an empty object, so a test only has to open the composer.
class MessageTest : public testing::SocialTestWorld {
protected:
    void SetUp() override {
        SocialTestWorld::SetUp();
        MasterData& master = MasterData::Instance();
        master.mstIdolMessageWordTypeList = std::make_unique<MstIdolMessageWordTypeList>();
        master.mstIdolMessageWordList = std::make_unique<MstIdolMessageWordList>();
        // Word types run from 1 to the types field, read here so that a test can change the count
        // and run SetUp again.
        for (int type = 1; type <= types; ++type) {
            MstIdolMessageWordType t;
            t.wordType = type;
            t.wordTypeName = "種類" + std::to_string(type);
            master.mstIdolMessageWordTypeList->push_back(t);
        }
        // The ids are deliberately usable as an order check: chosen as 12, 7, 30 they are not
        // ascending, so sorting would show. The second word begins with a blank, which the text
        // test relies on.
        for (auto [id, type, word] :
             {std::tuple{12, 1, "おはよう"}, {7, 1, " みんな"}, {30, 2, "がんばる"}}) {
            MstIdolMessageWord w;
            w.wordId = id;
            w.wordType = type;
            w.word = word;
            master.mstIdolMessageWordList->push_back(w);
        }
        User().userType = userData::idolAccount;
        server->On("postMessage", [](const json&) { return json::object(); });
    }
    // MasterData is a singleton, so empty tables replace the filled ones and no words reach the
    // next test. This also puts a list back after a test that reset the pointer.
    void TearDown() override {
        MasterData::Instance().mstIdolMessageWordTypeList = std::make_unique<MstIdolMessageWordTypeList>();
        MasterData::Instance().mstIdolMessageWordList = std::make_unique<MstIdolMessageWordList>();
        SocialTestWorld::TearDown();
    }
    Message& Open() {
        popups->ShowMessage();
        auto* message = Newest<Message>();
        EXPECT_NE(message, nullptr);
        harness->Step(1);
        return *message;
    }
    // The id must be 12, 7 or 30 and the word list must exist, because the lookup result is
    // dereferenced unchecked.
    const MstIdolMessageWord& Word(int id) {
        return *MasterData::Instance().mstIdolMessageWordList->FindById(id);
    }

    int types = 6;
};

TEST_F(MessageTest, ChosenWordsArePostedInOrderAfterTheConfirmation) {
    Message& message = Open();
    ASSERT_EQ(message.messageToggles.size(), 6u);
    EXPECT_FALSE(message.btnSend->IsInteractable());
    // The joined ids keep the order of choice, and the leading blank of word 7 is expected as a
    // no-break space in the text.
    for (int id : {12, 7, 30}) message.AddMessage(Word(id));
    harness->Step(1);
    EXPECT_TRUE(message.btnSend->IsInteractable());
    EXPECT_EQ(message.txtInput->GetText(), "おはよう\u00A0みんながんばる");
    EXPECT_EQ(message.WordIds(), "12|7|30");
    // Deleting takes the last word off, so 12|7|30 becomes 12|7; adding 30 again restores the full
    // message for the posting below.
    message.OnDeleteMessage();
    EXPECT_EQ(message.WordIds(), "12|7");
    message.AddMessage(Word(30));

    message.OnSendMessage();
    auto* confirm = Newest<MessageConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtMessage->GetText(), message.txtInput->GetText());
    // Cancelling must send nothing and leave the same composer open, so the second attempt posts
    // the words already chosen.
    confirm->OnCancel();
    harness->Step(3);
    EXPECT_TRUE(Sent("postMessage").empty());
    ASSERT_EQ(Newest<Message>(), &message);
    message.OnSendMessage();
    Newest<MessageConfirm>()->OnOk();
    ASSERT_TRUE(WaitForReply("postMessage"));
    EXPECT_EQ(Sent("postMessage")[0].value("wordIds", ""), "12|7|30");
    EXPECT_EQ(Newest<Message>(), nullptr);
}

TEST_F(MessageTest, AWordBeyondTheLimitIsRefused) {
    Message& message = Open();
    // A limit of two lets the three fixture words reach it: the third is refused with a dialog and
    // the first two stay.
    message.maxWordCount = 2;
    message.AddMessage(Word(12));
    message.AddMessage(Word(7));
    message.AddMessage(Word(30));
    EXPECT_EQ(message.WordIds(), "12|7");
    EXPECT_EQ(NewestDialog(), "入力可能ワード数を超過しました。");
}

TEST_F(MessageTest, TheTabStripMovesOneTabAtATimeWithinItsEnds) {
    struct Case {
        int types;
        std::vector<float> lefts;
    };
    // Each left move shifts the strip by 120. Six tabs allow two moves, so the third expectation
    // stays at -240, while four tabs leave nothing to scroll and stay at 0.
    for (const Case& c : {Case{6, {-120, -240, -240}}, Case{4, {0}}}) {
        types = c.types;
        // The framework already ran SetUp with six types, so the world is torn down and rebuilt
        // for the new count. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        Message& message = Open();
        for (float expected : c.lefts) {
            message.OnLeft();
            message.OnLeft();  // ignored while the move runs
            harness->Advance(0.3);
            EXPECT_FLOAT_EQ(message.tsGroup->LocalTransform().position.x, expected) << c.types;
            EXPECT_FALSE(message.isClicked);
        }
        while (message.tsGroup->LocalTransform().position.x < 0) {
            message.OnRight();
            harness->Advance(0.3);
        }
        EXPECT_FLOAT_EQ(message.tsGroup->LocalTransform().position.x, 0);
        message.OnRight();
        harness->Advance(0.3);
        EXPECT_FLOAT_EQ(message.tsGroup->LocalTransform().position.x, 0);
    }
}

TEST_F(MessageTest, WithoutWordTablesTheComposerIsEmpty) {
    // This leaves a null list, not an empty one, while the type table still has its six entries;
    // even so no tab may be built.
    MasterData::Instance().mstIdolMessageWordList.reset();
    Message& message = Open();
    EXPECT_TRUE(message.messageToggles.empty());
    EXPECT_FALSE(message.btnSend->IsInteractable());
}

TEST_F(MessageTest, ThePanelOffersThePostOrTheLikeByAccountAndLikesOnce) {
    auto* info = platform::Instantiate<MessageInfo>(MessageInfo::Layout(),
                                                    harness->Scene().FindInChildren<platform::Canvas>());
    ASSERT_NE(info, nullptr);
    User().idolMessage = std::make_shared<userData::oshiIdolMessage>();
    User().idolMessage->messageId = 5;
    User().idolMessage->message = "短いメッセージ";
    User().idolMessage->postDt = "1/2 10:00";
    User().idolMessage->goodCnt = 3;
    // Liking is allowed from the start, so the hidden like button below is due to the account kind
    // alone.
    User().isCanReviewIdolMsg = true;
    info->ShowMessageInfo();
    harness->Step(2);
    EXPECT_EQ(info->txtTime->GetText(), "1/2 10:00投稿");
    EXPECT_EQ(info->txtGoogCount->GetText(), "3");
    // A member's own account posts and never likes.
    EXPECT_TRUE(info->btnTweet->ActiveSelf());
    EXPECT_FALSE(info->btnGood->ActiveSelf());

    User().userType = userData::userAccount;
    info->SetMessageInfo();
    EXPECT_FALSE(info->btnTweet->ActiveSelf());
    EXPECT_TRUE(info->btnGood->ActiveSelf());

    // The reply carries both the new count and the withdrawn permission, and the panel must show
    // both without another call from the test.
    server->On("reviewMessage", [](const json&) {
        return json{{"userData",
                     {{"oshiIdolMessage", {{"messageId", 5}, {"message", "x"}, {"goodCnt", 4}}},
                      {"isCanReviewIdolMsg", false}}}};
    });
    info->OnGood();
    ASSERT_TRUE(WaitForReply("reviewMessage"));
    EXPECT_EQ(Sent("reviewMessage")[0].value("messageId", 0), 5);
    EXPECT_EQ(info->txtGoogCount->GetText(), "4");
    EXPECT_FALSE(info->btnGood->ActiveSelf());
    // No more likes once the server allows none.
    info->OnGood();
    // The extra frames give a second request time to appear before the count is checked.
    harness->Step(3);
    EXPECT_EQ(Sent("reviewMessage").size(), 1u);
}

}  // namespace
}  // namespace morvane
