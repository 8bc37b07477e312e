// A whole single-play Old Maid match on the scene, headless: the local seat played by synthetic taps on
// its cards and buttons or by auto play, the computer seats by the scene, to the end and back to "menu",
// through the result screens against a stand-in game server's end reply; with pictures of the table at
// the deal, during a turn, with the shuffle roulette and of the final result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "babanuki/model/Game.h"
#include "babanuki/model/LocalServer.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/scene/BabanukiSceneLayout.h"
#include "babanuki/scene/BabanukiSocket.h"
#include "babanuki/views/DeckLayout.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/FxCyalume.h"
#include "babanuki/views/IntroductionView.h"
#include "babanuki/views/MemberInfoView.h"
#include "babanuki/views/Result1.h"
#include "babanuki/views/RouletteView.h"
#include "babanuki/views/TrumpCard.h"
#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/TestSettings.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "data/userData.h"
#include "data/userInfo.h"
#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "match/ingame/ShutampSelect.h"
#include "match/ingame/ShutampSelectItem.h"
#include "match/net/ByteBuffer.h"
#include "match/result/Result1Item.h"
#include "match/result/Result2.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/PackagedResources.h"
#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "standin/GameServer.h"
#include "standin/MatchServer.h"
#include "standin/MatchServerBabanuki.h"
#include "standin/TestFolder.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SceneChanger.h"
#include "ui/widgets/SyougouBase.h"
#include "ui/widgets/SyougouTestTitles.h"
#include "ui/widgets/TouchInput.h"

namespace morvane::babanuki {
namespace {

using W = standin::MatchWriter;

constexpr int kWidth = 540, kHeight = 960;

const platform::PackagedResources& Resources() {
    static const platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    return resources;
}

std::shared_ptr<const TrumpCard::Pictures> CardPictures() {
    auto load = [](const std::string& name) -> std::shared_ptr<platform::Texture> {
        const auto bytes = Resources().Load("defalut/" + name + ".png");
        return bytes ? platform::DecodePicture(*bytes, name) : nullptr;
    };
    auto pictures = std::make_shared<TrumpCard::Pictures>();
    std::map<int32_t, std::shared_ptr<platform::Texture>> faces;
    for (int32_t n = 1; n <= 13; ++n) {
        faces[100 + n] = load("card_s" + std::to_string(n));
        faces[200 + n] = load("card_h" + std::to_string(n));
    }
    faces[500] = load("card_joker");
    pictures->face = [faces](int32_t id) {
        const auto it = faces.find(id);
        return it == faces.end() ? nullptr : it->second;
    };
    pictures->back = load("card_back");
    return pictures;
}

void FillReply(protocol::beginSingleOldMaid& reply) {
    reply.startPlayerIndex = 1;
    const char* names[4] = {"わたし", "ゆい", "<b>めい</b>", "さき"};
    for (int32_t i = 0; i < 4; ++i) {
        protocol::beginSingleOldMaid::MemberInfo m;
        m.playerId = i == 0 ? 0 : 10 + i;
        m.playerName = names[i];
        m.shuffleItemCnt = 1;
        m.issuiRyoku = static_cast<float>(i == 0 ? 1600 : 400 * i);
        m.jokerGlassesItemCnt = 1;
        // Icons and favourite cards show the packaged placeholders (content downloads are off).
        m.iconId = 100 + i;
        m.cardId = 1000 + i;
        // Titles of each kind but on one seat.
        const int titles[4] = {testing::kTestTitleStars, testing::kTestTitleGrandPrix,
                               testing::kTestTitlePlain, 0};
        m.syogoId = titles[i];
        m.syogoCnt = 200;
        reply.memberInfoList.push_back(m);
    }
}

// The Old Maid match layer of the program as far as an online match's end needs it: the match state
// and its client disconnect.
class DisconnectingLayer : public Main::MatchLayer {
public:
    void InitSinglePlay(Protocol&) override {}
    void StartOchimodori() override {}
    void StartMatching(int32_t, Main::OnCancelMatching) override {}
    void Disconnect() override { Game::Instance().Disconnect(); }
};

class BabanukiMatch : public ::testing::Test {
protected:
    BabanukiMatch() : h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        frame_.Scene().clearColor = {0.1f, 0.35f, 0.22f, 1};
        GameData::Instance().enableDownloadBundle = false;
        LocalContent::Install(&Resources(), platform::DecodePicture);
        h.GetRuntime().PersistentRoot().AddChild<ImageLoder>("ImageLoder");
        testing::InstallTestTitles(h.GetRuntime().PersistentRoot());
        h.GetRuntime().PersistentRoot().AddChild<AudioManager>(&device_);
        Main::RegisterMatchLayer(ConstDefine::GAMETYPE_BABANUKI, &layer_);
        h.GetRuntime().RegisterScene("menu", [this](platform::SceneObject&) { ++menuLoads; });
    }
    ~BabanukiMatch() override {
        GameData::Instance()._userData = std::make_unique<userData>();
        GameData::Instance()._userInfo = std::make_shared<userInfo>();
        LocalContent::Install(nullptr, nullptr);
        testing::RemoveTestTitles();
        Main::RegisterMatchLayer(ConstDefine::GAMETYPE_BABANUKI, nullptr);
    }

    void Start(uint64_t seed) {
        h.GetRuntime().GetRandom().Seed(seed);
        GameData::Instance().gameTransactionId = 7;
        protocol::beginSingleOldMaid reply;
        FillReply(reply);
        Game::Instance().InitSinglePlay(reply);
        h.LoadScene("babanuki",
                    [](platform::SceneObject& root) { BuildBabanukiScene(root, CardPictures()); });
        scene = BabanukiScene::Instance();
        ASSERT_NE(scene, nullptr);
    }

    // The player's stamp deck and glow-stick deck as the login reply gives them: stamps 3, 4 and 6; the
    // red glow stick twice in the deck (two owned) and the yellow one (one owned).
    static void GivePlayerItemDecks() {
        GameData& data = GameData::Instance();
        data._userData = std::make_unique<userData>(
            JSONObject::Create(R"({"userData":{"stampDeckId":1,"cyalumeDeckId":2}})").get());
        data._userInfo = std::make_shared<userInfo>();
        data._userInfo->ParseJSON(JSONObject::Create(R"({"userInfo":{
            "userStampDeckList":[{"deckId":1,"stampId1":3,"stampId2":4,"stampId3":6}],
            "userCyalumeDeckList":[{"cyalumeDeckId":2,"cyalumeId1":501,"cyalumeId2":501,"cyalumeId3":505}],
            "userCyalumeList":[{"cyalumeId":501,"cyalumeCnt":2},{"cyalumeId":505,"cyalumeCnt":1}]}})")
                                      .get());
    }

    // A notice as the match server would send it.
    static std::shared_ptr<Command> Notice(const std::string& name, const W& fields) {
        ByteBuffer buffer(fields.Data(), static_cast<int32_t>(fields.Data().size()));
        return Game::ParseNoticeCommand(name, buffer);
    }

    // Holds the pointer on a glow stick for the given time, then lets go.
    void Hold(const CyalumeSelectItem& item, double seconds) {
        const platform::Vec2 at = h.CenterOf(*item.touchInput);
        h.Press(at);
        h.Advance(seconds);
        h.Release(at);
    }

    // Steps until the predicate holds; false after `seconds` of frame time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            h.Step();
            Listen();
        }
        return done();
    }

    // The screen point of a card's centre.
    platform::Vec2 ScreenOf(const TrumpCard& card) {
        const auto* camera = h.Find<platform::Camera>("TableCamera");
        const platform::Vec3 s = camera->WorldToScreenPoint(card.GetPose().position, h.Ui().Screen());
        return {s.x, s.y};
    }

public:
    void Shot(const std::string& name) { Expect(name); }

protected:
    void Expect(const std::string& name) {
        h.Step();
        frame_.Expect(kWidth, kHeight, std::filesystem::path(ZEP52_BABANUKI_SCREENSHOTS) / (name + ".png"),
                      0.01);
    }

    // The sounds started so far, by clip name (the device mixes, and so starts, at each step's end).
    std::set<std::string> Sounds() {
        Listen();
        return heard_;
    }
    void Listen() {
        device_.FrameStep(h.GetRuntime().TimeD() + 0.01);
        for (const auto& start : device_.Starts()) heard_.insert(start.clip);
        device_.ClearStarts();
    }

    testing::ScratchDataFolder data;
    platform::NullAudioDevice device_;
    std::set<std::string> heard_;
    platform::testing::UiHarness h;
    platform::testing::SoftwareFrame frame_{h.GetRuntime()};
    BabanukiScene* scene = nullptr;
    int menuLoads = 0;
    DisconnectingLayer layer_;
};

// Taps OK on the dialog the scene shows when the end request cannot be sent (no game server here).
void TapDialogOK(platform::testing::UiHarness& h) {
    MenuPopup* popups = MenuPopup::Instance();
    ASSERT_NE(popups, nullptr);
    ASSERT_FALSE(popups->baseLayerItems.empty());
    auto* ok = popups->baseLayerItems.back().Get()->FindInChildren<platform::Button>();
    ASSERT_NE(ok, nullptr);
    h.Tap(*ok);
}

TEST_F(BabanukiMatch, AutoPlayPlaysAWholeMatchAndReturnsHome) {
    Start(11);
    Game& game = Game::Instance();
    game.autoPlayActive = true;
    const bool ended = StepUntil([&] { return scene->phase == BabanukiScene::PHASE::RESULT; }, 600);
    if (!ended) {
        std::string v;
        for (auto* view : scene->deckView->views) v += view->isBusy() ? "B" : "-";
        ADD_FAILURE() << "phase " << static_cast<int>(scene->phase) << " pause " << scene->pauseEvent
                      << " notices " << game.noticeCommands.size() << " deckBusy "
                      << scene->deckView->isBusy() << " views " << v << " select "
                      << scene->isDuringSelectTake << " sort " << scene->isDuringSortDeck;
        return;
    }
    std::vector<int32_t> places;
    for (int32_t i = 0; i < 4; ++i) places.push_back(game.Player(i)->ranking);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 3, 4}));
    h.Step(3);
    TapDialogOK(h);
    ASSERT_TRUE(StepUntil([&] { return menuLoads == 1; }, 5));
}

// The end reply of a game server: the places as the client reports them, a rank-up, every bonus mark of
// the first result screen, the reward rows of a rare computer opponent and of an event's chips, and one
// computer seat that may be asked to be a friend.
nlohmann::json EndReply(const nlohmann::json& request) {
    nlohmann::json reply = {{"resultType", 0},
                            {"resultCode", 0},
                            {"getPlayerRankExp", 120},
                            {"getCoin", 300},
                            {"heartFactor", 2},
                            {"timeBonusFactor", 1},
                            {"isDispGoldPassIcon", true},
                            {"honninBonusFactor", 1},
                            {"coinTicketFactor", 3},
                            {"isGetRareNpcReward", true},
                            {"basicEventType", 9},
                            {"basicGetEventPoint", 15},
                            {"friendApplyFlgSeatIndex1", 11},
                            {"friendApplyFlgSeatIndex2", 10},
                            {"playerRankList",
                             {{{"playerRank", 3}, {"exp", 150}, {"maxExp", 200}},
                              {{"playerRank", 3}, {"exp", 200}, {"maxExp", 200}},
                              {{"playerRank", 4}, {"exp", 70}, {"maxExp", 300}}}}};
    const char* places[4] = {"1st", "2nd", "3rd", "4th"};
    const auto& rankings = request.at("seatRankingList");
    for (size_t seat = 0; seat < 4 && seat < rankings.size(); ++seat) {
        const int place = rankings[seat].value("ranking", -1);
        if (place >= 1 && place <= 4) reply[std::string("ranking") + places[place - 1] + "Index"] = seat;
    }
    return reply;
}

// The whole road's end: the match played out, its end request answered by the game server, the first
// result screen with the places, the faces, cards, marks and rows, a friend request, the second screen, and
// home.
TEST_F(BabanukiMatch, AWholeMatchEndsOnTheResultScreensAndReturnsHome) {
    standin::TestFolder folder;
    standin::GameServer::Options options;
    options.caFile = folder.File("ca.pem");
    options.iv = testing::kTestIv;
    standin::GameServer server(options);
    ASSERT_TRUE(server.Start());
    nlohmann::json endRequest;
    server.On("endSingleOldMaid", [&](const nlohmann::json& request) {
        endRequest = request;
        return EndReply(request);
    });
    std::string friendAsked;
    server.On("applyFriend", [&](const nlohmann::json& request) {
        friendAsked = request.dump();
        return nlohmann::json{{"resultType", 0}, {"resultCode", 0}};
    });
    ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server.Port())});
    ClientBase::Configure({server.PassPhrase(), options.caFile, "TestDevice 1"});
    GameData::Instance().deviceKey = "device-key-0001";
    GameData::Instance().userId = 77;
    GameData::Instance().token = "token-0001";
    h.GetRuntime().PersistentRoot().AddChild<Client>();

    Start(11);
    Game& game = Game::Instance();
    game.autoPlayActive = true;
    Result1* result = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            result = h.Find<Result1>("Canvas/popup_node/Result1");
            return result && result->btn_next->ActiveSelf();
        },
        600));
    ASSERT_EQ(endRequest.at("seatRankingList").size(), 4u);
    // The panels in place order, each seat's own face and card; the friend marks by the reply.
    for (int32_t i = 0; i < 4; ++i) {
        const Result1_member& member = *result->members[i];
        EXPECT_EQ(member.player()->ranking, i + 1);
        EXPECT_TRUE(member.icon_face->ActiveInHierarchy());
        EXPECT_TRUE(member.instance_card->ActiveSelf());
        EXPECT_EQ(member.btn_friend_on->ActiveSelf(), member.player()->index == 1);
        EXPECT_EQ(member.btn_friend_off->ActiveSelf(), member.player()->index == 2);
    }
    EXPECT_TRUE(result->icon_result_exp_goldpass->ActiveSelf());
    EXPECT_TRUE(result->icon_result_exp_bonustime->ActiveSelf());
    EXPECT_TRUE(result->icon_result_exp_heart[0]->ActiveSelf());
    EXPECT_TRUE(result->icon_result_coin_honnin->ActiveSelf());
    EXPECT_TRUE(result->icon_result_coin_x3->ActiveSelf());
    EXPECT_FALSE(result->icon_result_coin_x2->ActiveSelf());
    EXPECT_FALSE(result->icon_result_coin_friend->ActiveSelf());
    ASSERT_EQ(result->instanceItems.size(), 2u);  // the mystery item and the chips
    EXPECT_EQ(result->instanceItems[1]->text_count->GetText(), "x15");
    EXPECT_EQ(result->number_rank->GetText(), "ランク 4");  // the rank-up
    EXPECT_EQ(result->text_exp_bar->GetText(), "70 / 300");
    Expect("babanuki_final_result_single");
    // The table's sounds and the result's, each from its packaged placeholder.
    const std::set<std::string> played = Sounds();
    for (const char* sound :
         {"Sound/se_card_deal", "Sound/se_card_drop", "Sound/se_oldmaid_agari", "Sound/se_oldmaid_lose",
          "Sound/se_result_cheer", "Sound/se_result_panel", "Sound/se_result_bonus",
          "Sound/se_result_countup", "Sound/se_result_levelup"}) {
        EXPECT_EQ(played.count(sound), 1u) << sound;
    }

    const Result1_member* friendly = nullptr;
    for (const Result1_member* member : result->members) {
        if (member->btn_friend_on->ActiveSelf()) friendly = member;
    }
    ASSERT_NE(friendly, nullptr);
    ASSERT_TRUE(h.Tap(*friendly->btn_friend_on));
    EXPECT_TRUE(friendly->btn_friend_off->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !friendly->isDuringApplyFriend; }, 10));
    EXPECT_NE(friendAsked.find(game.Player(1)->userId), std::string::npos);

    ASSERT_TRUE(h.Tap(*result->btn_next));
    Result2* staged = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            staged = h.Find<Result2>("Canvas/popup_node/Result2");
            return staged && staged->btn_ok->ActiveInHierarchy();
        },
        30));
    EXPECT_EQ(h.Find<Result1>("Canvas/popup_node/Result1"), nullptr);
    ASSERT_TRUE(h.Tap(*staged->btn_ok));
    ASSERT_TRUE(StepUntil([&] { return menuLoads == 1; }, 5));
    ClientBase::Configure({});
}

TEST_F(BabanukiMatch, TheLocalSeatTakesAndArrangesByTaps) {
    Start(5);
    Game& game = Game::Instance();
    int takes = 0;
    for (int guard = 0; guard < 200 && scene->phase != BabanukiScene::PHASE::RESULT; ++guard) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return scene->isDuringSelectTake || scene->isDuringSortDeck ||
                       scene->phase == BabanukiScene::PHASE::RESULT;
            },
            120));
        if (scene->isDuringSelectTake) {
            const DeckView* deck = scene->deckView;
            ASSERT_TRUE(StepUntil([&] { return !deck->isBusy(); }, 5));
            const DeckLayout* giver = deck->ViewOf(scene->turn()->from);
            ASSERT_FALSE(giver->deck().empty());
            const TrumpCard* card = giver->deck()[giver->deck().size() / 2];
            const size_t before = game.MyPlayer()->deck.size();
            h.Press(ScreenOf(*card));
            h.Release(ScreenOf(*card));
            ASSERT_TRUE(StepUntil([&] { return !scene->isDuringSelectTake; }, 2)) << "the tap did not take";
            ++takes;
            (void)before;
        } else if (scene->isDuringSortDeck) {
            h.Step(10);
            h.Tap(*h.Find<platform::Button>("Canvas/UIGroup/buttonReady"));
            ASSERT_TRUE(StepUntil([&] { return !scene->isDuringSortDeck; }, 2))
                << "the ready button did nothing";
        }
    }
    EXPECT_GT(takes, 0);
    EXPECT_EQ(scene->phase, BabanukiScene::PHASE::RESULT);
}

// Arranging by hand: a drag of more than a little sideways moves the card to the slot it is dropped on;
// a tap holds a card up (its appeal mark) and a second tap lowers it; the turn end reports the order
// and the marks as the table shows them.
TEST_F(BabanukiMatch, ArrangingByDragAndTap) {
    Start(5);
    ASSERT_TRUE(
        StepUntil([&] { return scene->isDuringSortDeck && !scene->deckView->views[0]->isBusy(); }, 60));
    const DeckLayout* hand = scene->deckView->views[0];
    ASSERT_GE(hand->deck().size(), 3u);
    const std::vector<int32_t> before = hand->GetCardIdList();
    const TrumpCard* first = hand->deck().front();
    const platform::Vec2 from = ScreenOf(*first);
    const platform::Vec2 to = ScreenOf(*hand->deck().back());
    h.Press(from);
    h.Drag({to.x + 30, from.y}, 12);
    h.Release({to.x + 30, from.y});
    std::vector<int32_t> after = hand->GetCardIdList();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back(), before.front()) << "the dragged card did not reach the right end";
    EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));

    h.Step(30);  // the cards glide into their new slots
    TrumpCard* second = hand->deck()[1];
    h.Press(ScreenOf(*second));
    h.Release(ScreenOf(*second));
    EXPECT_TRUE(second->selected);
    const auto& model = Game::Instance().MyPlayer()->deck;
    const auto marked = std::find_if(model.begin(), model.end(),
                                     [&](const CardInfo& c) { return c.cardId == second->cardId; });
    ASSERT_NE(marked, model.end());
    EXPECT_TRUE(marked->appealed);
    h.Step(10);
    h.Press(ScreenOf(*second));
    h.Release(ScreenOf(*second));
    EXPECT_FALSE(second->selected);
    h.Step(10);
    h.Press(ScreenOf(*second));
    h.Release(ScreenOf(*second));  // held up again, and sent so

    h.Tap(*h.Find<platform::Button>("Canvas/UIGroup/buttonReady"));
    ASSERT_TRUE(StepUntil([&] { return !scene->isDuringSortDeck; }, 2));
    const auto& referee = scene->localServer()->playerState(Game::Instance().myPlayerIndex);
    EXPECT_EQ(referee.deck, after);
    EXPECT_EQ(referee.appealIndexList, (std::vector<int32_t>{1}));
}

// The joker glasses while choosing: the button puts them on, the referee confirms, and the joker of the
// giver's hand is outlined; the in-use mark shows.
TEST_F(BabanukiMatch, JokerGlassesOutlineTheJoker) {
    Start(8);
    Game& game = Game::Instance();
    for (int guard = 0; guard < 100; ++guard) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return scene->isDuringSelectTake || scene->isDuringSortDeck ||
                       scene->phase == BabanukiScene::PHASE::RESULT;
            },
            120));
        ASSERT_NE(scene->phase, BabanukiScene::PHASE::RESULT) << "the joker never came by";
        if (scene->isDuringSortDeck) {
            scene->OnButtonReady();
            continue;
        }
        const Player* giver = game.Player(scene->turn()->from);
        ASSERT_TRUE(StepUntil([&] { return !scene->deckView->isBusy(); }, 5));
        if (!giver->HasJoker()) {
            scene->OnSelectTake(0, true);
            continue;
        }
        auto* button = h.Find<platform::Button>("Canvas/UIGroup/buttonJokerGlasses");
        ASSERT_TRUE(StepUntil([&] { return button->ActiveSelf(); }, 2));
        h.Tap(*button);
        ASSERT_TRUE(StepUntil([&] { return scene->deckView->loupeActive() && !scene->pauseEvent; }, 5));
        const DeckLayout* hand = scene->deckView->ViewOf(scene->turn()->from);
        int outlined = 0;
        for (const TrumpCard* card : hand->deck()) {
            if (card->showOutline) {
                ++outlined;
                EXPECT_EQ(card->cardId, 500);
            }
        }
        EXPECT_EQ(outlined, 1);
        EXPECT_NE(h.FindText("残り2ターン"), nullptr);
        EXPECT_TRUE(h.Find<platform::SceneObject>("Canvas/UIGroup/usingJokerGlasses")->ActiveSelf());
        EXPECT_EQ(game.MyPlayer()->jokerGlassesState, Player::Using);
        EXPECT_EQ(game.singleRecordUseJokerGlassesCnt, 1);
        return;
    }
    FAIL() << "no turn with the joker in the giver's hand";
}

// A connection lost while the player arranges: the table's buttons no longer act on the match.
TEST_F(BabanukiMatch, AStoppedMatchIgnoresTheTurnButtons) {
    Start(5);
    ASSERT_TRUE(StepUntil([&] { return scene->isDuringSortDeck; }, 60));
    scene->OnError();
    EXPECT_FALSE(h.Find<platform::Button>("Canvas/UIGroup/buttonReady")->ActiveSelf());
    scene->OnButtonReady();
    scene->OnSelectTake(0, true);
    h.Step(5);
    EXPECT_FALSE(scene->isDuringSortDeck);
}

// Leaving after finishing first or second: the leave button, its question, and the end request at once.
TEST_F(BabanukiMatch, LeavingAfterFinishingEndsTheMatchAtOnce) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Start(seed);
        Game& game = Game::Instance();
        game.autoPlayActive = true;
        auto* exit = h.Find<platform::Button>("Canvas/UIGroup/buttonExitRoom");
        ASSERT_TRUE(StepUntil(
            [&] {
                return (scene->isReady && exit->ActiveSelf()) || scene->phase == BabanukiScene::PHASE::RESULT;
            },
            600));
        if (!exit->ActiveSelf()) {
            h.Step(3);
            TapDialogOK(h);  // the end request could not be sent: this match ends the plain way
            ASSERT_TRUE(StepUntil([&] { return menuLoads == static_cast<int>(seed); }, 10));
            continue;
        }
        const int32_t place = game.MyPlayer()->ranking;
        EXPECT_TRUE(place == 1 || place == 2);
        h.Tap(*exit);
        h.Step(2);
        ASSERT_NE(h.FindText("このゲームから退出します。\nよろしいですか？"), nullptr);
        TapDialogOK(h);
        h.Step(2);
        EXPECT_TRUE(game.isExiting);
        EXPECT_EQ(scene->phase, BabanukiScene::PHASE::RESULT);
        // The end request is the next thing: without a game server its failure is shown, then home.
        ASSERT_NE(h.FindText("通信エラーが発生しました。"), nullptr);
        TapDialogOK(h);
        ASSERT_TRUE(StepUntil([&] { return menuLoads == static_cast<int>(seed); }, 10));
        return;
    }
    FAIL() << "the local seat never finished first or second";
}

// The stamp and glow-stick panel on the table. A stamp goes up in the local plate's bubble at once. A glow
// stick switched on for the first time takes one from every deck entry of its colour, and only the first
// time; a wave holds the lit sticks up on the local plate. Another seat's stamp shows only while stamps
// are on; its wave turns its sticks by how many it holds, and a colour the table does not know stays
// hidden.
TEST_F(BabanukiMatch, TheStampAndGlowStickPanel) {
    GivePlayerItemDecks();
    Start(5);
    Game& game = Game::Instance();
    ASSERT_TRUE(StepUntil([&] { return scene->isDuringSelectTake || scene->isDuringSortDeck; }, 60));
    auto* panel = h.Find<ShutampSelect>("Canvas/ShutampSelect");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ShutampSelectItems[0]->shutampId, 3);
    EXPECT_FALSE(panel->ShutampSelectItems[3]->ActiveSelf());  // an empty slot
    const int32_t me = game.myPlayerIndex;
    const int32_t other = (me + 1) % 4;
    const MemberInfoViewItem* mine = scene->memberInfoView->Item(me);
    const MemberInfoViewItem* theirs = scene->memberInfoView->Item(other);

    ASSERT_TRUE(h.Tap(*panel->ShutampSelectItems[0]->button));
    ASSERT_TRUE(mine->instance_shutamp->ActiveSelf());
    EXPECT_NE(mine->instance_shutamp->shutampIcon->GetSprite(), nullptr);  // the packaged placeholder
    Expect("babanuki_stamp_panel");

    h.Tap(*h.Find<platform::Button>("Canvas/ShutampSelect/btn_mode"));
    h.Advance(0.4);
    const auto& deck = game.cyalumeDeck;
    ASSERT_EQ(deck.size(), 3u);
    Hold(*panel->CyalumeSelectItems[0], 0.5);
    EXPECT_EQ(deck[0].cyalumeCnt, 1);
    EXPECT_EQ(deck[1].cyalumeCnt, 1);  // the same colour: its count goes down with it
    EXPECT_EQ(deck[2].cyalumeCnt, 1);
    EXPECT_EQ(game.cyalumeActive, std::vector<int32_t>{0});
    Hold(*panel->CyalumeSelectItems[0], 0.5);  // off
    EXPECT_EQ(deck[0].state, 2);
    EXPECT_TRUE(game.cyalumeActive.empty());
    Hold(*panel->CyalumeSelectItems[0], 0.5);  // on again: nothing more is taken
    Hold(*panel->CyalumeSelectItems[2], 0.5);
    EXPECT_EQ(deck[0].cyalumeCnt, 1);
    EXPECT_EQ(deck[2].cyalumeCnt, 0);
    EXPECT_EQ(game.cyalumeActive, (std::vector<int32_t>{0, 2}));
    Hold(*panel->CyalumeSelectItems[0], 0.1);  // a tap on a lit stick waves
    h.Step(6);
    EXPECT_EQ(mine->fx_cyalumes[0]->cyalumeId, 501);
    EXPECT_EQ(mine->fx_cyalumes[1]->cyalumeId, 505);
    EXPECT_FLOAT_EQ(mine->fx_cyalumes[0]->Parent()->LocalTransform().rotation.z, -27);
    EXPECT_FLOAT_EQ(mine->fx_cyalumes[1]->Parent()->LocalTransform().rotation.z, -45);
    EXPECT_NE(mine->fx_cyalumes[0]->LocalTransform().rotation.z, 0);  // swinging
    EXPECT_FALSE(mine->fx_cyalumes[2]->ActiveSelf());

    scene->OnToggleShutamp(false);
    game.noticeCommands.push_front(Notice("noticeTalk", W().Byte(other).Int(4)));
    h.Step();
    EXPECT_FALSE(theirs->instance_shutamp->ActiveSelf());
    scene->OnToggleShutamp(true);
    game.noticeCommands.push_front(Notice("noticeTalk", W().Byte(other).Int(4)));
    game.noticeCommands.push_front(
        Notice("noticeShakeCyalume", W().Byte(other).Byte(3).Int(502).Int(999).Int(510)));
    h.Step();
    EXPECT_TRUE(theirs->instance_shutamp->ActiveSelf());
    EXPECT_TRUE(theirs->fx_cyalumes[0]->ActiveSelf());
    EXPECT_FALSE(theirs->fx_cyalumes[1]->ActiveSelf());  // no such colour
    EXPECT_TRUE(theirs->fx_cyalumes[2]->ActiveSelf());
    EXPECT_FALSE(theirs->fx_cyalumes[3]->ActiveSelf());
    EXPECT_FLOAT_EQ(theirs->fx_cyalumes[2]->Parent()->LocalTransform().rotation.z, -54);
    h.Step(8);
    Expect("babanuki_stamps_and_glow_sticks");
}

// The plates: a finished seat's place mark made from its template (a second replaces the first, clearing
// takes it away); another seat's effect, which starts over when shown again and goes by itself; and the
// favourite card, switched to its large holder and back by taps.
TEST_F(BabanukiMatch, ThePlatesMarksEffectsAndTheLargeCard) {
    Start(5);
    ASSERT_TRUE(StepUntil([&] { return scene->isDuringSelectTake || scene->isDuringSortDeck; }, 60));
    MemberInfoView* view = scene->memberInfoView;
    const int32_t other = (Game::Instance().myPlayerIndex + 2) % 4;
    MemberInfoViewItem* plate = view->Item(other);
    view->ShowJunni(other, 2);
    view->ShowJunni(other, 1);
    view->ShowJunni(other, 5);  // no such place: the mark stays
    h.Step();
    ASSERT_EQ(plate->node_fx_junni->ChildCount(), 1u);
    EXPECT_NE(h.FindText("1位"), nullptr);
    EXPECT_EQ(h.FindText("2位"), nullptr);

    view->ShowFxAgari(other);
    h.Advance(1.0);
    view->ShowFxAgari(other);
    h.Advance(1.0);
    EXPECT_TRUE(plate->instance_fx_agari->ActiveSelf());
    h.Advance(0.7);
    EXPECT_FALSE(plate->instance_fx_agari->ActiveSelf());
    EXPECT_EQ(view->Item(Game::Instance().myPlayerIndex)->instance_fx_agari,
              nullptr);  // the local seat's cut-in

    ASSERT_TRUE(h.Tap(*plate->node_card->FindInChildren<platform::Button>()));
    EXPECT_TRUE(plate->isLargeCardMode);
    EXPECT_TRUE(plate->node_card_l->ActiveSelf());
    EXPECT_FALSE(plate->node_card->ActiveSelf());
    EXPECT_EQ(plate->instance_card->Parent(), plate->node_card_l);
    Expect("babanuki_plates");
    ASSERT_TRUE(h.Tap(*plate->node_card_l->FindInChildren<platform::Button>()));
    EXPECT_EQ(plate->instance_card->Parent(), plate->node_card);
    view->ClearFx();
    h.Step();
    EXPECT_EQ(plate->node_fx_junni->ChildCount(), 0u);
}

TEST_F(BabanukiMatch, PicturesOfTheTable) {
    Start(3);
    h.Advance(3.2);  // the introduction has counted the favourite powers up
    Expect("babanuki_introduction");
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* roulette = h.Find<GameStartView>("Canvas/popup_node/GameStartView");
            return roulette && roulette->wheel().time > 1.0f;
        },
        10));
    // The plates show the seats by position from the local seat.
    const auto* roulette = h.Find<GameStartView>("Canvas/popup_node/GameStartView");
    ASSERT_NE(roulette->members[0], nullptr);
    EXPECT_EQ(roulette->members[0]->text_name->GetText(), "わたし");
    EXPECT_TRUE(roulette->members[0]->instance_syogo->ActiveSelf());
    EXPECT_FALSE(roulette->members[3]->instance_syogo->ActiveSelf());
    Expect("babanuki_first_player_roulette");
    ASSERT_TRUE(StepUntil([&] { return scene->deckView->views[0]->deck().size() >= 4; }, 20));
    Expect("babanuki_deal");
    ASSERT_TRUE(StepUntil([&] { return scene->isDuringSelectTake && !scene->deckView->isBusy(); }, 60));
    h.Step(5);
    Expect("babanuki_choosing");
    // The shuffle item: the roulette spins to the referee's outcome.
    ASSERT_TRUE(scene->CanShuffle());
    scene->OnButtonShuffle();
    ASSERT_TRUE(StepUntil(
        [&] { return scene->shuffleView->ActiveSelf() && scene->shuffleView->wheel().time > 1.2f; }, 10));
    Expect("babanuki_shuffle_roulette");
    ASSERT_TRUE(StepUntil([&] { return !scene->shuffleView->ActiveSelf(); }, 10));
    const std::set<std::string> played = Sounds();
    EXPECT_EQ(played.count("Sound/se_oldmaid_shuffle"), 1u);
    EXPECT_EQ(played.count("Sound/se_shuffle_hit") + played.count("Sound/se_shuffle_miss"), 1u);
}

// Stand-ins of the pictures a member's entrance bundle holds, drawn with transparency as the bundle's are:
// the member's figure (a head over shoulders), the glow behind it and the name plate.
std::shared_ptr<platform::Sprite> EntrancePicture(const std::string& name, int w, int h,
                                                  const std::function<platform::Color(float, float)>& at) {
    auto texture = std::make_shared<platform::Texture>(name, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            texture->Set(x, y,
                         platform::Texture::Pack(
                             at((x + 0.5f) / static_cast<float>(w), (y + 0.5f) / static_cast<float>(h))));
        }
    }
    return platform::Sprite::Whole(texture, name);
}

platform::Color Figure(float u, float v) {
    const float head = (u - 0.5f) * (u - 0.5f) / 0.03f + (v - 0.26f) * (v - 0.26f) / 0.018f;
    const float body = (u - 0.5f) * (u - 0.5f) / 0.13f + (v - 1.0f) * (v - 1.0f) / 0.28f;
    const float shade = 1 - 0.35f * v;
    return {0.95f * shade, 0.55f * shade, 0.7f * shade, head < 1 || body < 1 ? 1.0f : 0.0f};
}

platform::Color Glow(float u, float v) {
    const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.45f) * (v - 0.45f)) * 2;
    const float a = d < 1 ? (1 - d) * (1 - d) : 0;
    return {1, 0.92f, 0.6f, a};
}

platform::Color NamePlate(float u, float v) {
    const bool inside = std::abs(u - 0.5f) < 0.45f && std::abs(v - 0.5f) < 0.3f;
    const bool stripe = std::abs(v - 0.5f) < 0.04f && std::abs(u - 0.5f) < 0.3f;
    return stripe ? platform::Color{1, 1, 1, 1} : platform::Color{0.85f, 0.25f, 0.5f, inside ? 1.0f : 0.0f};
}

// Online, a member seated in person across the table is announced with its entrance after its plate,
// over the plates already shown.
TEST_F(BabanukiMatch, AnOnlineMembersEntranceInTheIntroduction) {
    GameData::Instance().gameTransactionId = 7;
    protocol::beginSingleOldMaid reply;
    FillReply(reply);
    Game& game = Game::Instance();
    game.InitSinglePlay(reply);
    // The table as an online match would seat it, without a match server: nothing is dealt.
    game.isOnlineMulti = true;
    const int32_t member = (game.myPlayerIndex + 2) % 4;
    game.players[member]->userType = 4;
    h.LoadScene("babanuki", [](platform::SceneObject& root) { BuildBabanukiScene(root, CardPictures()); });
    h.Step();
    auto* intro = h.Find<IntroductionView>("Canvas/popup_node/IntroductionView");
    ASSERT_NE(intro, nullptr);
    const std::shared_ptr<HonninData> data = intro->honninData[game.SeatIndex(member)];
    ASSERT_NE(data, nullptr);
    // Content downloads are off here: the pictures the member's bundle would bring.
    data->sprite_member = EntrancePicture("fx_honnin_member_4", 300, 400, Figure);
    data->sprite_member_ef = EntrancePicture("fx_honnin_member_ef_4", 360, 430, Glow);
    data->sprite_member_tx = EntrancePicture("fx_honnin_tx_4", 300, 70, NamePlate);
    ASSERT_TRUE(StepUntil([&] { return intro->entrance() != nullptr; }, 10));
    EXPECT_EQ(intro->entrance()->member->GetSprite(), data->sprite_member);
    h.Advance(1.0);
    Expect("babanuki_introduction_entrance");
    EXPECT_FALSE(intro->members[game.SeatIndex(member + 1)]->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return intro->entrance() == nullptr; }, 4));
}

using S = standin::MatchStep;

standin::Bytes Member(const std::string& userId, const std::string& name) {
    return W()
        .String8(userId)
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(3)
        .Int(0)
        .String8(name)
        .Int(0)
        .Int(0)
        .Int(0)
        .Data();
}

// An online match against a scripted match server: matching, the deal, the others' stamp and wave, the
// local seat's stamp, glow stick and wave sent while it arranges, a tap on Ready, taking the giver's last
// card at once, the others' moves, and the end without a result the client can read.
TEST_F(BabanukiMatch, AnOnlineMatchAgainstTheMatchServer) {
    using namespace std::chrono_literals;
    standin::MatchServer server({.keyText = "Zq"});
    ASSERT_TRUE(server.Start());
    SocketClientBase::Configure("Zq", 2000ms);
    GameData& data = GameData::Instance();
    data.userId = 77;
    data.deviceKey = "device-key-0001";
    data.token = "login-token";
    data.encryptUserId = "me";
    data.multiServerIp = server.Host();
    data.multiServerPort = server.Port();
    data.multiGameType = 2;
    data.shutampDeck = {3, 0, 0, 0, 0};

    W complete;
    complete.Raw(Member("me", "わたし"))
        .Raw(Member("u1", "ゆい"))
        .Raw(Member("u2", "めい"))
        .Raw(Member("u3", "さき"));
    // Stamp 3; no bonus time, no event, no guide; the local glow sticks: one red.
    complete.Byte(1).Int(3).Byte(0).Byte(0).Int(0).Byte(0).Byte(1).Int(501).Int(1);
    auto hand = [](W& w, std::vector<int32_t> ids) {
        w.Int(static_cast<int32_t>(ids.size()));
        for (int32_t id : ids) w.Int(id);
    };
    W deal;
    deal.Short(1);
    hand(deal, {101, 102});
    hand(deal, {201, 500});
    hand(deal, {103});
    hand(deal, {203});
    deal.Byte(1);
    std::string turnEnd;
    server.AddSession({
        S::Expect("authenticate"),
        S::SendSuccessAuthenticate(standin::ScrambleLevel::Level2, standin::DigestType::SHA256, "seed"),
        S::Ignore({"serverKeepAlive", "clientKeepAlive"}),
        S::Expect("matching",
                  [](const standin::MatchMessage& m) {
                      return m.fields.size() == 30
                                 ? ""
                                 : "matching has " + std::to_string(m.fields.size()) + " bytes";
                  }),
        S::Send("noticeMatching", W().Byte(4).Byte(4).Data()),
        S::Send("noticeMatchingComplete", complete.Data()),
        S::Expect("readyToBeginGame", {}, 10s),
        S::Expect("readyToReceiveDealCard", {}, 10s),
        S::Send("noticeDealCard", deal.Data()),
        S::Send("noticeTurnPlayer", W().Short(2).Byte(0).Byte(0).Byte(0).Byte(255).Byte(3).Data()),
        S::Send("noticeTalk", W().Byte(1).Int(3).Data()),
        S::Send("noticeShakeCyalume", W().Byte(2).Byte(1).Int(501).Data()),
        S::Expect("talk",
                  [](const standin::MatchMessage& m) {
                      return standin::MatchReader(m.fields).Int() == 3 ? "" : "not stamp 3";
                  }),
        S::Expect("switchCyalume",
                  [](const standin::MatchMessage& m) {
                      standin::MatchReader r(m.fields);
                      return r.Byte() == 0 && r.Byte() == 1 ? "" : "not the first stick switched on";
                  }),
        S::Expect("shakeCyalume"),
        S::Expect(
            "turnEnd",
            [](const standin::MatchMessage& m) {
                // 2 cards, no marks, then the long time left (25 s, less what the arranging took).
                standin::MatchReader r(m.fields);
                if (r.Byte() != 2 || r.Int() != 101 || r.Int() != 102 || r.Byte() != 0) return "wrong hand";
                const auto ms = r.Int();
                return ms && *ms > 20000 && *ms <= 25000 ? "" : "wrong time";
            },
            30s),
        S::Send("noticeTurnEnd", W().Short(3).Byte(0).Byte(2).Int(101).Int(102).Byte(0).Byte(0).Data()),
        S::Send("noticeTurnPlayer", W().Short(4).Byte(1).Byte(0).Byte(0).Byte(0).Byte(3).Data()),
        S::Send("noticeTakeCard",
                W().Short(5).Byte(1).Byte(0).Int(101).Byte(2).Int(201).Int(101).Byte(0).Data()),
        S::Send("noticeTurnPlayer", W().Short(6).Byte(0).Byte(0).Byte(0).Byte(1).Byte(3).Data()),
        S::Expect(
            "takeCard",
            [](const standin::MatchMessage& m) {
                standin::MatchReader r(m.fields);
                return r.Int() == 0 ? "" : "not the giver's only card";
            },
            30s),
        S::Send("noticeTakeCard", W().Short(7).Byte(0).Byte(0).Int(500).Byte(0).Byte(1).Data()),
        S::Send("noticeRanking",
                W().Short(8).Byte(0).Byte(0).Byte(1).Byte(1).Byte(0).Byte(0).Byte(0).Byte(0).Data()),
        S::Send("noticeGameResult", W().Short(9).String32("not a cipher text").Data()),
        S::ExpectClosed(30s),
    });

    h.LoadScene("home", [](platform::SceneObject& root) {
        auto* canvas = root.AddChild<platform::Canvas>("Canvas");
        canvas->AddChild<MenuPopup>("MenuPopup")->Rect() = SceneChanger::kFullScreen;
        platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas)->Open(true);
    });
    h.GetRuntime().RegisterScene(
        "babanuki", [](platform::SceneObject& root) { BuildBabanukiScene(root, CardPictures()); });
    BabanukiSocket* socket = BabanukiSocket::Create();
    ASSERT_NE(socket, nullptr);
    socket->StartMatching(2, {});
    ASSERT_TRUE(
        h.StepUntil([&] { return BabanukiScene::Instance() && BabanukiScene::Instance()->isReady; }, 20));
    scene = BabanukiScene::Instance();
    EXPECT_EQ(Game::Instance().myPlayerIndex, 0);
    EXPECT_TRUE(Game::Instance().isOnlineMulti);
    // Seat 1's stamp and seat 2's wave come while the cards are dealt; the local seat's own follow.
    const MemberInfoView* plates = scene->memberInfoView;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return plates->Item(1)->instance_shutamp->ActiveSelf() &&
                   plates->Item(2)->fx_cyalumes[0]->ActiveSelf();
        },
        20));
    ASSERT_TRUE(h.StepUntil([&] { return scene->isDuringSortDeck; }, 20));
    auto* panel = h.Find<ShutampSelect>("Canvas/ShutampSelect");
    h.Tap(*panel->ShutampSelectItems[0]->button);
    EXPECT_TRUE(plates->Item(0)->instance_shutamp->ActiveSelf());
    h.Tap(*h.Find<platform::Button>("Canvas/ShutampSelect/btn_mode"));
    h.Advance(0.4);
    Hold(*panel->CyalumeSelectItems[0], 0.5);
    EXPECT_EQ(Game::Instance().cyalumeDeck[0].cyalumeCnt, 0);
    Hold(*panel->CyalumeSelectItems[0], 0.1);
    EXPECT_TRUE(plates->Item(0)->fx_cyalumes[0]->ActiveSelf());
    h.Step(5);
    h.Tap(*h.Find<platform::Button>("Canvas/UIGroup/buttonReady"));
    ASSERT_TRUE(h.StepUntil([&] { return scene->phase == BabanukiScene::PHASE::RESULT; }, 30));
    h.Step(3);
    TapDialogOK(h);
    ASSERT_TRUE(h.StepUntil([&] { return menuLoads == 1; }, 10));
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
    platform::Destroy(socket);
}

// Plays a whole online match with the local seat on auto play against a match server that referees it,
// to the first result screen, and back to "menu" through its next button and the second screen.
void PlayOnlineToTheResult(platform::testing::UiHarness& h, standin::MatchServer& server, int& menuLoads,
                           void (*expect)(void*, const std::string&), void* fixture) {
    using namespace std::chrono_literals;
    SocketClientBase::Configure("Zq", 2000ms);
    ClientBase::Configure({testing::kTestPassKey, "", ""});
    GameData& data = GameData::Instance();
    data.userId = 78;
    data.deviceKey = "device-key-0002";
    data.token = "login-token";
    data.encryptUserId = "78";
    data.multiServerIp = server.Host();
    data.multiServerPort = server.Port();
    data.multiGameType = 2;
    h.LoadScene("home", [](platform::SceneObject& root) {
        auto* canvas = root.AddChild<platform::Canvas>("Canvas");
        canvas->AddChild<MenuPopup>("MenuPopup")->Rect() = SceneChanger::kFullScreen;
        platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas)->Open(true);
    });
    h.GetRuntime().RegisterScene(
        "babanuki", [](platform::SceneObject& root) { BuildBabanukiScene(root, CardPictures()); });
    BabanukiSocket* socket = BabanukiSocket::Create();
    socket->StartMatching(2, {});
    ASSERT_TRUE(
        h.StepUntil([&] { return BabanukiScene::Instance() && BabanukiScene::Instance()->isReady; }, 20));
    BabanukiScene::Instance()->OnToggleAuto(true);
    ASSERT_TRUE(Game::Instance().autoPlayActive);
    // A readable result opens the first result screen; its next button leaves for "menu".
    Result1* result = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            result = h.Find<Result1>("Canvas/popup_node/Result1");
            return result && result->btn_next->ActiveSelf();
        },
        120));
    if (expect) expect(fixture, "babanuki_final_result");
    h.Tap(*result->btn_next);
    Result2* staged = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            staged = h.Find<Result2>("Canvas/popup_node/Result2");
            return staged && staged->btn_ok->ActiveInHierarchy();
        },
        30));
    h.Tap(*staged->btn_ok);
    ASSERT_TRUE(h.StepUntil([&] { return menuLoads == 1; }, 10));
    ClientBase::Configure({});
    platform::Destroy(socket);
}

// A whole online match against the match server's Old Maid referee step, ending with the server's
// end-of-match result.
TEST_F(BabanukiMatch, AnOnlineMatchAgainstTheRefereeToItsResult) {
    using namespace std::chrono_literals;
    standin::MatchServer server({.keyText = "Zq"});
    ASSERT_TRUE(server.Start());
    auto referee = std::make_shared<standin::BabanukiReferee>(standin::BabanukiReferee::Options{
        .userId = "78", .passPhrase = testing::kTestPassKey, .iv = testing::kTestIv, .seed = 21});
    server.AddSession({S::Expect("authenticate"), S::SendSuccessAuthenticate(standin::ScrambleLevel::Level1),
                       S::Ignore({"serverKeepAlive", "clientKeepAlive", "readyToBeginGame"}),
                       S::Referee(referee, 60s), S::ExpectClosed(30s)});
    PlayOnlineToTheResult(
        h, server, menuLoads,
        [](void* self, const std::string& name) { static_cast<BabanukiMatch*>(self)->Shot(name); }, this);
    EXPECT_TRUE(server.WaitFinished(10s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
    EXPECT_EQ(referee->refused(), 0);
    std::vector<int32_t> places = referee->Rankings();
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 3, 4}));
}

// The same against the hosted referee that local play uses: a table of its own for the connection.
TEST_F(BabanukiMatch, AnOnlineMatchAgainstTheHostedReferee) {
    standin::MatchServer server({.keyText = "Zq"});
    server.SetConnectionReferee([](standin::RefereeHost&) {
        return std::make_unique<standin::BabanukiConnectionReferee>(standin::BabanukiHostedOptions{
            .resultPassPhrase = testing::kTestPassKey, .resultIv = testing::kTestIv, .seed = 4});
    });
    ASSERT_TRUE(server.Start());
    PlayOnlineToTheResult(h, server, menuLoads, nullptr, nullptr);
    size_t tables = 0;
    server.Run(
        [&] { tables = static_cast<standin::BabanukiConnectionReferee*>(server.Hosted())->TableCount(); });
    EXPECT_EQ(tables, 1u);
}

}  // namespace
}  // namespace morvane::babanuki
