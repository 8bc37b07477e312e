// The whole client headless on the local world: the program's scenes from the splash on, a new player's
// login road through the consents, the name, the content download, the favourite member, the prologue and
// the first gacha to home; then a single-play match of each game entered through the rules tutorial, mode
// select and the bet, played to its end and back home, and an online Old Maid match.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "babanuki/model/Game.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/views/Result1.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/HandResultView.h"
#include "mahjong/match/views/Result1.h"
#include "mahjong/rules/MJLogicSys.h"
#include "match/result/Result2.h"
#include "outgame/cards/CardDeckGP.h"
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardGet.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardItem.h"
#include "outgame/cards/CardList.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/ChangeItemSelect.h"
#include "outgame/cards/Collection.h"
#include "outgame/cards/CollectionItem.h"
#include "outgame/cards/IconSelect.h"
#include "outgame/cards/SelectAutoCardDeck.h"
#include "outgame/cards/TotalPctg.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/MenuMenu.h"
#include "outgame/entry/ModeSelect.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/PlayerNameInput.h"
#include "outgame/entry/Prologue.h"
#include "outgame/entry/Terms.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/entry/Tutorial.h"
#include "outgame/events/AgeConfirmation.h"
#include "outgame/events/AgeConfirmationSelect.h"
#include "outgame/events/Bingo.h"
#include "outgame/events/BingoGetNumber.h"
#include "outgame/events/BingoGetReward.h"
#include "outgame/events/EventNotice.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/ExchangeConfirm.h"
#include "outgame/events/ExchangeItem.h"
#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/ExchangeSelectItem.h"
#include "outgame/events/Gacha.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaItem.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaSelect.h"
#include "outgame/events/GrandPrix.h"
#include "outgame/events/HighAndLow.h"
#include "outgame/events/Jigsaw.h"
#include "outgame/events/JigsawPiece.h"
#include "outgame/events/JigsawPuzzle.h"
#include "outgame/events/LawText.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/events/LoginBonusItem.h"
#include "outgame/events/Mission.h"
#include "outgame/events/Notice.h"
#include "outgame/events/PresentBox.h"
#include "outgame/events/Roulette.h"
#include "outgame/events/RouletteResult.h"
#include "outgame/events/Shop.h"
#include "outgame/events/ShopBannerItem.h"
#include "outgame/events/ShopItem.h"
#include "outgame/events/ShopItemGroup.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "outgame/events/Support.h"
#include "outgame/social/FriendApproval.h"
#include "outgame/social/FriendList.h"
#include "outgame/social/FriendMenu.h"
#include "outgame/social/GetSyougou.h"
#include "outgame/social/Profile.h"
#include "outgame/social/Ranking.h"
#include "outgame/social/RankingList.h"
#include "outgame/social/Record.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/PackagedResources.h"
#include "platform/net/Reachability.h"
#include "platform/services/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "standin/MatchServerBabanuki.h"
#include "standin/Standins.h"
#include "standin/TestFolder.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// Frames of a thousandth of a second: the splash, the road's waits and the transitions pass quickly
// while replies from the stand-ins arrive in real time. The matches run at 60 frames a second, the
// pace their tables are made for.
constexpr int kFps = 1000;
constexpr int kMatchFps = 60;
// Game-time bound of one match.
constexpr int kMatchFrames = kMatchFps * 60 * 60;
// The real-time bound of a match.
constexpr double kMatchSeconds = 600;

// The simplest local mahjong seat: it wins whenever it can, lets every call and kan go, and throws the
// tile it drew.
void AnswerMahjong(MahjongScene& scene, const mahjong::TurnOffer& offer) {
    using S = mahjong::MJLogicSys;
    if (offer.tsumo) {
        EXPECT_TRUE(scene.OnButtonTsumo());
    } else if (offer.ron) {
        EXPECT_TRUE(scene.OnButtonRon());
    } else if (offer.pass || !offer.selectDiscard) {
        EXPECT_TRUE(scene.OnButtonPass());
    } else {
        const int seat = scene.LocalPlayer()->index;
        int slot = 13;
        while (slot > 0 && S::TEHAI[seat][slot] == 0) --slot;
        EXPECT_TRUE(scene.OnSelectSutehai(slot)) << "slot " << slot;
    }
}

class ClientRoad : public ::testing::Test {
protected:
    void SetUp() override {
        world = standin::Standins::Start({.contentDir = ZEP52_WORLD_CONTENT_DIR,
                                          .dataDir = folder.File("world"),
                                          .fixtureFile = ZEP52_FIXTURE_FILE,
                                          .oldMaidReferee = standin::LocalWorldOldMaid()});
        ASSERT_TRUE(world);
        // Everything is on loopback: the machine's own network does not matter.
        platform::Reachability::Force(true);
        const nlohmann::json values = world->ClientSettings();
        for (const auto& [key, value] : values.items()) {
            if (value.is_string()) settings.SetString(key, value.get<std::string>());
        }
        data = platform::DataFolder::Open(folder.File("client"));
        ASSERT_TRUE(data);
        harness = std::make_unique<platform::testing::UiHarness>(kFps);
        context = std::make_unique<zep52::AppContext>(
            zep52::AppContext{harness->GetRuntime(), settings, *data, audio, resources, ""});
        zep52::ConfigureSystem(*context);
        GameData::Instance().deviceId = "client-road-device";
        zep52::RegisterScenes(*context);
        harness->GetRuntime().LoadScene(zep52::StartScene());
    }
    void TearDown() override {
        harness.reset();
        world.reset();
        platform::Reachability::Force(std::nullopt);
    }

    template <class T>
    T* Newest() {
        MenuPopup* popups = MenuPopup::Instance();
        if (!popups) return nullptr;
        for (auto* stack : {&popups->topLayerItems, &popups->baseLayerItems}) {
            if (stack->empty()) continue;
            if (T* found = dynamic_cast<T*>(stack->back().Get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* WaitForPopup() {
        T* found = nullptr;
        harness->StepUntil([&] { return (found = Newest<T>()) != nullptr; }, 30);
        return found;
    }
    // Taps the button at the path under the node (the pointer must reach it).
    void Tap(platform::SceneObject* node, const std::string& path) {
        ASSERT_NE(node, nullptr) << path;
        auto* button = dynamic_cast<platform::Button*>(node->Find(path));
        ASSERT_NE(button, nullptr) << path;
        harness->Step(2);  // laid out
        EXPECT_TRUE(harness->Tap(*button)) << path << " is covered";
    }
    // Taps the button at the path and waits for the popup it opens.
    template <class T>
    T* TapFor(platform::SceneObject* node, const std::string& path) {
        Tap(node, path);
        return WaitForPopup<T>();
    }
    // Taps a popup's closing button at the path and waits until no popup is open any more.
    void TapToClose(platform::SceneObject* node, const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Tap(node, path));
        ASSERT_TRUE(harness->StepUntil([] { return MenuPopup::Instance()->baseLayerItems.empty(); }, 30))
            << TopPopupName() << " is still open";
    }
    // Taps a popup's closing button at the path and waits until the newest popup of type T is `below`
    // (the popup it was opened from; null once none of that type is on top).
    template <class T>
    void TapBackTo(platform::SceneObject* node, const std::string& path, T* below) {
        ASSERT_NO_FATAL_FAILURE(Tap(node, path));
        ASSERT_TRUE(harness->StepUntil([&] { return Newest<T>() == below; }, 30))
            << TopPopupName() << " on top";
    }
    // Sets the list's card into the deck in use through its card information, back on the list.
    template <class List>
    void SetIntoDeck(CardItem* cell, List* list) {
        EXPECT_TRUE(harness->Tap(*cell->cardData.common_card));
        auto* info = WaitForPopup<CardInformation>();
        ASSERT_NE(info, nullptr);
        auto* done = TapFor<DialogOK>(info, "Panel/Body/DeckButtons/Set");
        ASSERT_NE(done, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapBackTo<List>(done, "Panel/OK", list));
    }
    std::string TopPopupName() {
        AbstractPopup* top = Newest<AbstractPopup>();
        return top ? top->Name() : std::string("none");
    }
    bool AtHome() {
        return harness->StepUntil(
            [] { return TitleScene::Instance() && TitleScene::Instance()->scene == TitleScene::HOME; }, 30);
    }

    // Through the rules tutorial of a first play (when it shows), mode select's single play (or the first
    // online mode) and the bet.
    void EnterPlay(int gameType, bool online) {
        Home* home = TitleScene::Instance()->home;
        home->OnGameStart(gameType);
        if (auto* tutorial = Newest<Tutorial>()) {
            Tap(tutorial, "Panel/Body/btn_right");
            Tap(tutorial, "Panel/Body/btn_right");
            harness->StepUntil([&] { return tutorial->page == 2; });
            harness->Step(kFps);
            tutorial->OnClose();
        }
        auto* mode = WaitForPopup<ModeSelect>();
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(harness->StepUntil([&] { return mode->ActiveSelf(); }));
        harness->Step(5);
        if (online) {
            ASSERT_TRUE(
                harness->StepUntil([&] { return mode->multiEnable.buttons[0]->ActiveInHierarchy(); }, 30));
            Tap(mode, "Panel/Body/Multi");
        } else {
            Tap(mode, "Panel/Body/Single");
        }
        auto* bet = WaitForPopup<ItemSelectBase>();
        ASSERT_NE(bet, nullptr);
        harness->Step(5);
        Tap(bet, "Panel/Body/Play");
    }

    // A new player from the title to home: the consents, the name, the content download, the favourite
    // member, the prologue and the first gacha.
    void ToHomeAsANewPlayer();
    // On the "gacha" scene: once its tiles have appeared and may be opened and the scene's mask has
    // opened, opens them all with the open-all button.
    void OpenAllPrizes() {
        Gacha* gacha = nullptr;
        ASSERT_TRUE(harness->StepUntil(
            [&] {
                return (gacha = harness->Find<Gacha>("Canvas/Gacha")) && gacha->enableOpen &&
                       SceneChanger::Instance()->InputEnabled();
            },
            60));
        Tap(gacha, "btn_all");
    }
    // The card get popup that follows a card draw: the draw's cards, one row each, closed once every row
    // has played.
    void CloseTheCardsDrawn(size_t count) {
        auto* got = WaitForPopup<CardGet>();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->cards.size(), count);
        for (CardGetItem* row : got->cards) EXPECT_TRUE(row->ActiveSelf()) << row->info->cardId;
        ASSERT_TRUE(harness->StepUntil([&] { return got->btn_close->ActiveInHierarchy(); }, 30));
        Tap(got, "Panel/Body/Close");
    }

    // Closes the login bonuses that the day's first login raises on home: the campaign, then the
    // calendar.
    void CloseTheDaysLoginBonuses() {
        harness->Step(kFps);  // the transition mask opens
        auto* special = WaitForPopup<SpeclalLoginBonus>();
        ASSERT_NE(special, nullptr);
        Tap(special, "Panel/Body/Close");
        auto* calendar = WaitForPopup<LoginBonus>();
        ASSERT_NE(calendar, nullptr);
        Tap(calendar, "Panel/Body/Close");
    }
    // Closes the login bonuses, the news and the event notices that the day's first login raises on
    // home, each once it is there.
    void CloseTheDaysNotices() {
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysLoginBonuses());
        auto* news = WaitForPopup<Notice>();
        ASSERT_NE(news, nullptr);
        ASSERT_TRUE(harness->StepUntil([&] { return !news->noticeItemList.empty(); }, 30));
        auto* events = TapFor<EventNotice>(news, "Panel/Body/Close");
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(harness->StepUntil([&] { return !events->eventNoticeItemList.empty(); }, 30));
        Tap(events, "Panel/Body/Close");
    }

    // Taps the first button of the newest dialog of the match scenes (their result and notice dialogs).
    void TapDialog() {
        MenuPopup* popups = MenuPopup::Instance();
        if (!popups || popups->baseLayerItems.empty()) return;
        if (auto* ok = popups->baseLayerItems.back().Get()->FindInChildren<platform::Button>())
            harness->Tap(*ok);
    }
    bool AtHomeNow() const {
        return TitleScene::Instance() && TitleScene::Instance()->scene == TitleScene::HOME;
    }

    // Taps the button while it is shown and its screen has not gone on yet.
    void TapShown(platform::Button* button, bool done) {
        if (button && button->ActiveInHierarchy() && !done) harness->Tap(*button);
    }

    // Plays the running mahjong match through its hand results and final results, back home. An online
    // match runs at the pace of the world's computer seats, so the bound is real time.
    bool PlayMahjongHome() {
        harness->StepUntil(
            [&] {
                MahjongScene* scene = MahjongScene::Instance();
                if (AtHomeNow() || ::testing::Test::HasFailure()) return true;
                if (!scene) return false;
                if (mahjong::HandResultView* result = scene->handResult();
                    result && result->button_next->ActiveInHierarchy() && !result->isFinished()) {
                    harness->Tap(*result->button_next);
                    ++handResults;
                }
                if (auto* final = harness->Find<mahjong::Result1>("Canvas/Results/Result1"))
                    TapShown(final->btn_next, final->finished);
                if (auto* staged = harness->Find<Result2>("Canvas/Results/Result2"))
                    TapShown(staged->btn_ok, staged->finished);
                if (const mahjong::TurnOffer* offer = scene->offer();
                    offer && offer->automatic == mahjong::TurnOffer::Auto::NONE)
                    AnswerMahjong(*scene, *offer);
                TapDialog();
                return false;
            },
            kMatchSeconds);
        return AtHomeNow() && !::testing::Test::HasFailure();
    }
    // Lets auto play take the local Old Maid seat to the end, through the results, back home.
    bool PlayBabanukiHome() {
        for (int frame = 0; frame < kMatchFrames && !AtHomeNow(); ++frame) {
            if (babanuki::BabanukiScene* scene = babanuki::BabanukiScene::Instance();
                scene && scene->isReady) {
                babanuki::Game& game = babanuki::Game::Instance();
                if (!game.autoPlayActive) scene->OnToggleAuto(true);
                if (scene->phase == babanuki::BabanukiScene::PHASE::RESULT && places.empty()) {
                    for (int32_t i = 0; i < 4; ++i) places.push_back(game.Player(i)->ranking);
                }
                if (auto* result = harness->Find<babanuki::Result1>("Canvas/popup_node/Result1"))
                    TapShown(result->btn_next, result->finished());
                if (auto* staged = harness->Find<Result2>("Canvas/popup_node/Result2"))
                    TapShown(staged->btn_ok, staged->finished);
                TapDialog();
            }
            harness->Step();
        }
        return AtHomeNow();
    }

    int handResults = 0;
    // The Old Maid places as the result showed them.
    std::vector<int32_t> places;

    standin::TestFolder folder;
    std::unique_ptr<standin::Standins> world;
    platform::Settings settings;
    std::optional<platform::DataFolder> data;
    platform::NullAudioDevice audio;
    platform::PackagedResources resources{ZEP52_RESOURCES_DIR};
    std::unique_ptr<platform::testing::UiHarness> harness;
    std::unique_ptr<zep52::AppContext> context;
};

void ClientRoad::ToHomeAsANewPlayer() {
    // The splash, then the title.
    ASSERT_TRUE(harness->StepUntil([] { return TitleScene::Instance() != nullptr; }, 30));
    harness->Step(kFps);
    Title* title = TitleScene::Instance()->title;
    Tap(title, "title_btn_group/TapArea");

    // A new player: the two consents, the name, the content, the favourite member, the prologue and the
    // first gacha.
    auto* terms = WaitForPopup<Riyoukiyaku>();
    ASSERT_NE(terms, nullptr);
    // Each text comes from the world's text host; the busy overlay covers the buttons meanwhile.
    ASSERT_TRUE(harness->StepUntil([] { return !Indicator::Instance()->show; }, 30));
    EXPECT_TRUE(terms->termsViewConsent.node->ActiveSelf());
    Tap(terms, "Panel/Body/btnConsent");
    auto* privacy = WaitForPopup<PrivacyPolicy>();
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(harness->StepUntil([] { return !Indicator::Instance()->show; }, 30));
    Tap(privacy, "Panel/Body/btnConsent");
    auto* name = WaitForPopup<PlayerNameInput>();
    ASSERT_NE(name, nullptr);
    name->input->SetText("はじめて");
    harness->Step();
    auto* download = TapFor<DialogDownLoadComf>(name, "Panel/Body/btnOk");
    ASSERT_NE(download, nullptr);
    download->OnOK();
    auto* oshimen = WaitForPopup<OshimenSelect>();
    ASSERT_NE(oshimen, nullptr);
    ASSERT_FALSE(oshimen->oshimenItems.empty());
    // Every bundle the world lists is on disk now.
    EXPECT_TRUE(AssetBundleUtility::IsExistsLocalVersionFile());
    EXPECT_EQ(world->Content().RequestCount("android/AssetVersion.json"), 1);
    Tap(oshimen->oshimenItems[0], "Face");
    auto* prologue = TapFor<Prologue>(oshimen, "Panel/Body/btnSelect");
    ASSERT_NE(prologue, nullptr);
    Tap(prologue, "Panel/Body/btn_right");
    Tap(prologue, "Panel/Body/btn_right");
    ASSERT_TRUE(harness->StepUntil([&] { return prologue->btn_start->Interactable(); }, 30));
    Tap(prologue, "Panel/Body/btn_start");
    const bool gachaShown =
        harness->StepUntil([&] { return harness->Find<Gacha>("Canvas/Gacha") != nullptr; }, 30);
    ASSERT_TRUE(gachaShown) << TopPopupName() << " title " << (TitleScene::Instance() != nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenAllPrizes());
    ASSERT_NO_FATAL_FAILURE(CloseTheCardsDrawn(GameData::Instance().gacha_winPrizeList.size()));
    ASSERT_TRUE(AtHome());
    EXPECT_EQ(GameData::Instance()._userData->playerName, "はじめて");
    EXPECT_TRUE(GameData::Instance()._userData->isEndTutorialGacha);
}

TEST_F(ClientRoad, FromTheSplashToHomeAndThroughASingleMatchOfEachGameBackHome) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());

    // A single mahjong match: the world's begin reply prepares the match state, the scene plays it out
    // and the end of the match is sent before the menu opens home again.
    harness->Step(kFps);
    EnterPlay(1, false);
    ASSERT_TRUE(harness->StepUntil([] { return MahjongScene::Instance() != nullptr; }, 60)) << TopPopupName();
    EXPECT_GT(GameData::Instance().gameTransactionId, 0);
    harness->GetClock().SetFramesPerSecond(kMatchFps);
    ASSERT_TRUE(PlayMahjongHome());
    harness->GetClock().SetFramesPerSecond(kFps);

    // A single Old Maid match the same way.
    harness->Step(kFps);
    EnterPlay(2, false);
    ASSERT_TRUE(harness->StepUntil([] { return babanuki::BabanukiScene::Instance() != nullptr; }, 60))
        << TopPopupName();
    harness->GetClock().SetFramesPerSecond(kMatchFps);
    ASSERT_TRUE(PlayBabanukiHome());

    // Both matches were played out: each mahjong hand's result was shown and the points stayed whole,
    // and the Old Maid seats finished in four places.
    const mahjong::Record& record = mahjong::Game::Instance().record;
    EXPECT_GE(record.kyokuCnt, 1);
    EXPECT_GE(handResults, record.kyokuCnt - 1);
    EXPECT_GT(record.points[0] + record.points[1] + record.points[2] + record.points[3], 90000);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 3, 4}));
}

// The collection from the home screen's footer: the members' rows from the world's summary, a member's
// card list, one of its cards set into the deck in use through the card information, the deck tab's empty
// slot opening its tier's list to fill it, and the deck sent to the world when the tab is left.
TEST_F(ClientRoad, FromHomeIntoTheCollectionSettingACardIntoTheDeckAndBack) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    TitleScene* scene = TitleScene::Instance();
    Tap(scene->footer, "Collection");
    Collection* collection = scene->collection;
    ASSERT_TRUE(harness->StepUntil([&] { return !collection->collectionItems.empty(); }, 30));
    // The world's current members in one group, then the archive of its graduate.
    ASSERT_EQ(collection->collectionItems.size(), 8u);
    EXPECT_TRUE(collection->collectionItems.back()->isArchive);
    EXPECT_GE(collection->collectionItems.back()->userCnt, 2);
    auto* first = static_cast<CollectionItem*>(collection->collectionItems.front());
    ASSERT_EQ(first->mstIdol->memberId, 1);
    EXPECT_GE(first->userCnt, 11);
    ASSERT_TRUE(GameData::Instance().changedCardDeck);

    harness->Step(kFps);  // the screen's transition has opened
    auto* list = TapFor<CardList>(first, "Button");
    ASSERT_NE(list, nullptr);
    harness->Step(5);
    EXPECT_EQ(list->cardCount.haveCount, first->userCnt);
    EXPECT_EQ(list->cardCount.totalCount, 13);
    // The member's SR+ card of the commemorative costume: into the SR slot of deck 1.
    CardItem* cell = nullptr;
    harness->StepUntil(
        [&] {
            for (const auto& [index, shown] : list->grid->ShownCells()) {
                auto* item = dynamic_cast<CardItem*>(shown);
                if (item && item->userIdolCard && item->userIdolCard->cardId == 101306) cell = item;
            }
            return cell != nullptr;
        },
        10);
    ASSERT_NE(cell, nullptr);
    const int64_t serial = cell->userIdolCard->cardSerialNo;
    ASSERT_NO_FATAL_FAILURE(SetIntoDeck(cell, list));
    EXPECT_TRUE(cell->cardData.imgSet->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(TapBackTo<CardList>(list, "Panel/Body/Close", nullptr));
    harness->Step(2);
    EXPECT_FALSE(scene->footer->isClicked);

    // The deck tab: deck 1's empty R slot opens the R tier's list, and a card set from it fills the slot.
    Tap(collection, "Body/TabDecks");
    ASSERT_NE(collection->cardDeckUI, nullptr);
    harness->Step(5);
    platform::SceneObject* slot = collection->cardDeckUI->deckNormal->goDeckItemUINode[1];
    ASSERT_NE(slot, nullptr);
    harness->Tap(*slot);
    auto* tier = WaitForPopup<CardListAll>();
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->isNormal);
    ASSERT_FALSE(tier->selecIdolCards.empty());
    for (const userIdolCard& card : tier->selecIdolCards) {
        const int rarity = card.cardId % 100;
        EXPECT_TRUE(rarity == 3 || rarity == 4) << card.cardId;
    }
    harness->Step(5);
    CardItem* firstCell = nullptr;
    harness->StepUntil(
        [&] {
            const auto& shown = tier->grid->ShownCells();
            if (auto it = shown.find(0); it != shown.end()) firstCell = dynamic_cast<CardItem*>(it->second);
            return firstCell && firstCell->userIdolCard;
        },
        10);
    ASSERT_TRUE(firstCell && firstCell->userIdolCard);
    const int64_t rSerial = firstCell->userIdolCard->cardSerialNo;
    ASSERT_NO_FATAL_FAILURE(SetIntoDeck(firstCell, tier));
    ASSERT_NO_FATAL_FAILURE(TapBackTo<CardListAll>(tier, "Panel/Body/Close", nullptr));
    harness->Step(2);

    // Home again: the world keeps both cards in the deck.
    harness->Step(kFps);
    Tap(scene->footer, "Home");
    ASSERT_TRUE(AtHome());
    EXPECT_FALSE(GameData::Instance().changedCardDeck);
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            const auto& decks = GameData::Instance()._userInfo->userIdolCardDeckList;
            const userIdolCardDeck* deck = decks ? decks->FindById(1) : nullptr;
            return deck && deck->userIdolCardList && (*deck->userIdolCardList)[1].cardSerialNo == rSerial &&
                   (*deck->userIdolCardList)[2].cardSerialNo == serial;
        },
        30));
}

TEST_F(ClientRoad, TheGachaTabDrawsTenCardsAndTheDrawSceneReturnsToIt) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    harness->Step(kFps);
    Tap(TitleScene::Instance()->footer, "Gacha");
    GachaSelect* tab = TitleScene::Instance()->gacha;
    ASSERT_TRUE(harness->StepUntil([&] { return tab->gachaItemList.size() >= 3; }, 30));
    // The lines of the world: the usual line first, then the favourite member's and the icon line.
    GachaItem* usual = tab->gachaItemList[0].Get();
    ASSERT_NE(usual, nullptr);
    EXPECT_EQ(usual->txtTitle->GetText(), "いつものガチャ");
    harness->Step(kFps);
    auto* confirm = TapFor<GachaConfirm>(usual, "Panel/Multi/btn");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text_num_after->GetText(), "0");
    Tap(confirm, "Panel/Body/obj_confirm/OK");
    ASSERT_NO_FATAL_FAILURE(OpenAllPrizes());
    ASSERT_NO_FATAL_FAILURE(CloseTheCardsDrawn(10));
    // A ten-draw's bonus, then back on the tab it was drawn from, the coins spent.
    auto* bonus = WaitForPopup<GachaOmake>();
    ASSERT_NE(bonus, nullptr);
    Tap(bonus, "Panel/Body/btnClose");
    ASSERT_TRUE(harness->StepUntil(
        [] { return TitleScene::Instance() && TitleScene::Instance()->scene == TitleScene::GACHA; }, 60));
    EXPECT_EQ(GameData::Instance()._userData->coin, 0);
    EXPECT_GE(GameData::Instance()._userData->heartItemCnt, 1);
}

TEST_F(ClientRoad, TheExchangeTabTradesCoinsForAHeartItem) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    harness->Step(kFps);
    Tap(TitleScene::Instance()->footer, "Exchange");
    Exchange* tab = TitleScene::Instance()->exchange;
    ASSERT_TRUE(harness->StepUntil([&] { return tab->exchangeItems.size() >= 3; }, 30));
    harness->Step(kFps);
    auto* select = TapFor<ExchangeSelect>(tab->exchangeItems[0].Get(), "Button");
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return !select->exchangeItems.empty(); }, 30));
    const int coins = GameData::Instance()._userData->coin,
              items = GameData::Instance()._userData->heartItemCnt;
    auto* confirm = TapFor<ExchangeConfirm>(select->exchangeItems[0].Get(), "Button");
    ASSERT_NE(confirm, nullptr);
    auto* done = TapFor<DialogOK>(confirm, "Panel/Body/goConfirm/OK");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(GameData::Instance()._userData->coin, coins - 500);
    EXPECT_EQ(GameData::Instance()._userData->heartItemCnt, items + 1);
}

// The shop from the home screen's footer: a new player's age bracket, the world's catalogue at its store's
// prices with the banner picture from its content server, a tap that the desktop store answers with no
// sale, the two statutory notices from the world's text host, and the catalogue without the question on
// the next visit.
TEST_F(ClientRoad, TheShopAsksTheAgeOnceListsTheWorldsGoodsAndShowsItsNotices) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    harness->Step(kFps);
    TitleScene* scene = TitleScene::Instance();
    Tap(scene->footer, "Shop");
    auto* question = WaitForPopup<AgeConfirmationSelect>();
    ASSERT_NE(question, nullptr);
    harness->Step(kFps);
    Tap(question, "Panel/Body/btnAge1");
    auto* confirmation = WaitForPopup<AgeConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    Tap(confirmation, "Panel/Body/Yes");
    Shop* shop = scene->shop;
    ASSERT_TRUE(harness->StepUntil([&] { return shop->shopItemGroups.size() == 3; }, 30));
    EXPECT_EQ(GameData::Instance()._userData->ageType, 1);
    ASSERT_EQ(shop->lstBannerItems.size(), 1u);
    ShopBannerItem* banner = shop->lstBannerItems[0].Get();
    EXPECT_TRUE(harness->StepUntil([&] { return banner->imgBanner->ActiveSelf(); }, 30));
    std::vector<size_t> tiles;
    for (const auto& group : shop->shopItemGroups) tiles.push_back(group->items.size());
    EXPECT_EQ(tiles, (std::vector<size_t>{2, 3, 2}));
    ShopItem* coins = shop->shopItemGroups[1]->items[0].Get();
    EXPECT_EQ(coins->txtPrice->GetText(), "￥160");

    harness->Step(kFps);
    Tap(coins, "Button");
    auto* refused = WaitForPopup<DialogOK>();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->text_body->GetText(), Shop::kPurchaseFailedMsg);
    Tap(refused, "Panel/OK");

    for (const char* button : {"Body/Notices/btnTokutei", "Body/Notices/btnShikin"}) {
        harness->Step(2);
        Tap(shop, button);
        auto* notice = WaitForPopup<LawText>();
        ASSERT_NE(notice, nullptr) << button;
        ASSERT_TRUE(harness->StepUntil([&] { return !notice->body->GetText().empty(); }, 30)) << button;
        EXPECT_NE(notice->body->GetText().find("ローカルワールド運営事務局"), std::string::npos) << button;
        ASSERT_TRUE(harness->StepUntil([] { return !Indicator::Instance()->show; }, 30));
        Tap(notice, "Panel/Body/Close");
    }

    Tap(scene->footer, "Home");
    ASSERT_TRUE(AtHome());
    harness->Step(kFps);
    Tap(scene->footer, "Shop");
    ASSERT_TRUE(harness->StepUntil([&] { return shop->shopItemGroups.size() == 3; }, 30));
    EXPECT_EQ(Newest<AgeConfirmationSelect>(), nullptr);
}

// Online mahjong from mode select: the world's match server seats the player at a table of its mahjong
// referee with computer players; the match plays on the mahjong scene, the local seat answering what it
// is offered, through the result screens and home.
TEST_F(ClientRoad, FromModeSelectIntoAnOnlineMahjongMatchAndHome) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    harness->Step(kFps);
    EnterPlay(ConstDefine::GAMETYPE_MAHJONG, true);
    // Matching with the clock held: the keep-alive counts frame time, and the world's referee may be kept
    // waiting by a loaded machine for longer than the frames of matching take.
    ASSERT_TRUE(harness->AwaitOutside([] { return mahjong::Game::Instance().isInplay; }));
    ASSERT_TRUE(
        harness->StepUntil([] { return MahjongScene::Instance() && MahjongScene::Instance()->isReady; }, 60))
        << TopPopupName();
    EXPECT_TRUE(mahjong::Game::Instance().isOnlineMulti);
    harness->GetClock().SetFramesPerSecond(kMatchFps);
    ASSERT_TRUE(PlayMahjongHome());
    EXPECT_GE(handResults, 4);
}

// Online Old Maid from mode select: the world's game server names its match server, whose Old Maid
// referee seats the player with computer players; the match plays out on auto play, its result screens
// follow and the player is home again.
TEST_F(ClientRoad, FromModeSelectIntoAnOnlineOldMaidMatchAndHome) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    harness->Step(kFps);
    EnterPlay(ConstDefine::GAMETYPE_BABANUKI, true);
    using babanuki::BabanukiScene;
    ASSERT_TRUE(harness->StepUntil(
        [] { return BabanukiScene::Instance() && BabanukiScene::Instance()->isReady; }, 60))
        << TopPopupName();
    EXPECT_TRUE(babanuki::Game::Instance().isOnlineMulti);
    EXPECT_EQ(babanuki::Game::Instance().myPlayerIndex, 0);  // the referee named the local seat
    EXPECT_EQ(babanuki::Game::Instance().MyPlayer()->playerName, "はじめて");
    BabanukiScene::Instance()->OnToggleAuto(true);
    babanuki::Result1* result = nullptr;
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            result = harness->Find<babanuki::Result1>("Canvas/popup_node/Result1");
            return result && result->btn_next->ActiveSelf();
        },
        600));
    harness->Step(2);
    EXPECT_TRUE(harness->Tap(*result->btn_next));
    Result2* staged = nullptr;
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            staged = harness->Find<Result2>("Canvas/popup_node/Result2");
            return staged && staged->btn_ok->ActiveInHierarchy();
        },
        60));
    harness->Step(2);
    EXPECT_TRUE(harness->Tap(*staged->btn_ok));
    ASSERT_TRUE(AtHome());
}

TEST_F(ClientRoad, FromHomeToTheFriendsTheProfileTheRecordsAndTheRankings) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    Home* home = TitleScene::Instance()->home;
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());

    // The friends menu and its list: a new player of the local world starts with two friends.
    auto* menu = TapFor<FriendMenu>(home, "Body/Friend");
    ASSERT_NE(menu, nullptr);
    auto* list = TapFor<FriendList>(menu, "Panel/Body/btnFriendList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return list->Inited; }, 30));
    EXPECT_EQ(list->friendListItems.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(TapBackTo<FriendMenu>(list, "Panel/Body/btnReturn", menu));

    // The request a stand-in sent is accepted: it leaves the page and the friend list has three.
    auto* approval = TapFor<FriendApproval>(menu, "Panel/Body/btnFriendWait");
    ASSERT_NE(approval, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return approval->friendApprovalItems.size() == 1; }, 30));
    Tap(approval->friendApprovalItems[0].Get(), "btnAccept");
    ASSERT_TRUE(harness->StepUntil([&] { return approval->friendApprovalItems.empty(); }, 30));
    EXPECT_EQ(GameData::Instance()._userInfo->userFriendList->size(), 3u);
    ASSERT_NO_FATAL_FAILURE(TapToClose(approval, "Panel/Body/btnClose"));

    // The profile shows the player and leads to the play records of both games.
    auto* profile = TapFor<Profile>(home, "Body/Profile");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->txtPlayerName->GetText(), "はじめて");
    EXPECT_TRUE(profile->profileMemberInfo.node->ActiveSelf());
    auto* record = TapFor<Record>(profile, "Panel/Body/btnRecord");
    ASSERT_NE(record, nullptr);
    harness->Step(2);
    EXPECT_EQ(record->recordGameList.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(TapBackTo<Profile>(record, "Panel/Body/btnClose", profile));
    ASSERT_NO_FATAL_FAILURE(TapToClose(profile, "Panel/Body/btnClose"));

    // The rankings: the list of the world's rankings, then the players' ranking with this player in it.
    auto* ranking = TapFor<Ranking>(home, "Body/Ranking");
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(
        harness->StepUntil([&] { return ranking->rankingEvent && ranking->rankingEvent->ActiveSelf(); }, 30));
    ASSERT_FALSE(ranking->rankingEvent->eventItems.empty());
    Tap(ranking->rankingEvent->eventItems[0].Get(), "btnSelect");
    ASSERT_TRUE(harness->StepUntil(
        [&] { return ranking->rankingNormal && ranking->rankingNormal->ActiveSelf(); }, 30));
    EXPECT_GE(ranking->rankingNormal->RowCount(0), 6u);  // the five stand-in players and this one
    ASSERT_NO_FATAL_FAILURE(TapToClose(ranking, "Panel/Body/btnClose"));
}

// The collection's deck tab: deck 1 holding the first card, the step to deck 2, the world's automatic
// proposal for it taken, and the proposal's cards in the world's deck 2 once the tab is left.
TEST_F(ClientRoad, TheCollectionsDeckTabTakesAnAutomaticDeck) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    harness->Step(kFps);
    TitleScene* scene = TitleScene::Instance();
    Tap(scene->footer, "Collection");
    Collection* collection = scene->collection;
    ASSERT_TRUE(harness->StepUntil([&] { return !collection->collectionItems.empty(); }, 30));
    harness->Step(kFps);
    Tap(collection, "Body/TabDecks");
    ASSERT_NE(collection->cardDeckUI, nullptr);
    ASSERT_TRUE(collection->cardDeckUI->ActiveInHierarchy());
    DeckUI& normal = *collection->cardDeckUI->deckNormal;
    EXPECT_EQ(normal.deckNum.txtNow->GetText(), "1");
    EXPECT_EQ(normal.deckNum.txtMax->GetText(), "3");
    ASSERT_EQ(normal.deckCards.size(), 5u);
    EXPECT_NE(normal.deckCards[0]->userCard->cardSerialNo, 0);

    Tap(&normal, "Next");
    EXPECT_EQ(GameData::Instance().changedCardDeck->deckId, 2);
    auto* proposals = TapFor<SelectAutoCardDeck>(&normal, "btnAutoDeck");
    ASSERT_NE(proposals, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return proposals->ActiveSelf(); }, 30));
    EXPECT_FALSE(proposals->selectAutoCardDeckItems.empty());
    ASSERT_NO_FATAL_FAILURE(TapBackTo<SelectAutoCardDeck>(proposals, "Panel/Body/OK", nullptr));
    harness->Step(2);
    std::vector<int64_t> chosen;
    for (CardDeckItemUI* slot : normal.deckCards)
        chosen.push_back(slot->userCard ? slot->userCard->cardSerialNo : 0);
    EXPECT_NE(chosen, std::vector<int64_t>(5, 0));

    harness->Step(kFps);
    Tap(scene->footer, "Home");
    ASSERT_TRUE(AtHome());
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            const auto& decks = GameData::Instance()._userInfo->userIdolCardDeckList;
            const userIdolCardDeck* deck = decks ? decks->FindById(2) : nullptr;
            if (!deck || !deck->userIdolCardList) return false;
            std::vector<int64_t> held;
            for (const userIdolCard& card : *deck->userIdolCardList) held.push_back(card.cardSerialNo);
            return held == chosen;
        },
        30));
}

TEST_F(ClientRoad, FromTheProfileToTheIconAndItemDeckChoices) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    harness->Step(kFps);
    auto* profile = TapFor<Profile>(home, "Body/Profile");
    ASSERT_NE(profile, nullptr);

    // A new player owns two icons; the other one raises the deck's bonus by its factor and is sent on OK.
    auto* icons = TapFor<IconSelect>(profile, "Panel/Body/btnChangeIcon");
    ASSERT_NE(icons, nullptr);
    harness->Step(5);
    ASSERT_EQ(icons->selectIconList.size(), 2u);
    const std::string before = icons->totalPctg->txt->GetText();
    IconSelectItem* other = nullptr;
    for (const auto& [index, cell] : icons->grid->ShownCells()) {
        auto* item = cell->FindInChildren<IconSelectItem>();
        if (item && !item->selected) other = item;
    }
    ASSERT_NE(other, nullptr);
    const int chosen = other->userIcon_.iconId;
    Tap(other, "Button");
    harness->Step(30);
    EXPECT_NE(icons->totalPctg->txt->GetText(), before);
    ASSERT_NO_FATAL_FAILURE(TapBackTo<Profile>(icons, "Panel/Body/OK", profile));
    EXPECT_EQ(GameData::Instance()._userData->iconId, chosen);

    // The first stamp of deck 1 taken out of its slot reaches the server when the editor closes.
    auto* items = TapFor<ChangeItemSelect>(profile, "Panel/Body/btnChangeItem");
    ASSERT_NE(items, nullptr);
    ChangeItemPageBase* stamps = items->changeItemPageBases[0];
    ASSERT_NE(stamps, nullptr);
    const int first = stamps->deckBuf[0][0];
    ASSERT_NE(first, 0);
    Tap(stamps, "Slot0/Button");
    for (ChangeItem* item : stamps->changeItems) {
        if (item->itemId == first) Tap(item, "Button");
    }
    EXPECT_EQ(stamps->deckBuf[0][0], 0);
    ASSERT_NO_FATAL_FAILURE(TapBackTo<Profile>(items, "Panel/Body/Close", profile));
    EXPECT_EQ(GameData::Instance()._userInfo->userStampDeckList->FindById(1)->stampIds[0], 0);
    ASSERT_NO_FATAL_FAILURE(TapToClose(profile, "Panel/Body/btnClose"));
}

// The day's first login raises the news and then the event notices on home, their pictures downloaded
// from the world's content server; home's own buttons open both lists again, and an article opens from
// its entry.
TEST_F(ClientRoad, TheNewsAndEventNoticesOfTheDayAndFromHome) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysLoginBonuses());
    auto* news = WaitForPopup<Notice>();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return news->noticeItemList.size() == 3; }, 30));
    // A new player has seen nothing yet.
    EXPECT_TRUE(news->noticeItemList[2]->goNew->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return news->noticeItemList[0]->banner->ActiveSelf(); }, 30));
    EXPECT_EQ(news->noticeItemList[0]->banner->GetTexture()->Width(), 880);
    harness->Step(kFps);  // the transition mask opens
    Tap(news, "Panel/Body/Close");

    auto* events = WaitForPopup<EventNotice>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return events->eventNoticeItemList.size() == 5; }, 30));
    ASSERT_TRUE(harness->StepUntil([&] { return events->eventNoticeItemList[4]->banner->ActiveSelf(); }, 30));
    harness->Step(2);
    EXPECT_TRUE(harness->Tap(*events->eventNoticeItemList[0]->Find("Expand")));
    auto* article = WaitForPopup<EventNoticeSub>();
    ASSERT_NE(article, nullptr);
    EXPECT_NE(harness->FindText("グランプリ開催中"), nullptr);
    Tap(article, "Panel/Body/Close");
    Tap(WaitForPopup<EventNotice>(), "Panel/Body/Close");
    EXPECT_FALSE(MenuPopup::Instance()->isShowDispDialog);

    // From home's button, the news seen at the first opening are no longer new.
    news = TapFor<Notice>(TitleScene::Instance()->home, "Body/Notice");
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return news->noticeItemList.size() == 3; }, 30));
    EXPECT_FALSE(news->noticeItemList[0]->goNew->ActiveSelf());
    Tap(news, "Panel/Body/Close");
    auto* again = TapFor<EventNotice>(TitleScene::Instance()->home, "Body/Event");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return again->eventNoticeItemList.size() == 5; }, 30));
    harness->Step(2);
    Tap(again, "Panel/Body/Close");
}

// The missions from home's button: the first gacha of the login road finished the regular and the weekly
// gacha missions; each page's receive-all takes its reward and the coins arrive.
TEST_F(ClientRoad, TheMissionsFromHomeAndTheirRewards) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    auto* mission = TapFor<Mission>(TitleScene::Instance()->home, "Body/Mission");
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return mission->pageType != Mission::page_none; }, 30));
    EXPECT_EQ(mission->pageType, Mission::page_regular);
    EXPECT_TRUE(mission->goExclamations[Mission::page_weekly]->ActiveSelf());
    const auto status = [&](int kind, int missionId) {
        for (const auto& row : mission->missionPages[kind].missionDatas)
            if (row.missionId == missionId) return row.status;
        return -1;
    };
    EXPECT_EQ(status(Mission::page_regular, 2), 1);
    const int64_t coins = GameData::Instance()._userData->coin;

    harness->Step(2);
    Tap(mission, "Panel/Body/ReceiveAll");
    ASSERT_TRUE(harness->StepUntil([&] { return status(Mission::page_regular, 2) == 2; }, 30));
    // Still finished missions on the weekly page only: it is shown now.
    ASSERT_TRUE(harness->StepUntil([&] { return mission->pageType != Mission::page_none; }, 30));
    EXPECT_EQ(mission->pageType, Mission::page_weekly);
    EXPECT_EQ(status(Mission::page_weekly, 101), 1);
    harness->Step(2);
    Tap(mission, "Panel/Body/ReceiveAll");
    ASSERT_TRUE(harness->StepUntil([&] { return status(Mission::page_weekly, 101) == 2; }, 30));
    EXPECT_EQ(GameData::Instance()._userData->coin, coins + 300);
    EXPECT_FALSE(mission->goExclamations[Mission::page_weekly]->ActiveSelf());
    harness->Step(2);
    Tap(mission, "Panel/Body/Close");
}

// The grand prix from home's event button: the player's class and points, the charm used through its
// dialog and counting down, and the event's notice from the information button.
TEST_F(ClientRoad, TheGrandPrixFromHomeWithItsCharmAndNotice) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    ASSERT_TRUE(harness->StepUntil([&] { return home->Find("Body/GrandPrix")->ActiveSelf(); }, 30));
    auto* gp = TapFor<GrandPrix>(home, "Body/GrandPrix");
    ASSERT_NE(gp, nullptr);
    harness->Step(2);
    EXPECT_EQ(gp->gpClass.imgTxt->GetText(), "ブロンズ");
    EXPECT_EQ(gp->txtExp->GetText(), "40 / 100");
    EXPECT_EQ(gp->txtItemCnt->GetText(), "3");

    // The deck played: deck 1 on the normal decks' panel, its card with its grand-prix bonus; the arrows
    // step through the player's decks and the extra tab shows the first extra deck.
    CardDeckGP* normalDecks = gp->deckNormal;
    ASSERT_TRUE(normalDecks->ActiveInHierarchy());
    EXPECT_EQ(normalDecks->txtComment->GetText(), "▲▲ GP特攻カードは「記念衣装」▲▲");
    ASSERT_FALSE(normalDecks->deckCards.empty());
    EXPECT_NE(normalDecks->txtTotalGP->GetText(), "0.0");
    Tap(normalDecks, "Rows/Next");
    EXPECT_EQ(normalDecks->deckNum.txtNow->GetText(), "2");
    EXPECT_TRUE(normalDecks->deckCards.empty());
    Tap(normalDecks, "Rows/Previous");
    EXPECT_EQ(GameData::Instance()._userData->gpCardDeckId, 1);
    Tap(gp, "Panel/Body/Deck/DeckExtra");
    EXPECT_TRUE(gp->deckSec->ActiveInHierarchy());
    EXPECT_FALSE(normalDecks->ActiveInHierarchy());
    EXPECT_EQ(GameData::Instance()._userData->gpCardDeckId, 101);
    Tap(gp, "Panel/Body/Deck/DeckNormal");
    EXPECT_EQ(GameData::Instance()._userData->gpCardDeckId, 1);

    auto* ask = TapFor<DialogOKCancel>(gp, "Panel/Body/Charm/UseItem");
    ASSERT_NE(ask, nullptr);
    harness->Step(2);
    ask->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return gp->txtItemCnt->GetText() == "2"; }, 30));
    harness->Step(2);
    const std::string left = gp->txtImteUseTime->GetText();
    EXPECT_TRUE(left == "残り 60分" || left == "残り 59分") << left;
    EXPECT_FALSE(gp->btnUseItem->ActiveSelf());

    auto* notice = TapFor<EventNotice>(gp, "Panel/Body/Information");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->eventNoticeItemSub, nullptr);
    EXPECT_EQ(notice->eventNoticeItemSub->text_title->GetText(), "グランプリ開催中");
    harness->Step(2);
    ASSERT_NO_FATAL_FAILURE(TapBackTo<GrandPrix>(notice, "Panel/Body/Close", gp));
    harness->Step(2);
    Tap(gp, "Panel/Body/Close");
}

// The bingo card from home's event button: the local world's first numbers complete a row, whose mark
// flashes and whose reward follows while the buttons wait; then the held numbers and the event's notice.
TEST_F(ClientRoad, TheBingoCardFromHomeWithItsNewLineRewardAndNumbers) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    ASSERT_TRUE(harness->StepUntil([&] { return home->Find("Body/Bingo")->ActiveSelf(); }, 30));
    Tap(home, "Body/Bingo");
    auto* bingo = WaitForPopup<Bingo>();
    ASSERT_NE(bingo, nullptr);
    EXPECT_EQ(bingo->txtSituation->GetText(), "BINGO状況　1/12");
    EXPECT_EQ(bingo->states[2], Bingo::line_bingo_new);
    ASSERT_EQ(bingo->bingoItems.size(), 25u);
    BingoGetReward* reward = nullptr;
    ASSERT_TRUE(harness->StepUntil(
        [&] { return (reward = bingo->FindInChildren<BingoGetReward>()) != nullptr; }, 30));
    EXPECT_EQ(reward->txtName->GetText(), "コイン×1000");
    EXPECT_FALSE(bingo->enableClick);
    ASSERT_TRUE(harness->StepUntil([&] { return bingo->enableClick; }, 30));

    Tap(bingo, "Panel/Body/GetNumber");
    auto* numbers = WaitForPopup<BingoGetNumber>();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->txtGetNumber->GetText(), "あなたの持っているナンバー　9/99");
    EXPECT_EQ(numbers->numberList, (std::vector<int>{3, 5, 9, 12, 26, 41, 57, 80, 91}));
    Tap(numbers, "Panel/Body/Close");
    ASSERT_EQ(WaitForPopup<Bingo>(), bingo);

    Tap(bingo, "Panel/Body/Information");
    auto* notice = WaitForPopup<EventNotice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->eventNoticeItemSub, nullptr);
    EXPECT_EQ(notice->eventNoticeItemSub->text_title->GetText(), "ビンゴ開催中");
    Tap(notice, "Panel/Body/Close");
    ASSERT_EQ(WaitForPopup<Bingo>(), bingo);
    // Seen once, the line no longer counts as new.
    Tap(bingo, "Panel/Body/Close");
    ASSERT_TRUE(harness->StepUntil([&] { return MenuPopup::Instance()->baseLayerItems.empty(); }, 30));
    Tap(home, "Body/Bingo");
    bingo = WaitForPopup<Bingo>();
    ASSERT_NE(bingo, nullptr);
    EXPECT_EQ(bingo->states[2], Bingo::line_bingo_stay);
    EXPECT_TRUE(bingo->info->rewardList->empty());
}

// A new player's first login raises the day's login bonuses before the news: the campaign's first step
// and the calendar's first day stamped today. The present box from home's button then receives one
// present and the rest of the page: the card comes with the card get popup, the title earned is announced
// at home. The menu's support button leads to the mail composer.
TEST_F(ClientRoad, TheDaysLoginBonusesThePresentBoxAndTheSupportMail) {
    platform::RecordingUrlOpener opener;
    platform::ScopedUrlOpener scoped(opener);
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    harness->Step(kFps);
    auto* special = WaitForPopup<SpeclalLoginBonus>();
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->bonus3.items[0]->ActiveSelf());
    EXPECT_TRUE(special->bonus3.items[0]->img_eff->ActiveSelf());
    Tap(special, "Panel/Body/Close");
    auto* calendar = WaitForPopup<LoginBonus>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->items[0]->icon_get->ActiveSelf());
    EXPECT_FALSE(calendar->items[1]->icon_get->ActiveSelf());
    EXPECT_EQ(calendar->items[1]->text_desc->GetText(), "コイン×300");
    Tap(calendar, "Panel/Body/Close");
    auto* news = WaitForPopup<Notice>();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return !news->noticeItemList.empty(); }, 30));
    Tap(news, "Panel/Body/Close");
    auto* events = WaitForPopup<EventNotice>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return !events->eventNoticeItemList.empty(); }, 30));
    Tap(events, "Panel/Body/Close");

    Home* home = TitleScene::Instance()->home;
    EXPECT_TRUE(home->imgNewPresentIcon->ActiveSelf());
    Tap(home, "Body/PresentBox");
    auto* box = WaitForPopup<PresentBox>();
    ASSERT_NE(box, nullptr);
    // Five welcome presents and the two login bonuses of the day.
    ASSERT_EQ(box->presentBoxPages[PresentBox::page_own].count, 7);
    const int64_t coins = GameData::Instance()._userData->coin;
    const auto rows = [&] {
        std::vector<PresentBoxItem*> found;
        platform::SceneObject* content = box->scrollRects[PresentBox::page_own]->content.Get();
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* row = dynamic_cast<PresentBoxItem*>(content->Child(i)); row && !row->IsDestroying())
                found.push_back(row);
        return found;
    };
    harness->Step(2);
    ASSERT_EQ(rows()[0]->present.rewardCnt, 1000);
    Tap(rows()[0], "Frame/Receive");
    ASSERT_TRUE(
        harness->StepUntil([&] { return box->presentBoxPages[PresentBox::page_own].count == 6; }, 30));
    EXPECT_EQ(GameData::Instance()._userData->coin, coins + 1000);
    auto* message = WaitForPopup<DialogOK>();
    ASSERT_NE(message, nullptr);
    Tap(message, "Panel/OK");

    Tap(box, "Panel/Body/ReceiveAll");
    auto* ask = WaitForPopup<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    harness->Step(2);
    ask->OnOK();
    auto* cards = WaitForPopup<CardGet>();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(box->presentBoxPages[PresentBox::page_own].count, 0);
    EXPECT_TRUE(box->goNothing->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return cards->btn_close->ActiveInHierarchy(); }, 30));
    Tap(cards, "Panel/Body/Close");
    Tap(box, "Panel/Body/Close");
    // The title received is announced once home is clear.
    auto* title = WaitForPopup<GetSyougou>();
    ASSERT_NE(title, nullptr);
    title->OnClose();
    harness->Step(5);

    Tap(home, "Body/Menu");
    auto* menu = WaitForPopup<MenuMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu, "Panel/Body/Support");
    auto* support = WaitForPopup<Support>();
    ASSERT_NE(support, nullptr);
    harness->Step(2);
    EXPECT_TRUE(harness->Tap(*support->inquiryToggles[1]));
    Tap(support, "Panel/Body/Send");
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("mailto:support@local.invalid?subject=", 0), 0u) << opener.opened[0];
    EXPECT_NE(opener.opened[0].find(Utility::EscapeUriData("ゲーム進行に関する不具合・お問い合わせ")),
              std::string::npos);
}

// High and low from home's event button: a stake of 10 of the world's 150 chips and a HIGH call on the
// card the world draws; a win is paid back, a loss leads back to the stakes; then the event's notice.
TEST_F(ClientRoad, HighAndLowFromHomeStakesCallsAndSettles) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    ASSERT_TRUE(harness->StepUntil([&] { return home->Find("Body/HighAndLow")->ActiveSelf(); }, 30));
    Tap(home, "Body/HighAndLow");
    auto* hl = WaitForPopup<HighAndLow>();
    ASSERT_NE(hl, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return hl->ActiveSelf() && hl->bet.parent->ActiveSelf(); }, 30));
    EXPECT_EQ(hl->ready.totalChip->GetText(), "150");
    EXPECT_FALSE(hl->bet.btnBet[3]->Interactable());

    Tap(hl, "Panel/Body/Bet/Bet10");
    auto* ask = WaitForPopup<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    ask->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return hl->hal.parent->ActiveSelf(); }, 30));
    Tap(hl, "Panel/Body/HaL/High");
    const auto settled = [&] {
        return hl->btnAgain->ActiveSelf() || (hl->hal.parent->ActiveSelf() && !hl->isClickHL);
    };
    ASSERT_TRUE(harness->StepUntil(settled, 30));
    ASSERT_NE(hl->card.imgCard->GetSprite(), nullptr);
    if (hl->btnAgain->ActiveSelf()) {
        EXPECT_EQ(hl->ready.totalChip->GetText(), "140");
        Tap(hl, "Panel/Body/Again");
        ASSERT_TRUE(harness->StepUntil([&] { return hl->bet.parent->ActiveSelf() && !hl->isClickBet; }, 30));
        EXPECT_EQ(hl->ready.totalChip->GetText(), "140");
    } else {
        EXPECT_EQ(hl->playing.getChip->GetText(), "20");
        Tap(hl, "Panel/Body/Playing/PayOut");
        auto* payback = WaitForPopup<DialogOKCancel>();
        ASSERT_NE(payback, nullptr);
        payback->OnOK();
        ASSERT_TRUE(harness->StepUntil([&] { return hl->bet.parent->ActiveSelf() && !hl->isClickBet; }, 30));
        EXPECT_EQ(hl->ready.totalChip->GetText(), "160");
    }

    Tap(hl, "Panel/Body/Information");
    auto* notice = WaitForPopup<EventNotice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->eventNoticeItemSub, nullptr);
    EXPECT_EQ(notice->eventNoticeItemSub->text_title->GetText(), "ハイ＆ロー開催中");
    Tap(notice, "Panel/Body/Close");
    ASSERT_EQ(WaitForPopup<HighAndLow>(), hl);
    Tap(hl, "Panel/Body/Close");
}

// The roulette from home's event button: a spin of the lowest bet confirmed, the wheel stopping on what
// the world drew (a prize's panel or the miss panel), one chip fewer, and the wheel idle again.
TEST_F(ClientRoad, TheRouletteFromHomeSpinsOnceForAChipAndShowsWhatTheWorldDrew) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    ASSERT_TRUE(harness->StepUntil([&] { return home->Find("Body/Roulette")->ActiveSelf(); }, 30));
    Tap(home, "Body/Roulette");
    auto* roulette = WaitForPopup<Roulette>();
    ASSERT_NE(roulette, nullptr);
    harness->Step(2);
    EXPECT_EQ(roulette->tx_have->GetText(), "10");
    EXPECT_EQ(roulette->tx_bet->GetText(), "1");
    EXPECT_EQ(roulette->lotItems[0].tx_item->GetText(), "コイン 1000枚");
    EXPECT_EQ(roulette->lotItems[4].tx_percent->GetText(), "45.0%");

    Tap(roulette, "Panel/Body/Start");
    auto* ask = WaitForPopup<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    harness->Step(2);
    ask->OnOK();
    ASSERT_TRUE(harness->StepUntil(
        [&] { return roulette->roulette_get->ActiveSelf() || roulette->roulette_miss->ActiveSelf(); }, 60));
    EXPECT_EQ(roulette->tx_have->GetText(), "9");
    ASSERT_NE(roulette->apiResult, nullptr);
    EXPECT_EQ(roulette->roulette_get->ActiveSelf(), roulette->apiResult->rewardType != 0);
    const float turn = roulette->cur_angle / 360;
    bool onCell = false;
    for (const auto& cell : roulette->curCellInfoList) {
        if (turn > cell.startAngle && turn < cell.endAngle) {
            onCell = true;
            EXPECT_EQ(cell.rewardType, roulette->apiResult->rewardType);
            EXPECT_EQ(cell.rewardCnt, roulette->apiResult->rewardCnt);
        }
    }
    EXPECT_EQ(onCell, roulette->apiResult->rewardType != 0);
    ASSERT_TRUE(harness->StepUntil([&] { return roulette->enableClick; }, 30));
    harness->Step(2);
    Tap(roulette, "Panel/Body/Close");
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<Roulette>() == nullptr; }, 10));
}

// The jigsaw from home's event button: the world's first look hands over eight pieces, revealed one by
// one with the counter running up, and a second look shows them held, nothing new.
TEST_F(ClientRoad, TheJigsawFromHomeRevealsTheWorldsPiecesOnceAndShowsThemHeldAfterwards) {
    ASSERT_NO_FATAL_FAILURE(ToHomeAsANewPlayer());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysNotices());
    Home* home = TitleScene::Instance()->home;
    ASSERT_TRUE(harness->StepUntil([&] { return home->Find("Body/Jigsaw")->ActiveSelf(); }, 30));
    auto shown = [](const Jigsaw& popup) {
        int n = 0;
        for (const JigsawPiece* piece : popup.jigsawPuzzle->pieces) n += piece->ActiveSelf();
        return n;
    };
    Tap(home, "Body/Jigsaw");
    auto* jigsaw = WaitForPopup<Jigsaw>();
    ASSERT_NE(jigsaw, nullptr);
    EXPECT_EQ(jigsaw->txtNumGet->GetText(), "0");
    EXPECT_EQ(jigsaw->txtNumMax->GetText(), "/ 30");
    EXPECT_EQ(jigsaw->sheetMax->GetText(), "/ 3");
    EXPECT_FALSE(jigsaw->txtMemberName->GetText().empty());
    ASSERT_TRUE(harness->StepUntil([&] { return jigsaw->enableClick; }, 30));
    EXPECT_EQ(jigsaw->txtNumGet->GetText(), "8");
    EXPECT_EQ(shown(*jigsaw), 8);
    harness->Step(2);
    Tap(jigsaw, "Panel/Body/Close");
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<Jigsaw>() == nullptr; }, 10));

    harness->Step(2);
    Tap(home, "Body/Jigsaw");
    jigsaw = WaitForPopup<Jigsaw>();
    ASSERT_NE(jigsaw, nullptr);
    EXPECT_EQ(jigsaw->txtNumGet->GetText(), "8");
    EXPECT_EQ(shown(*jigsaw), 8);
    ASSERT_TRUE(harness->StepUntil([&] { return jigsaw->enableClick; }, 30));
    harness->Step(2);
    Tap(jigsaw, "Panel/Body/Close");
}

}  // namespace
}  // namespace morvane
