#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/protocol/ClientTestWorld.h"
#include "platform/services/UrlOpener.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/ReviewManager.h"

namespace morvane {
namespace {

// The review answer against the game server stand-in: the reply releases the start-up notice latch.
class ReviewTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        harness->Scene().AddChild<ReviewManager>("ReviewManager");
        LogIn();
    }
    // The latch is set by hand here, so its release can only come from handling the reply.
    void Answer(bool yes) {
        popups->isShowDispDialog = true;
        popups->SendRegisterReview(yes);
        EXPECT_TRUE(popups->isShowDispDialog);  // until the reply
        ASSERT_TRUE(harness->StepUntil([&] { return !popups->isShowDispDialog; }));
    }
    platform::RecordingUrlOpener urls;
    platform::ScopedUrlOpener install{urls};
    MenuPopup* popups = nullptr;
};

TEST_F(ReviewTest, TheReplyClearsTheLatchAndOnlyAYesOpensTheStorePage) {
    server->On("registerReview", [](const nlohmann::json&) { return nlohmann::json::object(); });
    Answer(false);
    EXPECT_TRUE(urls.opened.empty());
    Answer(true);
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].rfind("market://details?id=", 0), 0u);
    // The requests are kept in sending order, so index 1 is the yes, sent after the no.
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].text.find("\"isReviewed\":true"), std::string::npos);
}

}  // namespace
}  // namespace morvane
