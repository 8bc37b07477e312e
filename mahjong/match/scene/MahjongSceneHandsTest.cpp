// The start and the end of a hand on the mahjong scene, frame by frame on the manual clock: the hand's
// announcement in the local seat's member's voice with the hand's start in the guide's window, and which
// hands turn face up at a hand's end, and when. The table is online without a server, so nothing moves it
// but the notices and events a test queues.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneTestWorld.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/Record.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/match/views/GuideData.h"
#include "mahjong/match/views/HandResultView.h"
#include "mahjong/match/views/NavigationView.h"
#include "mahjong/match/views/TableView.h"
#include "mahjong/match/views/TehaiView.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/audio/Option.h"

namespace morvane {
namespace {

using S = mahjong::MJLogicSys;
using C = mahjong::MahjongConst;
using PHASE = MahjongScene::PHASE;

// The local seat of the world's match.
constexpr int kMe = 1;

// A deal of the server: the local seat's thirteen tiles, the other hands hidden, the dealer's fourteenth.
std::shared_ptr<mahjong::NoticeHaipai> Deal(int ba, int kyoku) {
    auto deal = std::make_shared<mahjong::NoticeHaipai>();
    deal->yama.assign(mahjong::NoticeHaipai::kWall, C::UNKNOWN_HAI);
    deal->wampai.assign(mahjong::NoticeHaipai::kDeadWall, C::UNKNOWN_HAI);
    deal->wampai[4] = 0x31;
    deal->ba = ba;
    deal->kyoku = kyoku;
    const int mine[13] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x15};
    for (int s = 0; s < 4; ++s) {
        mahjong::NoticeHaipai::Seat& seat = deal->seats[static_cast<size_t>(s)];
        seat.score = 25000;
        for (int i = 0; i < 13; ++i) seat.tehai[static_cast<size_t>(i)] = s == kMe ? mine[i] : C::UNKNOWN_HAI;
        if (s == kyoku) seat.tehai[13] = C::UNKNOWN_HAI;
    }
    return deal;
}

// A member's line of the given length, named after its voice id.
std::shared_ptr<platform::AudioClip> Line(int voiceId, double seconds) {
    return std::make_shared<platform::AudioClip>(
        "line" + std::to_string(voiceId), 1, 48000,
        std::vector<float>(static_cast<size_t>(seconds * 48000), 0.1f));
}

mahjong::AgariResult Win(int seat, bool ron) {
    mahjong::AgariResult win;
    win.whoWin = seat;
    win.isRon = ron;
    return win;
}

mahjong::RyukyokuResult Draw(int kind, std::array<bool, 4> tenpai, std::vector<int> nagashi = {}) {
    mahjong::RyukyokuResult draw(kind);
    for (int s = 0; s < 4; ++s) draw.isTempai[s] = tenpai[static_cast<size_t>(s)];
    for (int seat : nagashi) draw.nagashiManganList.push_back(Win(seat, false));
    return draw;
}

class MahjongSceneHands : public testing::MahjongSceneWorld {
protected:
    void SetUp() override {
        MahjongSceneWorld::SetUp();
        // The device plays each frame's share, so a line has ended once its length has passed.
        harness.GetRuntime().AddStageHook(platform::Runtime::Stage::Events,
                                          [this] { device.FrameStep(harness.GetRuntime().TimeD()); });
    }

    // An online match past its players' introduction, waiting for the server's first deal.
    MahjongScene* Begin() {
        mahjong::Game::Instance().InitMultiPlay(Matching());
        MahjongScene* scene = Load();
        harness.Step();
        Queue().push_back(std::make_shared<mahjong::NoticeBeginGame>());
        StepFor([&] { return scene->phase == PHASE::TAIKYOKU; }, 30);
        return scene;
    }

    // A resumed match with nothing saved: in play at once, waiting for the server's next deal.
    MahjongScene* Resume() {
        mahjong::Game& game = mahjong::Game::Instance();
        game.Clear();
        auto rejoin = std::make_shared<mahjong::SuccessOchimodori>();
        rejoin->matchingComplete = std::make_shared<mahjong::NoticeMatchingComplete>(Matching());
        EXPECT_TRUE(game.InitOchimodori(rejoin));
        MahjongScene* scene = Load();
        harness.Step();
        return scene;
    }

    // Steps frames until done holds; false after `seconds` of frame time.
    bool StepFor(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            harness.Step();
        }
        return done();
    }

    // The member lines started since the last call.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const std::string& clip : Sounds()) {
            if (clip.rfind("line", 0) == 0) lines.push_back(clip);
        }
        return lines;
    }

    double Now() { return harness.GetRuntime().TimeD(); }

    // In play with everything shown: the table waits for the dealer, a seat of the server.
    static bool Waiting(const MahjongScene& scene) {
        return scene.phase == PHASE::TAIKYOKU && !scene.waitEffect && scene.eventQueue.empty();
    }
};

// The hand's start is announced 0.3 s after its deal begins: the guide shows the round, the hand and the
// local seat's wind while the member names the round and hand, then, once that line has ended, the wind.
TEST_F(MahjongSceneHands, TheHandIsAnnouncedInTheLocalMembersVoice) {
    MahjongScene* scene = Begin();
    ASSERT_EQ(scene->phase, PHASE::TAIKYOKU);
    auto voices = MemberVoiceSet::Create(5);
    (*voices->clips)[MemberVoiceSet::VoiceKey(12007)] = Line(12007, 0.5);
    for (int wind = 0; wind < 4; ++wind)
        (*voices->clips)[MemberVoiceSet::VoiceKey(12101 + wind)] = Line(12101 + wind, 0.4);
    mahjong::IngameSound::Instance()->voiceSet[kMe] = voices;
    Lines();
    const platform::Text* text = scene->navigationView->text_guide;
    // The third hand of the South round, dealt by seat 2: the local seat sits North.
    Queue().push_back(Deal(1, 2));
    harness.Step();
    ASSERT_EQ(scene->phase, PHASE::HAIPAI);
    const std::string announced = "南三局\nあなたの風は北。";
    ASSERT_EQ(mahjong::GuideData::GetStartKyokuText(scene->LocalPlayer()->kaze()), announced);
    harness.Advance(0.25);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    EXPECT_NE(text->GetText(), announced);
    harness.Advance(0.1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"line12007"});
    EXPECT_EQ(text->GetText(), announced);
    // The round's line lasts half a second.
    harness.Advance(0.35);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    harness.Advance(0.15);
    EXPECT_EQ(Lines(), std::vector<std::string>{"line12104"});
    harness.Advance(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
}

// Without a voice set for the local seat the hand starts without its announcement.
TEST_F(MahjongSceneHands, WithoutTheMembersVoicesTheHandIsNotAnnounced) {
    MahjongScene* scene = Resume();
    ASSERT_EQ(mahjong::IngameSound::Instance()->GetVoiceSet(kMe), nullptr);
    Queue().push_back(Deal(0, 0));
    harness.Step();
    ASSERT_EQ(scene->phase, PHASE::HAIPAI);
    harness.Advance(2);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    EXPECT_NE(scene->navigationView->text_guide->GetText(),
              mahjong::GuideData::GetStartKyokuText(scene->LocalPlayer()->kaze()));
}

struct HandEndCase {
    const char* what;
    mahjong::ControllerEvent event;
    // Seconds after the hand's end is shown when each seat's hand starts to turn face up; -1 for never
    // (seat 1, the local seat's, always stands face up).
    std::array<double, 4> opensAt;
};

// A winner's hand turns face up half a second after its win is announced, each win of one discard in
// turn; at a wall run out the ready hands turn with the tenpai marks after the banner, at nine terminals
// the declarer's at once; a nagashi mangan and the other abortive draws open none. Seat 3 deals and is in
// turn.
TEST_F(MahjongSceneHands, HandsTurnFaceUpWhenTheirHandsEndShowsThem) {
    const HandEndCase cases[] = {
        {"a tsumo", {C::EVENT_HOURA, nullptr, Win(0, false)}, {0.5, -1, -1, -1}},
        {"a double ron",
         {C::EVENT_RON, nullptr, std::vector{Win(2, true), Win(0, true)}},
         {2.0, -1, 0.5, -1}},
        {"a wall run out",
         {C::EVENT_RYUKYOKU, nullptr, Draw(C::RYUKYOKU_NORMAL, {false, true, true, false})},
         {-1, -1, 2.0, -1}},
        {"a nagashi mangan",
         {C::EVENT_RYUKYOKU, nullptr, Draw(C::RYUKYOKU_NAGASHIMANGAN, {false, true, true, false}, {0})},
         {-1, -1, -1, -1}},
        {"nine terminals", {C::EVENT_RYUKYOKU, nullptr, Draw(C::RYUKYOKU_9SYU9HAI, {})}, {-1, -1, -1, 0}},
        {"four riichi",
         {C::EVENT_RYUKYOKU, nullptr, Draw(C::RYUKYOKU_4CHAREACH, {true, true, true, true})},
         {-1, -1, -1, -1}},
    };
    for (const HandEndCase& c : cases) {
        SCOPED_TRACE(c.what);
        MahjongScene* scene = Resume();
        Queue().push_back(Deal(0, 3));
        harness.Step();
        ASSERT_TRUE(StepFor([&] { return Waiting(*scene); }, 10));
        auto* table = harness.Find<mahjong::TableView>("Canvas/TableView");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(S::WHO, 3);
        scene->eventQueue.push_back(c.event);
        harness.Step();
        const double start = Now();
        std::array<double, 4> turned = {-1, -1, -1, -1};
        while (Now() - start < 5) {
            for (int seat = 0; seat < 4; ++seat) {
                const mahjong::TehaiView* hand = table->tehaiView((seat - kMe + 4) % 4);
                if (seat != kMe && turned[seat] < 0 && (hand->open || hand->IsBusy()))
                    turned[seat] = Now() - start;
            }
            harness.Step();
        }
        for (int seat = 0; seat < 4; ++seat) {
            if (c.opensAt[seat] < 0) {
                EXPECT_LT(turned[seat], 0) << "seat " << seat;
            } else {
                // The table turns a hand on the frame after the scene opens it.
                EXPECT_NEAR(turned[seat], c.opensAt[seat] + 1.0 / 60, 0.5 / 60) << "seat " << seat;
            }
        }
    }
}

// A hand's result plays under the lowered music and the next deal brings the player's volume back; the
// local player's part in each hand's end goes into the match's record as it is shown.
TEST_F(MahjongSceneHands, AHandsEndIsRecordedAndItsResultPlaysUnderLoweredMusic) {
    Option::Instance().bgmVolume = 0.6f;
    MahjongScene* scene = Resume();
    const mahjong::Record& record = mahjong::Game::Instance().record;
    const auto deal = [&](int hands) {
        Queue().push_back(Deal(0, 3));
        return StepFor([&] { return scene->handCount == hands && Waiting(*scene); }, 10);
    };
    const auto next = [&] {
        if (!StepFor(
                [&] { return scene->handResult() && scene->handResult()->button_next->ActiveInHierarchy(); },
                15))
            return false;
        return harness.Tap(*scene->handResult()->button_next) &&
               StepFor([&] { return !scene->handResult() && !scene->waitEffect; }, 2);
    };
    ASSERT_TRUE(deal(1));
    EXPECT_FLOAT_EQ(audio->BGMVolume, 0.6f);
    // Seat 0 wins on the local seat's discard: the table is shown at the player's volume, the result
    // under the lowered music.
    mahjong::AgariResult ron = Win(0, true);
    ron.whoFurikomi = kMe;
    scene->eventQueue.push_back({C::EVENT_RON, nullptr, std::vector{ron}});
    harness.Step();
    EXPECT_EQ(record.houjuCnt, 1);
    EXPECT_EQ(record.ronAgariCnt, 0);
    harness.Advance(1.5);
    EXPECT_FLOAT_EQ(audio->BGMVolume, 0.6f);
    ASSERT_TRUE(StepFor([&] { return scene->handResult() != nullptr; }, 1));
    EXPECT_FLOAT_EQ(audio->BGMVolume, 0.6f * scene->bgm_vol_result);
    ASSERT_TRUE(next());
    ASSERT_TRUE(deal(2));
    EXPECT_FLOAT_EQ(audio->BGMVolume, 0.6f);

    // A wall run out with the local seat ready lowers the music at once.
    scene->eventQueue.push_back(
        {C::EVENT_RYUKYOKU, nullptr, Draw(C::RYUKYOKU_NORMAL, {false, true, false, false})});
    harness.Step();
    EXPECT_FLOAT_EQ(audio->BGMVolume, 0.6f * scene->bgm_vol_result);
    EXPECT_EQ(record.ryukokuCnt, 1);
    EXPECT_EQ(record.tenpaiCnt, 1);
    ASSERT_TRUE(next());
    ASSERT_TRUE(deal(3));

    // The local seat's own tsumo.
    scene->eventQueue.push_back({C::EVENT_HOURA, nullptr, Win(kMe, false)});
    harness.Step();
    EXPECT_EQ(record.tsumoAgariCnt, 1);
    EXPECT_EQ(record.tenpaiCnt, 2);
    EXPECT_EQ(record.houjuCnt, 1);
}

}  // namespace
}  // namespace morvane
