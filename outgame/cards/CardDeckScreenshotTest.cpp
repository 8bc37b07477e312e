// One picture per card screen and popup, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/SelectAutoCardDeck.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"

namespace morvane {
namespace {

class DeckScreenshot : public testing::ScreenshotFixture {
protected:
    DeckScreenshot() : resources(ZEP52_RESOURCES_DIR) {}
    void SetUp() override {
        if (!HasFont()) GTEST_SKIP() << "no font";
        LocalContent::Install(&resources, [](const std::vector<uint8_t>& bytes, std::string name) {
            return platform::DecodePicture(bytes, std::move(name));
        });
        loader = h.Scene().AddChild<ImageLoder>("ImageLoder");
        GameData::Instance().enableDownloadBundle = false;
        world.Member(1, "星野 みらい");
        world.Member(2, "海野 しずく");
        world.Card(101, 1, 1, 7);
        world.Card(103, 1, 3, 7, 20);
        world.Card(105, 2, 5, 8);
        world.Card(108, 1, 8, 7);
        n = world.Owned(5001, 101, 250, 12);
        r = world.Owned(5002, 103, 1250, 20);
        sr = world.Owned(5003, 105, 0, 4);
        ur = world.Owned(5004, 108, 3000, 1, 1);
        world.Deck(1, 1, 5002, 1, {n, r, sr, ur});
        world.Deck(2, 1, 0, 0, {});
        world.Deck(101, 2, 5004, 1, {ur});
        world.User().oshiIdolCardHome = std::make_shared<userIdolCard>(n);
        GameData::Instance().needDispAutoDeckButton = true;
        world.EditDecks(1);
    }
    void TearDown() override {
        if (loader) loader->UnloadChache();
        LocalContent::Install(nullptr, nullptr);
    }
    // The screen's frame: the shared bars around a body.
    platform::SceneObject* Body() {
        auto* screen = Kit::Node<platform::Image>(*canvas, "Screen", Kit::Fill());
        screen->SetColor(Theme::kScreen);
        auto slots = Kit::Slots(*screen);
        auto* header = platform::Instantiate<Common_header>(Common_header::Standard(), slots.header);
        auto* footer = platform::Instantiate<Common_footer>(Common_footer::Standard(), slots.footer);
        header->SetData(world.User());
        header->subscription.goSubscription->SetActive(false);
        header->btnTweet->SetActive(false);
        footer->Show(true, 1, false);
        return slots.body;
    }
    MenuPopup* Popups() {
        auto* popups = Kit::Root<MenuPopup>(*canvas, "MenuPopup");
        h.Step();
        return popups;
    }

    testing::CardsWorld world;
    platform::PackagedResources resources;
    ImageLoder* loader = nullptr;
    userIdolCard n, r, sr, ur;
};

TEST_F(DeckScreenshot, CardDeck) {
    auto* deck = platform::Instantiate<CardDeckUI>(CardDeckUI::Layout(),
                                                   Kit::Node(*Body(), "Deck", Kit::Inset(0, 0, 0, 40)));
    deck->Initialize(nullptr, nullptr);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "card_deck");
}

TEST_F(DeckScreenshot, ExtraCardDeck) {
    auto* deck = platform::Instantiate<CardDeckUI>(CardDeckUI::Layout(),
                                                   Kit::Node(*Body(), "Deck", Kit::Inset(0, 0, 0, 40)));
    GameData::Instance().changedCardDeck->deckId = 101;
    deck->Initialize(nullptr, nullptr);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "card_deck_extra");
}

TEST_F(DeckScreenshot, AutomaticDeck) {
    Body();
    MenuPopup* popups = Popups();
    auto* popup = popups->AddChild<SelectAutoCardDeck>(SelectAutoCardDeck::Layout(), false);
    popup->deckType = 1;
    auto decks = std::make_shared<autoIdolCardDeckList>();
    for (const char* name : {"ボーナス重視", "推しメン重視", "レベル重視"}) {
        autoIdolCardDeck proposal;
        proposal.autoSelectDeckName = name;
        proposal.cardDeckId = 1;
        proposal.cardSerialNo = 5002;
        proposal.cardSerialNoN = 5001;
        proposal.cardSerialNoR = 5002;
        proposal.cardSerialNoUR = 5004;
        decks->push_back(proposal);
    }
    auto cards = std::make_shared<userIdolCardList>();
    for (const userIdolCard& card : {n, r, ur}) cards->push_back(card);
    popup->ShowProposals(decks, cards);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "automatic_deck");
}

TEST_F(DeckScreenshot, ExtraDeckHelp) {
    Body();
    Popups()->AddChild<ExtraDeckHelp>(ExtraDeckHelp::Layout(), false);
    h.Step();
    Expect(ZEP52_SCREENSHOT_DIR, "extra_deck_help");
}

}  // namespace
}  // namespace morvane
