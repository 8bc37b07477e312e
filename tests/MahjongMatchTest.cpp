// A whole single-play mahjong match on the scene, headless: the local seat answers what the scene offers
// (its wins, its guide's discards and calls), the computer seats play on the scene's pacing, every hand's
// result is closed with its button, and the match ends through a stand-in game server's end reply on the
// final placings and the staged result, then back to "menu".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/TestSettings.h"
#include "core/protocol/beginSingleGame.h"
#include "mahjong/cpu/ReachResult.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/AgariResultView.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/CenterPlate_member.h"
#include "mahjong/match/views/CommandInputView.h"
#include "mahjong/match/views/FxView.h"
#include "mahjong/match/views/HandResultView.h"
#include "mahjong/match/views/IntroductionView.h"
#include "mahjong/match/views/MachihaiView.h"
#include "mahjong/match/views/NakiSelectView.h"
#include "mahjong/match/views/PlayerTehaiView.h"
#include "mahjong/match/views/Result1.h"
#include "mahjong/match/views/TableView.h"
#include "mahjong/match/views/TehaiView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "match/result/Result2.h"
#include "platform/content/PackagedResources.h"
#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PackagedPicture.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "standin/GameServer.h"
#include "standin/TestFolder.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouTestTitles.h"

namespace morvane {
namespace {

using S = mahjong::MJLogicSys;
constexpr int kWidth = 540, kHeight = 960;

void FillReply(protocol::beginSingleGame& reply) {
    const char* names[4] = {"わたし", "ゆい", "<b>めい</b>", "さき"};
    for (int i = 0; i < 4; ++i) {
        protocol::beginSingleGame::Seat seat;
        seat.playerId = i == 0 ? 0 : 10 + i;
        seat.playerName = names[i];
        seat.point = 25000;
        // Support powers for the introduction's count, and a member account across the table.
        seat.issuiRyoku = static_cast<float>(400 * i + 700);
        seat.userType = i == 2 ? 4 : 0;
        // Favourite cards (the packaged placeholders: content downloads are off) and titles of each kind
        // but on one seat.
        seat.cardId = i == 1 ? 0 : 1000 + i;
        const int titles[4] = {testing::kTestTitleTiered, testing::kTestTitleStars, 0,
                               testing::kTestTitleEvent};
        seat.syogoId = titles[i];
        seat.syogoCnt = 80;
        reply.seatList.push_back(seat);
    }
}

mahjong::TilePictures Pictures() {
    mahjong::TilePictures pictures;
    pictures.load = [](const std::string& name) {
        return platform::testing::PackagedPicture(ZEP52_RESOURCES_DIR, name);
    };
    return pictures;
}

// The end reply of a game server: the seats placed by the points the client reports, and some experience
// and coins.
nlohmann::json EndReply(const nlohmann::json& request) {
    const char* keys[4] = {"tonPoint", "nanPoint", "shaPoint", "peiPoint"};
    std::vector<int> seats = {0, 1, 2, 3};
    std::stable_sort(seats.begin(), seats.end(),
                     [&](int a, int b) { return request.value(keys[a], 0) > request.value(keys[b], 0); });
    nlohmann::json reply = {{"resultType", 0},
                            {"resultCode", 0},
                            {"getPlayerRankExp", 120},
                            {"getCoin", 300},
                            {"playerRankList",
                             {{{"playerRank", 3}, {"exp", 40}, {"maxExp", 200}},
                              {{"playerRank", 3}, {"exp", 160}, {"maxExp", 200}}}}};
    // The computer seats may be asked to be friends, one already was.
    reply["friendApplyFlgSeatIndex1"] = 11;
    reply["friendApplyFlgSeatIndex2"] = 10;
    reply["friendApplyFlgSeatIndex3"] = 11;
    const char* places[4] = {"1st", "2nd", "3rd", "4th"};
    for (int p = 0; p < 4; ++p) {
        reply[std::string("ranking") + places[p] + "Index"] = seats[static_cast<size_t>(p)];
        reply[std::string("ranking") + places[p] + "Tenbo"] =
            request.value(keys[seats[static_cast<size_t>(p)]], 0);
    }
    return reply;
}

class MahjongMatch : public ::testing::Test {
protected:
    MahjongMatch() : h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        h.GetRuntime().RegisterScene("menu", [this](platform::SceneObject&) { ++menuLoads; });
        standin::GameServer::Options options;
        options.caFile = folder.File("ca.pem");
        options.iv = testing::kTestIv;
        server = std::make_unique<standin::GameServer>(options);
        EXPECT_TRUE(server->Start());
        server->On("endSingleGame", EndReply);
        ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server->Port())});
        ClientBase::Configure({server->PassPhrase(), options.caFile, "TestDevice 1"});
        GameData& game = GameData::Instance();
        game.deviceKey = "device-key-0001";
        game.userId = 77;
        game.token = "token-0001";
        // The player's favourite member guides the match and announces its hands.
        game._userData = std::make_unique<userData>();
        game._userData->oshiIdolCardHome = std::make_shared<userIdolCard>();
        game._userData->oshiIdolCardHome->memberId = 2;
        client = h.Scene().AddChild<Client>();
        GameData::Instance().enableDownloadBundle = false;
        LocalContent::Install(&resources_, platform::DecodePicture);
        h.GetRuntime().PersistentRoot().AddChild<ImageLoder>("ImageLoder");
        testing::InstallTestTitles(h.GetRuntime().PersistentRoot());
    }
    ~MahjongMatch() override {
        ClientBase::Configure({});
        LocalContent::Install(nullptr, nullptr);
        testing::RemoveTestTitles();
        GameData::Instance()._userData.reset();
    }

    // Renders one frame and compares it with the checked-in picture of that name.
    void Expect(const std::string& name) {
        h.Step();
        frame_.Expect(kWidth, kHeight, std::filesystem::path(ZEP52_MAHJONG_SCREENSHOTS) / (name + ".png"),
                      0.01);
    }

    void Start(uint64_t seed) {
        h.GetRuntime().GetRandom().Seed(seed);
        GameData::Instance().gameTransactionId = 7;
        protocol::beginSingleGame reply;
        FillReply(reply);
        mahjong::Game::Instance().InitSinglePlay(reply);
        h.LoadScene("mahjong", [](platform::SceneObject& root) { BuildMahjongScene(root, Pictures()); });
        scene = MahjongScene::Instance();
        ASSERT_NE(scene, nullptr);
    }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }

    // The local seat's answer to the current offering: a win when offered, else what its guide proposes
    // (the think that opened the offering left it in the seat's action code), else the pass or the discard
    // of the drawn tile.
    void Answer(const mahjong::TurnOffer& offer) {
        mahjong::Player* me = scene->LocalPlayer();
        ASSERT_NE(me, nullptr);
        ++answers;
        if (offer.tsumo) {
            ASSERT_TRUE(scene->OnButtonTsumo());
            return;
        }
        if (offer.ron) {
            ASSERT_TRUE(scene->OnButtonRon());
            return;
        }
        if (offer.pass) {
            const int action = me->ack & S::TK_MASK;
            if (action == S::TK_PON && offer.pon) {
                ASSERT_TRUE(scene->OnButtonPon());
                ++calls;
            } else if (action == S::TK_CHI && offer.chi) {
                ASSERT_TRUE(scene->OnButtonChi());
                ++calls;
            } else {
                ASSERT_TRUE(scene->OnButtonPass());
            }
            return;
        }
        if (!offer.selectDiscard) {
            // A riichi hand offered only a kan: it declines and throws its drawn tile.
            ASSERT_TRUE(scene->OnButtonPass());
            return;
        }
        if (offer.reach && me->reachResult && me->reachResult->haiId != 0) {
            ASSERT_TRUE(scene->OnButtonReach());
            const int slot = me->IndexOfHai(me->reachResult->haiId);
            if (slot >= 0 && scene->OnSelectSutehai(slot)) {
                ++reaches;
                return;
            }
            ASSERT_TRUE(scene->OnButtonPass());
        }
        // The guide's first recommended kind, else the drawn tile.
        int slot = 13;
        if (!offer.guideKinds.empty()) {
            for (int i = 0; i < 14; ++i) {
                if (mahjong::MahjongConst::Kind(S::TEHAI[me->index][i]) == offer.guideKinds.front()) slot = i;
            }
        }
        if (S::TEHAI[me->index][slot] == 0) {
            for (slot = 13; slot > 0 && S::TEHAI[me->index][slot] == 0; --slot) {
            }
        }
        ASSERT_TRUE(scene->OnSelectSutehai(slot)) << "slot " << slot;
    }

    // Plays to the end of the match; false when the match stalls.
    bool PlayToTheEnd() {
        for (int frame = 0; frame < 60 * 60 * 90; ++frame) {
            if (menuLoads > 0 || scene->phase == MahjongScene::PHASE::HALT) return true;
            refused = scene->refusedActions;
            if (onFrame) onFrame();
            if (MenuPopup* popups = MenuPopup::Instance(); popups && !popups->baseLayerItems.empty()) {
                if (auto* ok = popups->baseLayerItems.back().Get()->FindInChildren<platform::Button>())
                    h.Tap(*ok);
            }
            if (mahjong::HandResultView* result = scene->handResult();
                result && result->button_next->ActiveInHierarchy() && !result->isFinished()) {
                screens.push_back(Shown(*result));
                if (!h.Tap(*result->button_next)) {
                    ADD_FAILURE() << "the result's next button cannot be tapped";
                    return false;
                }
                ++results;
            }
            if (auto* final = h.Find<mahjong::Result1>("Canvas/Results/Result1");
                final && final->btn_next->ActiveInHierarchy() && !final->finished) {
                screens.push_back(Shown(*final));
                if (onFinal) onFinal();
                if (!h.Tap(*final->btn_next)) {
                    ADD_FAILURE() << "the final result's next button cannot be tapped";
                    return false;
                }
                ++finals;
            }
            if (auto* staged = h.Find<Result2>("Canvas/Results/Result2");
                staged && staged->btn_ok->ActiveInHierarchy() && !staged->finished) {
                if (!h.Tap(*staged->btn_ok)) {
                    ADD_FAILURE() << "the staged result's OK cannot be tapped";
                    return false;
                }
                ++stagedResults;
            }
            if (const mahjong::TurnOffer* offer = scene->offer();
                offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
                Answer(*offer);
                if (::testing::Test::HasFatalFailure()) return false;
            }
            h.Step();
            // The menu load destroys the scene.
            if (menuLoads > 0) return true;
        }
        ADD_FAILURE() << "stalled: phase " << static_cast<int>(scene->phase) << " wait " << scene->waitEffect
                      << " events " << scene->eventQueue.size() << " offer " << (scene->offer() != nullptr)
                      << " hands " << scene->handCount << " routines " << scene->RunningRoutineCount();
        return false;
    }

    // What a result screen shows, as one line: the round, the points or the draw, each seat's score.
    static std::string Shown(const mahjong::HandResultView& view) {
        std::string line = view.text_kyoku->GetText();
        if (auto* win = dynamic_cast<const mahjong::AgariResultView*>(&view))
            line += " " + win->text_winner->GetText() + " " + win->text_amount_num->GetText();
        for (const mahjong::HandResultView_member* m : view.members) line += " " + m->number_score->GetText();
        return line;
    }
    static std::string Shown(const mahjong::Result1& final) {
        std::string line = "final";
        for (const mahjong::Result1_member* m : final.members)
            line += " " + m->text_rank->GetText() + m->text_name->GetText() + m->text_point->GetText();
        return line + " " + final.text_exp_bar->GetText();
    }

    // Touches the hand-row tile that shows a hand slot, at its place on the screen.
    bool TouchSlot(int slot) {
        mahjong::PlayerTehaiView* hand = h.Find<mahjong::PlayerTehaiView>("Table/PlayerTehaiView");
        if (!hand) return false;
        for (int i = 0; i < hand->tehaiCount; ++i) {
            if (hand->rowSlots[i] != slot) continue;
            const platform::Vec3 world =
                platform::TransformWorldMatrix(*hand->node_tehai).Apply(hand->positions[i]);
            const auto* camera = h.Find<platform::Camera>("TableCamera");
            const platform::Vec3 screen = camera->WorldToScreenPoint(world, h.Ui().Screen());
            h.Press({screen.x, screen.y});
            h.Release({screen.x, screen.y});
            return true;
        }
        return false;
    }

    testing::ScratchDataFolder data;
    platform::PackagedResources resources_{ZEP52_RESOURCES_DIR};
    standin::TestFolder folder;
    std::unique_ptr<standin::GameServer> server;
    platform::testing::UiHarness h;
    platform::testing::SoftwareFrame frame_{h.GetRuntime()};
    MahjongScene* scene = nullptr;
    Client* client = nullptr;
    std::function<void()> onFinal;
    std::function<void()> onFrame;
    std::vector<std::string> screens;
    int finals = 0;
    int stagedResults = 0;
    int menuLoads = 0;
    int answers = 0;
    int calls = 0;
    int reaches = 0;
    int refused = 0;
    int results = 0;
};

TEST_F(MahjongMatch, ASinglePlayMatchPlaysToItsEndAndReturnsHome) {
    Start(3);
    ASSERT_TRUE(StepUntil([&] { return scene->phase == MahjongScene::PHASE::TAIKYOKU; }, 15));
    EXPECT_EQ(scene->handCount, 1);
    onFinal = [&] { Expect("mahjong_final_result"); };
    // The first announcement of another seat's call or riichi, as the table shows it.
    bool announced = false;
    onFrame = [&] {
        const mahjong::FxView* fx = scene->fxView;
        if (announced || !fx) return;
        for (const platform::SceneObject* text : {fx->textPon, fx->textChi, fx->textKan, fx->textReach}) {
            if (!text->ActiveSelf()) continue;
            announced = true;
            h.Step(10);
            Expect("mahjong_announcement");
            return;
        }
    };
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(MahjongScene::Instance(), nullptr);
    EXPECT_GE(answers, 20);
    const mahjong::Record& record = mahjong::Game::Instance().record;
    int total = 0;
    for (int p : record.points) total += p;
    EXPECT_GE(record.kyokuCnt, 4);
    // Every hand's result was shown and closed by the player, then the final placings and the staged
    // result, each once.
    EXPECT_GE(results, record.kyokuCnt - 1);
    EXPECT_TRUE(announced);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(stagedResults, 1);
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().rfind("final 1位", 0), 0u) << screens.back();
    EXPECT_NE(screens.back().find("160 / 200"), std::string::npos) << "the bar filled: " << screens.back();
    EXPECT_LE(total, 100000);
    EXPECT_GT(total, 90000);
}

// One seed plays one match: the wall and the computer players draw from the scene's generators, so every
// result screen shows the same.
TEST_F(MahjongMatch, OneSeedPlaysTheSameMatchTwice) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        menuLoads = 0;
        screens.clear();
        Start(9);
        ASSERT_TRUE(PlayToTheEnd());
        EXPECT_EQ(menuLoads, 1);
        runs.push_back(screens);
    }
    EXPECT_GE(runs[0].size(), 5u);
    EXPECT_EQ(runs[0], runs[1]);
}

// The local hand takes touches: the first raises a tile, a second on it throws it; pictures of the table
// at the deal and in the middle of a hand.
TEST_F(MahjongMatch, TheLocalSeatDiscardsByTouchingTwice) {
    Start(3);
    // The players are introduced first: the panels, then their support powers counted up.
    ASSERT_TRUE(StepUntil(
        [&] { return scene->introductionView && scene->introductionView->members[3]->ActiveSelf(); }, 5));
    EXPECT_EQ(scene->phase, MahjongScene::PHASE::INTRODUCTION);
    ASSERT_TRUE(StepUntil([&] { return scene->introductionView->members[3]->isBusy; }, 5));
    ASSERT_TRUE(StepUntil([&] { return !scene->introductionView->members[3]->isBusy; }, 5));
    h.Step(20);
    Expect("mahjong_introduction");
    ASSERT_TRUE(StepUntil([&] { return scene->offer() && scene->offer()->selectDiscard; }, 10));
    h.Step(20);
    Expect("mahjong_deal");
    auto* hand = h.Find<mahjong::PlayerTehaiView>("Table/PlayerTehaiView");
    ASSERT_NE(hand, nullptr);
    mahjong::Player* me = scene->LocalPlayer();
    const int before = me->NextSutehaiIndex();
    ASSERT_TRUE(TouchSlot(13));
    EXPECT_EQ(hand->rowSlots[hand->selected], 13);
    EXPECT_NE(scene->offer(), nullptr);
    h.Step(12);
    ASSERT_TRUE(TouchSlot(13));
    EXPECT_EQ(scene->offer(), nullptr);
    EXPECT_EQ(me->NextSutehaiIndex(), before + 1);
    // Some turns later, by the guide's answers: the ponds have grown.
    for (int turns = 0; turns < 8;) {
        ASSERT_TRUE(StepUntil(
            [&] { return scene->offer() && scene->offer()->automatic == mahjong::TurnOffer::Auto::NONE; },
            30));
        if (scene->offer()->selectDiscard && !scene->offer()->AnyButton()) ++turns;
        if (turns == 8) break;
        Answer(*scene->offer());
        h.Step();
    }
    Expect("mahjong_midhand");
    // A tap on the card of the seat across shows it large over the table until the next tap.
    mahjong::CenterPlate_member* across = scene->tableView->centerPlate->members[2];
    ASSERT_TRUE(h.Tap(*across->instance_card));
    ASSERT_TRUE(across->isZoomed);
    Expect("mahjong_card_zoom");
    // The hand under the cover takes no touch: the touch only puts the card back.
    const int selected = hand->selected, discards = me->NextSutehaiIndex();
    ASSERT_TRUE(TouchSlot(13));
    EXPECT_FALSE(across->isZoomed);
    EXPECT_EQ(hand->selected, selected);
    EXPECT_EQ(me->NextSutehaiIndex(), discards);
    EXPECT_NE(scene->offer(), nullptr);
    // Played on to the hand's end: its result waits for "次へ".
    for (int frame = 0; frame < 60 * 600 && !scene->handResult(); ++frame) {
        if (const mahjong::TurnOffer* offer = scene->offer();
            offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
            Answer(*offer);
        }
        h.Step();
    }
    ASSERT_NE(scene->handResult(), nullptr);
    // The rows, the points and the count take their time; the picture shows the settled screen.
    ASSERT_TRUE(StepUntil([&] { return scene->handResult()->button_next->ActiveInHierarchy(); }, 30));
    Expect("mahjong_hand_result");
}

// A picture of the table in the middle of a hand in which a seat has called and a seat has declared
// riichi: the meld lies beside its hand with the called tile sideways, the riichi tile lies sideways in
// its pond.
TEST_F(MahjongMatch, TheTableShowsCallsAndRiichi) {
    Start(1);
    auto shown = [] {
        bool meld = false, reach = false;
        for (int p = 0; p < 4; ++p) {
            const mahjong::Player* seat = mahjong::Game::Instance().Table().player(p);
            meld = meld || (seat && seat->FuroCount() > 0);
            reach = reach || (seat && seat->reachHaiIndex >= 0);
        }
        return meld && reach;
    };
    for (int frame = 0; frame < 60 * 300 && !shown(); ++frame) {
        ASSERT_EQ(scene->handResult(), nullptr);
        if (const mahjong::TurnOffer* offer = scene->offer();
            offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
            Answer(*offer);
        }
        h.Step();
    }
    ASSERT_TRUE(shown());
    h.Step(20);
    // The table itself: past the announcement of the riichi or call (it holds play for a second).
    ASSERT_TRUE(StepUntil([&] { return !scene->fxView->AnyCutinShown(); }, 3));
    // Then the riichi discard and the stick on the table.
    h.Step(20);
    Expect("mahjong_calls_riichi");
}

// The riichi choice with the guide off: the option switches stand beside the buttons, the selected riichi
// tile rises and the waits its throw would leave are previewed; then the choice among several chis.
TEST_F(MahjongMatch, TheCommandInputShowsTheRiichiChoiceTheWaitsAndTheChiChoice) {
    Start(1);
    mahjong::Game::Instance().guideActive = false;
    mahjong::Player* me = nullptr;
    auto riichi = [&] {
        const mahjong::TurnOffer* offer = scene->offer();
        me = scene->LocalPlayer();
        return offer && offer->reach && me && me->reachResult && me->reachResult->haiId != 0;
    };
    for (int frame = 0; frame < 60 * 300 && !riichi(); ++frame) {
        ASSERT_EQ(scene->handResult(), nullptr);
        if (const mahjong::TurnOffer* offer = scene->offer();
            offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
            Answer(*offer);
        }
        h.Step();
    }
    ASSERT_TRUE(riichi());
    auto* commands = h.Find<mahjong::CommandInputView>("Canvas/CommandInputView");
    ASSERT_NE(commands, nullptr);
    h.Step();
    ASSERT_TRUE(h.Tap(*commands->btnReach));
    h.Step(2);
    ASSERT_TRUE(TouchSlot(me->IndexOfHai(me->reachResult->haiId)));
    h.Step(10);
    auto* waits = h.Find<mahjong::MachihaiView>("Canvas/MachihaiView");
    ASSERT_NE(waits, nullptr);
    EXPECT_TRUE(waits->ActiveSelf());
    EXPECT_FALSE(waits->items.empty());
    Expect("mahjong_riichi_choice");
    // Back to the ordinary discard; the choice among the chis of a tile is shown over the buttons.
    ASSERT_TRUE(h.Tap(*commands->btnCancel));
    EXPECT_FALSE(scene->choosingReach());
    h.Step();
    EXPECT_FALSE(waits->ActiveSelf());
    std::vector<mahjong::NakiPattern> patterns(3);
    for (int i = 0; i < 3; ++i) {
        patterns[i].haiId = S::TEHAI[me->index][3 * i];
        patterns[i].haiIndex1 = 3 * i + 1;
        patterns[i].haiIndex2 = 3 * i + 2;
        patterns[i].showMark = i == 1;
    }
    commands->ShowChiChoice(patterns, &S::TEHAI[me->index][0]);
    h.Step(2);
    Expect("mahjong_chi_choice");
}

// At a hand's end the winner's hand turns face up, the others stay as they were, and the end is announced
// across the table.
TEST_F(MahjongMatch, OnlyTheWinnersHandOpensAtTheHandsEnd) {
    Start(3);
    for (int frame = 0; frame < 60 * 600 && scene->banner.empty(); ++frame) {
        if (const mahjong::TurnOffer* offer = scene->offer();
            offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
            Answer(*offer);
        }
        h.Step();
    }
    ASSERT_FALSE(scene->banner.empty());
    h.Step(20);
    // The winner's cut-in gives way to the opened hands.
    ASSERT_TRUE(StepUntil([&] { return !scene->fxView->AnyCutinShown(); }, 2));
    const mahjong::FieldData& field = mahjong::FieldData::Current();
    auto* table = h.Find<mahjong::TableView>("Canvas/TableView");
    ASSERT_NE(table, nullptr);
    for (int rel = 1; rel < 4; ++rel) {
        const int seat = (field.myPlayerIndex + rel) % 4;
        const bool won =
            seat == field.agariPlayer1 || seat == field.agariPlayer2 || seat == field.agariPlayer3;
        EXPECT_EQ(table->tehaiView(rel)->open, won) << "seat " << seat;
    }
    Expect("mahjong_hand_end");
}

}  // namespace
}  // namespace morvane
