// One picture per card screen and popup, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "outgame/cards/CardDeckGP.h"
#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardGet.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/ChangeItemSelect.h"
#include "outgame/cards/IconSelect.h"
#include "outgame/cards/SelectAutoCardDeck.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/CardEvolution.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"

namespace morvane {
namespace {

// Sets up one world for all the pictures: two normal decks, an extra deck and four cards with
// their owned copies. Each test adds its own screen or popup, steps or advances the clock, and
// compares the frame.
class DeckScreenshot : public testing::ScreenshotFixture {
protected:
    DeckScreenshot() : resources(ZEP52_RESOURCES_DIR) {}
    void SetUp() override {
        // A skip in SetUp ends it here and leaves out the test body, but TearDown still runs, with
        // loader null.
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
        // The deck's favourite is its second card, r, named by the serial number 5002.
        world.Deck(1, 1, 5002, 1, {n, r, sr, ur});
        // Empty, but it counts: the normal decks show 1 of 2.
        world.Deck(2, 1, 0, 0, {});
        world.Deck(101, 2, 5004, 1, {ur});
        // The home card is n, so its slot gets the lock icon.
        world.User().oshiIdolCardHome = std::make_shared<userIdolCard>(n);
        // DeckUI shows its automatic-deck button only while this is set.
        GameData::Instance().needDispAutoDeckButton = true;
        world.EditDecks(1);
    }
    void TearDown() override {
        if (loader) loader->UnloadChache();
        // LocalContent was given a pointer to resources, a member of this fixture, so it must be
        // let go before the fixture is destroyed.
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
        // Gives the new MenuPopup a frame before a popup is added to it.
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
    // Without callbacks the deck is still drawn; DeckUI checks both before it calls them.
    deck->Initialize(nullptr, nullptr);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "card_deck");
}

TEST_F(DeckScreenshot, ExtraCardDeck) {
    auto* deck = platform::Instantiate<CardDeckUI>(CardDeckUI::Layout(),
                                                   Kit::Node(*Body(), "Deck", Kit::Inset(0, 0, 0, 40)));
    // Must be set before Initialize, which picks the panel by this id: 101 is of type 2, so the
    // extra panel opens and shows 101 % 100 = 1.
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
        // The three proposals differ only in name. None names the SR card 5003, and the card list
        // below leaves out sr as well.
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

// Bars from 30 of 100, each further level filled to 60; half a percent of bonus a level.
cardLevelUpInfo Gained(int cardId, const std::vector<int>& levels, bool isNew) {
    // The fixed values keep the tests below down to card, levels and newness.
    return testing::Gained(cardId, levels, isNew, 30, 60, 0.5f);
}

TEST_F(DeckScreenshot, CardGetSeveral) {
    Body();
    cardLevelUpInfoList list;
    // Two cards are new and one is not, and their level lists differ in length, so the picture
    // holds several kinds of entry.
    list.push_back(Gained(101, {12, 12, 13}, true));
    list.push_back(Gained(103, {98, 98, 99}, false));
    list.push_back(Gained(105, {4}, true));
    // Layout takes true for several cards and false for the single one in CardGetOne.
    auto* popup = Popups()->AddChild<CardGet>(CardGet::Layout(true), false);
    popup->Show(list, nullptr);
    h.Advance(5);
    Expect(ZEP52_SCREENSHOT_DIR, "card_get_several");
}

TEST_F(DeckScreenshot, CardGetOne) {
    Body();
    cardLevelUpInfoList list;
    list.push_back(Gained(108, {1}, true));
    auto* popup = Popups()->AddChild<CardGet>(CardGet::Layout(false), false);
    popup->Show(list, nullptr);
    h.Advance(2);
    Expect(ZEP52_SCREENSHOT_DIR, "card_get_one");
}

TEST_F(DeckScreenshot, CardEvolution) {
    Body();
    auto* popup = platform::Instantiate<CardEvolution>(CardEvolution::Layout(), Popups());
    popup->Show(103, 108, nullptr);
    h.Advance(2);
    Expect(ZEP52_SCREENSHOT_DIR, "card_evolution");
}

TEST_F(DeckScreenshot, IconSelect) {
    Body();
    world.User().cardDeckId = 1;
    // Matches the first icon made below, 500, so the user's current icon is in the list.
    world.User().iconId = 500;
    world.IconRarity(1, 15000);
    world.IconRarity(4, 12000);
    MstIconCategory category;
    category.iconCategoryId = 1;
    category.iconCategoryName = "ノーマル";
    MasterData::Instance().mstIconCategoryList->push_back(category);
    for (int id = 500; id < 507; ++id) {
        // Ids 500 to 506 give the numbers 1 to 7 in the names.
        world.Icon(id, 1, 0, 1, "アイコン" + std::to_string(id - 499));
        // 501 and 503 get values of their own, so the picture has more than the plain icon.
        world.OwnIcon(id, id == 501 ? 3 : 1, id == 503);
    }
    Popups()->AddChild<IconSelect>(IconSelect::Layout(), false);
    h.Step(6);
    Expect(ZEP52_SCREENSHOT_DIR, "icon_select");
}

TEST_F(DeckScreenshot, ItemDeckEditor) {
    Body();
    MasterData& master = MasterData::Instance();
    for (int id = 1; id <= 6; ++id) {
        MstStamp stamp;
        stamp.stampId = id;
        master.mstStampList->push_back(stamp);
        userStamp owned;
        owned.stampId = id;
        // Only the last of the six stamps is marked new.
        owned.isNew = id == 6;
        world.Info().userStampList->push_back(owned);
    }
    userStampDeck deck;
    deck.deckId = 1;
    // 0 marks a free place, so three of the five are filled.
    deck.stampIds = {1, 2, 3, 0, 0};
    world.Info().userStampDeckList->push_back(deck);
    world.User().stampDeckId = 1;
    auto* popup = Popups()->AddChild<ChangeItemSelect>(ChangeItemSelect::Layout(), false);
    popup->Show(0);
    popup->changeItemPageBases[0]->OnDeckItemChange(3);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "item_deck_editor");
    // The list belongs to the shared MasterData object and could carry the six stamps over into a
    // later test.
    master.mstStampList->clear();
}

TEST_F(DeckScreenshot, GrandPrixDeck) {
    auto* body = Body();
    world.User().gpCardDeckId = 1;
    // The panel takes the member's name from here, not from the deck.
    world.User().oshiCard = std::make_shared<userIdolCard>(r);
    auto* panel = platform::Instantiate<CardDeckGP>(CardDeckGP::Layout(true),
                                                    Kit::Node(*body, "GP", Kit::Inset(0, 0, 0, 40)));
    // Initialize hides the panel and clears its texts, so SetData has to come second.
    panel->Initialize("夏の星野 みらい");
    // Deck 1 sums half of 2.50, 12.50, 0 and 30.00 percent, so the total reads 22.5.
    panel->SetData(true);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "grand_prix_deck");
}

}  // namespace
}  // namespace morvane
