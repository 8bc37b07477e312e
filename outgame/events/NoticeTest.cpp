// The news and event-notice popups against a scripted game server: the list with its new marks, the
// pictures fetched one at a time after the list shows (and only while the popup is on top), the detail
// mode, an entry opened before its picture arrived, a failed request, the links of a body and the
// start-up latch.
#include <gtest/gtest.h>

#include <map>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/EventNotice.h"
#include "outgame/events/Notice.h"
#include "platform/services/UrlOpener.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {
namespace {

// Picture GETs answered by the test: each stays open until Answer.
struct Pictures {
    // Addresses in the order asked, repeats included, so that a test can check both order and
    // number.
    std::vector<std::string> asked;
    // Keyed by address: asking again for the same one replaces its open request.
    std::map<std::string, std::shared_ptr<AdAreaBase::PictureRequest>> open;
    void Answer(const std::string& url, bool ok) {
        auto& request = open.at(url);
        // A failure is a request that is done with its texture still null, which the board skips.
        if (ok) request->texture = std::make_shared<platform::Texture>(url, 400, 120);
        request->done = true;
    }
};

// Each id also gives the title and the date, and the date has a fixed leading zero: id 3 becomes
// 2026/12/03, so ids must stay below 10.
nlohmann::json News(std::initializer_list<std::pair<int, const char*>> items) {
    nlohmann::json list = nlohmann::json::array();
    for (auto [id, url] : items) {
        list.push_back({{"noticeId", id},
                        {"title", "お知らせ" + std::to_string(id)},
                        {"body", "本文"},
                        {"imageUrl", url},
                        {"postingBeginDt", "2026/12/0" + std::to_string(id)}});
    }
    return list;
}

class NoticeTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        AdAreaBase::SetPictureGet([this](const std::string& url) {
            pictures.asked.push_back(url);
            // The board and the test share this object, so Answer changes what the routine polls.
            // It is given no step function, so it stays open until the test finishes it.
            auto request = std::make_shared<AdAreaBase::PictureRequest>();
            pictures.open[url] = request;
            return request;
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the fixture goes.
        AdAreaBase::SetPictureGet(nullptr);
        ClientTestWorld::TearDown();
    }
    void ServeNews(nlohmann::json list, int lastNoticeId) {
        // The list is captured by value because the server answers after this function has
        // returned. The reply brings userData along, since MakeEntries compares the ids with the
        // last seen one held there.
        server->On("getMstNotice", [list, lastNoticeId](const nlohmann::json&) {
            return nlohmann::json{{"mstNoticeList", list}, {"userData", {{"lastNoticeId", lastNoticeId}}}};
        });
    }
    // Steps until the list reply has been shown.
    bool Replied(size_t entries, NoticeBoard& board) {
        // Holds at once for 0 entries, so it cannot tell that an empty list has arrived.
        return harness->StepUntil([&] { return board.Entries().size() >= entries; }, 10);
    }

    MenuPopup* popups = nullptr;
    Pictures pictures;
};

TEST_F(NoticeTest, NewsAheadOfTheLastSeenArticleAreNew) {
    struct Case {
        int lastNoticeId;
        std::vector<bool> isNew;
    };
    // The list 5, 4, 3, 4: the first article with the last seen id ends the new marks.
    const Case cases[] = {
        {5, {false, false, false, false}},
        {3, {true, true, false, false}},
        {4, {true, false, false, false}},
        {9, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // With 4 as the last seen id the first entry is new and the second ends the run; the 3
        // after it differs from 4 but stays unmarked. 9 is not in the list, so all four are new.
        ServeNews(News({{5, ""}, {4, ""}, {3, ""}, {4, ""}}), c.lastNoticeId);
        auto* notice = dynamic_cast<Notice*>(popups->ShowNotice());
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(Replied(4, *notice)) << c.lastNoticeId;
        std::vector<bool> shown;
        for (NoticeItem* item : notice->noticeItemList) shown.push_back(item->goNew->ActiveSelf());
        EXPECT_EQ(shown, c.isNew) << c.lastNoticeId;
        EXPECT_EQ(notice->noticeItemList[1]->text_title->GetText(), "お知らせ4");
        EXPECT_EQ(notice->noticeItemList[2]->text_postingDate->GetText(), "2026/12/03");
        notice->OnClose();
        // A step lets the closed popup go before the next case opens one.
        harness->Step();
    }
}

TEST_F(NoticeTest, PicturesComeOneAtATimeInListOrderAfterTheList) {
    // The middle article has no address, so the fetching has to pass over it from 3 to 1.
    ServeNews(News({{3, "http://pic/3"}, {2, ""}, {1, "http://pic/1"}}), 0);
    auto* notice = dynamic_cast<Notice*>(popups->ShowNotice());
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(Replied(3, *notice));
    const auto& items = notice->noticeItemList;
    // A picture entry shows the picture's header at once, the one without the plain header.
    EXPECT_TRUE(items[0]->goBannerHeader->ActiveSelf());
    EXPECT_FALSE(items[0]->goHeader->ActiveSelf());
    EXPECT_TRUE(items[1]->goHeader->ActiveSelf());
    EXPECT_EQ(pictures.asked, std::vector<std::string>{"http://pic/3"});
    harness->Step(3);
    EXPECT_EQ(pictures.asked.size(), 1u);  // one open at a time
    EXPECT_FALSE(items[0]->banner->ActiveSelf());

    pictures.Answer("http://pic/3", false);  // a failed picture is left out
    harness->Step(2);
    EXPECT_FALSE(items[0]->banner->ActiveSelf());
    EXPECT_EQ(pictures.asked, (std::vector<std::string>{"http://pic/3", "http://pic/1"}));
    pictures.Answer("http://pic/1", true);
    harness->Step(2);
    ASSERT_TRUE(items[2]->banner->ActiveSelf());
    EXPECT_EQ(items[2]->banner->layout.preferredWidth, 400);
    EXPECT_EQ(items[2]->banner->layout.preferredHeight, 120);
    EXPECT_EQ(items[2]->banner->GetColor(), platform::Color::White());
}

TEST_F(NoticeTest, AListThatArrivesWhileCoveredFetchesOnceOnTopAgain) {
    ServeNews(News({{1, "http://pic/1"}}), 0);
    auto* notice = dynamic_cast<Notice*>(popups->ShowNotice());
    ASSERT_NE(notice, nullptr);
    // Opened while the list request is still out, so the reply finds the popup hidden.
    popups->ShowDialogOK("", "上に重なるダイアログ", nullptr, false);
    ASSERT_TRUE(Replied(1, *notice));
    harness->Step(3);
    EXPECT_TRUE(notice->isCall);
    EXPECT_TRUE(pictures.asked.empty());

    dynamic_cast<DialogOK*>(popups->baseLayerItems.back().Get())->OnOK();
    harness->Step(3);
    EXPECT_FALSE(notice->isCall);
    EXPECT_EQ(pictures.asked, std::vector<std::string>{"http://pic/1"});
}

TEST_F(NoticeTest, AnEntryOpenedBeforeItsPictureShowsTheArticleWithoutOne) {
    ServeNews(News({{1, "http://pic/1"}}), 0);
    auto* notice = dynamic_cast<Notice*>(popups->ShowNotice());
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(Replied(1, *notice));
    // The request for the picture is open and the banner hidden, so OnExpand hands over a null
    // texture.
    notice->noticeItemList[0]->OnExpand();
    auto* sub = dynamic_cast<NoticeSub*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(notice->ActiveSelf());  // hidden beneath the detail popup
    auto* article = sub->goParent->FindInChildren<NoticeItemSub>();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->text_title->GetText(), "お知らせ1");
    // The answer comes while the list's routine is stopped; the detail's article has no link to
    // that request.
    pictures.Answer("http://pic/1", true);
    harness->Step(3);
    EXPECT_FALSE(article->banner->ActiveSelf());
    EXPECT_EQ(pictures.asked.size(), 1u);  // the detail popup downloads nothing

    // Back on top, the list takes the picture that arrived meanwhile, and an article opened now shows it.
    sub->OnClose();
    // OnShown resumes the routine, which finds the request done and sets the picture.
    harness->Step(3);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_TRUE(notice->noticeItemList[0]->banner->ActiveSelf());
    notice->noticeItemList[0]->OnExpand();
    sub = dynamic_cast<NoticeSub*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->goParent->FindInChildren<NoticeItemSub>()->banner->ActiveSelf());
}

TEST_F(NoticeTest, TheDetailModeShowsTheArticleHandedInWithoutAServerCall) {
    auto* event = dynamic_cast<EventNotice*>(
        popups->ShowEventDetail("ビンゴ開催中", "数字を開けよう", "http://pic/e", "12/1〜12/31"));
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->eventNoticeItemSub, nullptr);
    EXPECT_EQ(event->eventNoticeItemSub->text_title->GetText(), "ビンゴ開催中");
    EXPECT_EQ(event->eventNoticeItemSub->text_dispDt->GetText(), "12/1〜12/31");
    EXPECT_EQ(event->eventNoticeItemSub->notice.noticeId, 0);
    // Asked for with no step in between, as the routine starts inside the call that shows the
    // popup.
    EXPECT_EQ(pictures.asked, std::vector<std::string>{"http://pic/e"});
    pictures.Answer("http://pic/e", true);
    harness->Step(2);
    EXPECT_TRUE(event->eventNoticeItemSub->banner->ActiveSelf());
    harness->Step(5);
    // rfind from position 0 can match only at the start, so npos means the command does not begin
    // with getMst.
    for (const std::string& command : CommandsReceived(*server))
        EXPECT_EQ(command.rfind("getMst", 0), std::string::npos);
}

TEST_F(NoticeTest, EventNoticesAskForEveryCurrentEventAndShowPictureAndDate) {
    server->On("getMstEventNotice", [](const nlohmann::json& request) {
        // A missing eventId reads as -1, so the 0 has to be sent explicitly.
        EXPECT_EQ(request.value("eventId", -1), 0);
        return nlohmann::json{
            {"mstEventNoticeList",
             {{{"noticeId", 7}, {"title", "t"}, {"imageUrl", "http://pic/7"}, {"dispDt", "毎日"}},
              {{"noticeId", 8}, {"title", "u"}, {"dispDt", "週末"}}}}};
    });
    auto* event = dynamic_cast<EventNotice*>(popups->ShowEvent());
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(Replied(2, *event));
    EXPECT_EQ(event->eventNoticeItemList[0]->text_dispDt->GetText(), "毎日");
    EXPECT_EQ(event->eventNoticeItemList[1]->text_dispDt->GetText(), "週末");
    EXPECT_EQ(pictures.asked, std::vector<std::string>{"http://pic/7"});
}

TEST_F(NoticeTest, AFailedListShowsTheErrorAndClosesWithoutTheCallback) {
    server->On("getMstNotice", [](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1}, {"resultCode", 100}, {"dialogMsg", "失敗"}};
    });
    popups->isShowDispDialog = true;
    auto* notice = dynamic_cast<Notice*>(popups->ShowNotice());
    ASSERT_NE(notice, nullptr);
    // Waits for the dialog, because a failed request makes no entries to wait for.
    ASSERT_TRUE(harness->StepUntil([&] { return !popups->topLayerItems.empty(); }, 10));
    auto* error = dynamic_cast<DialogNetError*>(popups->topLayerItems.back().Get());
    ASSERT_NE(error, nullptr);
    // The raw pointer is no use after the popup is gone; the Ref turns false instead.
    const platform::Ref<Notice> ref = notice->RefAs<Notice>();
    error->forceLoadTitle = false;
    // Closing the dialog runs the callback given by OnList, which closes the board without onOK.
    error->OnClose();
    harness->Step();
    EXPECT_FALSE(ref);
    // The list was opened with the latch held; its callback did not run, so the latch stays.
    EXPECT_TRUE(popups->isShowDispDialog);
}

TEST_F(NoticeTest, ClosingAListReleasesTheStartUpLatch) {
    ServeNews(News({}), 0);
    for (bool news : {true, false}) {
        popups->isShowDispDialog = true;
        auto* board = dynamic_cast<NoticeBoard*>(news ? popups->ShowNotice() : popups->ShowEvent());
        ASSERT_NE(board, nullptr);
        harness->Step(3);
        board->OnClose();
        // Checked before the next step: the callback runs inside OnClose itself.
        EXPECT_FALSE(popups->isShowDispDialog) << news;
        harness->Step();
    }
}

TEST_F(NoticeTest, WebAddressesInABodyAreLinksThatOpenInTheBrowser) {
    struct Case {
        const char* body;
        std::vector<std::string> links;
    };
    // What each case shows, in order: a space ends an address; so does a non-ASCII character; a
    // dot is required; other schemes and bare host names do not count; a line break separates two
    // addresses; a dot at the edge of the run is not enough; an address may start inside a word.
    const Case cases[] = {
        {"詳しくは https://help.invalid/a?b=1 を見てね", {"https://help.invalid/a?b=1"}},
        {"http://x.jp/ページ", {"http://x.jp/"}},
        {"a http://nodot b", {}},
        {"www.example.com と ftp://a.b", {}},
        {"http://a.b\nhttps://c.d/e", {"http://a.b", "https://c.d/e"}},
        {"http://a. http://.b http://ab.", {}},
        {"xhttp://a.b.c/d", {"http://a.b.c/d"}},
    };
    for (const Case& c : cases) {
        // The empty picture address means there is nothing to download, and the body is filled
        // without waiting for a reply.
        auto* notice = dynamic_cast<Notice*>(popups->ShowNoticeDetail("t", c.body, "", "d"));
        ASSERT_NE(notice, nullptr);
        const platform::Text& body = *notice->noticeItemSub->text_body;
        std::vector<std::string> links;
        // Spans are offsets into the shown text with the end excluded; the pieces are copied
        // before the popup closes.
        for (const auto& span : body.LinkSpans())
            links.push_back(body.ShownText().substr(span.begin, span.end - span.begin));
        EXPECT_EQ(links, c.links) << c.body;
        notice->OnClose();
        harness->Step();
    }
}

}  // namespace
}  // namespace morvane
