/*
 * Runs a minimal game client on SocketClientBase against a scripted match server and checks the
 * road from authentication through matching to the match, and the ways it can fail. The base reads
 * its connection data from GameData and hands messages to TestSocket's overrides, which set the
 * phase that the base acts on in later frames. A test first adds a session script, then calls
 * StartMatching and steps frames until the client or the server reaches the awaited state. The
 * server plays its script on its own thread, so where a script ends by expecting a close, the
 * client must have disconnected before WaitFinished can succeed.
 */
#include "match/net/SocketClientBase.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/GameData.h"
#include "core/Main.h"
#include "match/ingame/MatchingView.h"
#include "outgame/entry/TitleScene.h"
#include "platform/ui/Text.h"
#include "standin/MatchServer.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using S = standin::MatchStep;
using Phase = SocketClientBase::PHASE;
using Bytes = std::vector<uint8_t>;

const std::string kKeyText = "Zq";

// A game client with no game: it records what the base hands to the game and plays the game's part of
// matching, errors and disconnects the way both games do.
class TestSocket : public SocketClientBase {
public:
    TestSocket() : SocketClientBase("TestSocket") {}

    void LoadGameScene() override { ++sceneLoads; }
    void ClearMatchState() override {}
    // The result says whether a rejoin was started. With rejoinOnCheck off only the call is
    // counted and the base is told that there is nothing to rejoin.
    bool CheckOchimodori() override {
        ++rejoinChecks;
        if (!rejoinOnCheck) return false;
        StartOchimodori();
        return true;
    }
    // The base handles the report first, then the error phase is chosen on top of it. A Normal
    // disconnect is the client's own and raises no error. For the others inPlay decides: false
    // leads to the plain error, true to the one that offers the rejoin.
    void OnDisconected(SocketDisconnectType type) override {
        SocketClientBase::OnDisconected(type);
        if (type != SocketDisconnectType::Normal) EnterDisconnectError(inPlay);
    }
    bool OnRecvNoticeMatching(ByteBuffer& buffer) override { return ReadNoticeMatching(buffer); }
    // A message handled after the connection has gone is consumed without touching the phase, so
    // it can't start a match over an error. Otherwise cancelling is shut off before the phase
    // moves on, and MULTI_START makes the base load the game scene in a later frame.
    bool OnRecvNoticeMatchingComplete(ByteBuffer&) override {
        if (!Connected()) return true;
        enableCancel = false;
        if (MatchingView* view = matchingView.Get()) view->MachingComplete();
        phase = PHASE::MULTI_START;
        return true;
    }
    bool OnRecvSuccessOchimodori(ByteBuffer&) override {
        if (!Connected()) return true;
        phase = PHASE::OCHIMODORI_SUCCESS;
        return true;
    }
    // An unreadable error message returns false and leaves phase and connection to the caller. A
    // readable one closes the connection and then sets ERROR. The close is reported as Normal, so
    // OnDisconected adds no disconnect error to the server's own.
    bool OnRecvNoticeError(ByteBuffer& buffer) override {
        if (!ReadNoticeError(buffer)) return false;
        Disconnect();
        phase = PHASE::ERROR;
        return true;
    }
    // Takes the messages that the base doesn't know itself. Reading one int makes a message with
    // fewer than four field bytes count as unreadable; the name is recorded even then.
    bool ParseCommnad(const std::string& name, ByteBuffer& buffer) override {
        gameMessages.push_back(name);
        buffer.ReadInt();
        return !buffer.Failed();
    }
    // The int 7 goes out as the bytes 0, 0, 0, 7, which MatchingRoad compares on the server's
    // side.
    void SendMatching() override {
        SendGameMessage("matching", [](ByteBuffer& b) { b.WriteInt(7); });
    }

    int sceneLoads = 0;
    int rejoinChecks = 0;
    bool rejoinOnCheck = false;
    bool inPlay = false;
    std::vector<std::string> gameMessages;
};

class SocketClientBaseTest : public testing::PopupTestWorld {
protected:
    // The server has to be started before its host and port are copied into GameData, because
    // StartMatching connects to what is stored there. Configure comes before the socket is
    // created, so the key text and timeout are in place by then.
    void SetUp() override {
        PopupTestWorld::SetUp();
        SocketClientBase::Configure(kKeyText, 2000ms);
        ASSERT_TRUE(server.Start());
        GameData& data = GameData::Instance();
        data.userId = 77;
        data.deviceKey = "device-key-0001";
        data.token = "login-token";
        data.multiToken = "";
        data.multiAuthKey = 4242;
        data.multiServerIp = server.Host();
        data.multiServerPort = server.Port();
        data.multiGameType = 1;
        data.selectScene = TitleScene::HOME;
        Main::canLogin = false;
        socket = harness.Scene().AddChild<TestSocket>();
        socket->MakePersistent();
        harness.Step();
    }
    // The hook is static and outlives the test. The rejoin test stores a lambda that refers to its
    // local variables, so leaving it set would let a later test call into a dead stack frame.
    void TearDown() override { SocketClientBase::openOchimodoriView = nullptr; }

    // Waits for the match stand-in with the clock held: the keep-alive counts frame time, and a loaded
    // machine can keep the stand-in's thread waiting for more frames than it allows.
    bool StepUntil(const std::function<bool()>& condition) { return harness.AwaitOutside(condition); }

    // The names the server received in session 1, in order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& m : server.Received(1)) names.push_back(m.name);
        return names;
    }
    // The newest popup of a layer of the current scene's popup manager (a return to the title rebuilds it).
    AbstractPopup* NewestPopup(bool top) {
        MenuPopup* current = MenuPopup::Instance();
        if (!current) return nullptr;
        auto& stack = top ? current->topLayerItems : current->baseLayerItems;
        // Null stands for a missing manager as well as an empty layer, so a test can assert on the
        // result before it taps a button.
        return stack.empty() ? nullptr : stack.back().Get();
    }
    // A text that isn't on screen gives an empty string, so a comparison fails with a readable
    // difference instead of dereferencing null.
    std::string Shown(const std::string& text) {
        const platform::Text* found = harness.FindText(text);
        return found ? found->GetText() : std::string();
    }

    standin::MatchServer server{{.keyText = kKeyText}};
    TestSocket* socket = nullptr;
    int cancels = 0;
};

struct LevelCase {
    standin::ScrambleLevel level;
    standin::DigestType digest;
};

class MatchingRoad : public SocketClientBaseTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MatchingRoad, AuthenticatesMatchesAndStartsTheMatch) {
    const LevelCase c = GetParam();
    // Once a level above None is agreed, the client's messages must carry the scramble flag. The
    // authenticate message goes out before any key exists and is plain at every level.
    const bool scrambled = c.level != standin::ScrambleLevel::None;
    // The expected field bytes in wire order, built from the values that SetUp put into GameData,
    // such as user id 77 and auth key 4242, and the client's default version.
    const Bytes authenticate = standin::MatchWriter()
                                   .Int(77)
                                   .String8("device-key-0001")
                                   .String8("")
                                   .String8(std::string(ClientBase::kDefaultVersion))
                                   .Int(4242)
                                   .Data();
    // The check functions return a reason when a message differs, which the final look at
    // server.Failures() brings to light. They use this test's locals by reference, so the script
    // must be done before the test returns.
    server.AddSession({
        S::Expect("authenticate",
                  [&](const standin::MatchMessage& m) {
                      if (m.flagged) return "flagged";
                      return m.fields == authenticate ? "" : "unexpected fields";
                  }),
        S::SendSuccessAuthenticate(c.level, c.digest, "seed"),
        S::Expect("matching",
                  [&](const standin::MatchMessage& m) {
                      if (m.flagged != scrambled) return "wrong flag";
                      // The fields are compared as the server unscrambles them, so the same four
                      // bytes are right at every level.
                      return m.fields == Bytes{0, 0, 0, 7} ? "" : "unexpected fields";
                  }),
        S::Send("noticeMatching", {3, 4}),
        S::Send("noticeMatching", {4, 4}),
        S::Send("noticeMatchingComplete", {}),
        S::ExpectClosed(5s),
    });
    socket->StartMatching(1, [this] { ++cancels; });
    ASSERT_NE(socket->matchingView.Get(), nullptr);
    EXPECT_TRUE(socket->enableCancel);

    // One wait covers the whole script up to noticeMatchingComplete: the scene loads only after
    // the phase has reached MULTI_START. The view's count of 4 below is the first byte of the last
    // notice, {4, 4}.
    ASSERT_TRUE(StepUntil([&] { return socket->sceneLoads == 1; }));
    EXPECT_FALSE(socket->enableCancel);
    EXPECT_EQ(socket->matchingView.Get()->entry_cur, 4);
    EXPECT_EQ(GameData::Instance().multiToken, "login-token");
    EXPECT_EQ(socket->phase, Phase::NONE);
    // The table is full: the cancel tap does nothing.
    socket->matchingView.Get()->OnBtnCancel();
    EXPECT_EQ(cancels, 0);
    // The script's last step waits for the client to close, so WaitFinished would run into its
    // bound without this call.
    socket->Disconnect();
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

// MD5, SHA-256 and SHA-512 give keys of 16, 32 and 64 bytes, so the road is taken with each key
// length as well as without scrambling.
INSTANTIATE_TEST_SUITE_P(
    Levels, MatchingRoad,
    ::testing::Values(LevelCase{standin::ScrambleLevel::None, standin::DigestType::MD5},
                      LevelCase{standin::ScrambleLevel::Level1, standin::DigestType::MD5},
                      LevelCase{standin::ScrambleLevel::Level2, standin::DigestType::SHA256},
                      LevelCase{standin::ScrambleLevel::Level2, standin::DigestType::SHA512}));

TEST_F(SocketClientBaseTest, KeepAliveAsksAfterFiveSecondsOfSilenceAndGivesUpFiveSecondsLater) {
    server.AddSession({
        S::Expect("authenticate"),
        S::SendSuccessAuthenticate(standin::ScrambleLevel::Level1, standin::DigestType::MD5, "k"),
        S::Expect("matching"),
        // Late, as a loaded machine may answer: waiting for it uses up none of the keep-alive.
        S::Silence(200ms),
        S::Send("noticeMatching", {1, 4}),
        S::Expect("serverKeepAlive", {}, 10s),
        S::Send("serverKeepAlive"),
        S::Send("clientKeepAlive", standin::MatchWriter().String8("x").Data()),
        S::Expect("clientKeepAlive",
                  [](const standin::MatchMessage& m) {
                      // "yyMMddHHmmss" and "S": the manual clock starts at 2027-01-01 00:00:00.
                      return m.fields.size() == 14 && m.fields[0] == 13 && m.fields[13] == 'S' ? ""
                                                                                               : "bad time";
                  }),
        S::Expect("serverKeepAlive", {}, 10s),
        S::ExpectClosed(10s),
    });
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return socket->matchingView.Get()->entry_cur == 1; }));
    // Counting started in the frame the message arrived.
    EXPECT_NEAR(socket->timeSendServerKeepAlive, SocketClientBase::TIMEOUT_SEND_SERVER_KEEPALIVE, 0.02);
    // Both sides of the limit are tested. With 5.0 seconds left, 4.9 pass without a question, and
    // the next 0.2 bring the total to 5.1, so the question must go out.
    harness.Advance(socket->timeSendServerKeepAlive - 0.1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"authenticate", "matching"}));
    harness.Advance(0.2);
    ASSERT_TRUE(StepUntil([&] { return Names().size() >= 3; }));
    EXPECT_EQ(Names()[2], "serverKeepAlive");

    // The answer restarts the send timer; the server's own keep-alive question is answered.
    ASSERT_TRUE(StepUntil([&] { return Names().size() == 4; }));
    EXPECT_EQ(Names()[3], "clientKeepAlive");
    // Zero means that no question is open: the server's answer has stopped the receive timer,
    // which would otherwise end the connection.
    EXPECT_FLOAT_EQ(socket->timeRecvServerKeepAlive, 0);
    harness.Advance(socket->timeSendServerKeepAlive - 0.1);
    EXPECT_EQ(Names().size(), 4u);
    harness.Advance(0.2);
    // The last 0.2 seconds crossed the send limit about halfway, so the receive timer started with
    // its five seconds and has lost only about 0.1. The steps below then stop just short of its
    // end and pass it.
    EXPECT_GT(socket->timeRecvServerKeepAlive, 4.7f);
    harness.Advance(socket->timeRecvServerKeepAlive - 0.1);
    EXPECT_TRUE(socket->Connected());
    harness.Advance(0.2);
    EXPECT_FALSE(socket->Connected());
    EXPECT_EQ(socket->errorText, SocketClientBase::kErrorDisconnected);
    EXPECT_TRUE(Main::canLogin);
    harness.Step(2);
    EXPECT_EQ(socket->phase, Phase::WAIT_ERROR);
    EXPECT_NE(harness.FindText(SocketClientBase::kErrorDisconnected), nullptr);
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

TEST_F(SocketClientBaseTest, SilentServerNeverGetsAKeepAlive) {
    server.AddSession({S::Expect("authenticate"), S::Silence(3s)});
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return Names().size() == 1; }));
    // Twelve seconds are more than the send and receive limits together. The connection still
    // stands because counting starts with a received message, and this server sends none.
    harness.Advance(12);
    EXPECT_TRUE(socket->Connected());
    EXPECT_EQ(Names(), std::vector<std::string>{"authenticate"});
}

TEST_F(SocketClientBaseTest, CancelWhileConnectingClosesWithoutAuthenticating) {
    server.AddSession({S::ExpectClosed(5s)});
    socket->StartMatching(1, [this] { ++cancels; });
    // Called before a frame has run, so the connection's result hasn't been handled yet. The
    // callback runs for the first cancel only; the second finds nothing left to cancel.
    socket->CancelMatching();
    EXPECT_EQ(cancels, 1);
    socket->CancelMatching();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(GameData::Instance().multiServerPort, 0);  // the stored record is cleared
    // Polling with a zero wait keeps the frames running while the server sees the close. The five
    // further frames then give a late connect report its chance to send authenticate, which must
    // not happen.
    ASSERT_TRUE(StepUntil([&] { return server.WaitFinished(0ms); }));
    harness.Step(5);
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
    EXPECT_EQ(Names(), std::vector<std::string>{});
    EXPECT_EQ(socket->phase, Phase::NONE);
}

TEST_F(SocketClientBaseTest, ConnectFailureShowsItsDialogAndReturnsToTheTitle) {
    // Nothing is expected to listen on port 1, so the connection is refused.
    GameData::Instance().multiServerPort = 1;
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return socket->phase == Phase::WAIT_ERROR; }));
    EXPECT_TRUE(Main::canLogin);
    EXPECT_EQ(socket->matchingView.Get(), nullptr);
    auto* dialog = NewestPopup(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(SocketClientBase::kErrorConnect), SocketClientBase::kErrorConnect);
    TapButton(*dialog, "Panel/OK");
    harness.Advance(1.5);  // the closing transition takes a second
    EXPECT_EQ(GameData::Instance().selectScene, TitleScene::TITLE);
    EXPECT_EQ(menuLoads, 1);
}

// The message is what the server sends and shown is what the dialog must display; they differ when
// the server sends no text. The button's path and the next scene depend on the error code.
struct NoticeErrorCase {
    const char* what;
    int32_t code;
    std::string message;
    std::string shown;
    const char* button;
    TitleScene::SCENE next;
};

TEST_F(SocketClientBaseTest, ServerErrorsShowTheirDialog) {
    const NoticeErrorCase cases[] = {
        {"server text", 5, "メンテナンス中です", "メンテナンス中です", "Panel/OK", TitleScene::TITLE},
        {"empty text", 5, "", SocketClientBase::kErrorCommunication, "Panel/OK", TitleScene::TITLE},
        {"deck problem", 1231, "デッキを確認してください", "デッキを確認してください", "Panel/Collection",
         TitleScene::COLLECTION},
    };
    for (const NoticeErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The session is added before each connect, so the server has a script ready for it. The
        // code is the int between the two single bytes of noticeError.
        server.AddSession(
            {S::Expect("authenticate"),
             S::Send("noticeError",
                     standin::MatchWriter().Byte(1).Int(c.code).Byte(0).String8(c.message).Data()),
             S::ExpectClosed(5s)});
        // menuLoads keeps growing over the cases, so each one compares with its own starting
        // count.
        const int loads = menuLoads;
        socket->StartMatching(1, {});
        ASSERT_TRUE(StepUntil([&] { return socket->phase == Phase::WAIT_ERROR; }));
        EXPECT_EQ(socket->errorCode, c.code);
        // Code 1231 opens its dialog in the base layer, the other codes in the top layer. Looking
        // in the wrong layer would find null or another popup.
        auto* dialog = NewestPopup(c.code != 1231);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Shown(c.shown), c.shown);
        TapButton(*dialog, c.button);
        harness.Advance(1.5);  // the closing transition takes a second
        EXPECT_EQ(GameData::Instance().selectScene, c.next);
        EXPECT_EQ(menuLoads, loads + 1);
        // Undoes what the case left behind. HOME makes sure that the next case's scene comes from
        // its own tap, and the port is needed again because an error outside a match can clear the
        // stored one to 0.
        GameData::Instance().selectScene = TitleScene::HOME;
        GameData::Instance().multiServerPort = server.Port();
    }
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

TEST_F(SocketClientBaseTest, UnreadableMessageIsACommunicationError) {
    // Digest type 13 is unknown, so no key can be set up from this message even though its
    // one-byte seed is complete. It is sent plain, like any message before scrambling is agreed.
    server.AddSession({S::Expect("authenticate"), S::Send("successAuthenticate", {2, 13, 1, 'x'}, {}, true),
                       S::ExpectClosed(5s)});
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return socket->phase == Phase::WAIT_ERROR; }));
    EXPECT_EQ(socket->errorText, SocketClientBase::kErrorCommunication);
    socket->Disconnect();
}

TEST_F(SocketClientBaseTest, LostConnectionDuringAMatchOffersTheRejoinAndRejoins) {
    // The first session drops the connection in the middle of a match. The short silence keeps the
    // close apart from the game message, which gives the test time to mark the client as playing.
    server.AddSession(
        {S::Expect("authenticate"),
         S::SendSuccessAuthenticate(standin::ScrambleLevel::Level2, standin::DigestType::SHA256, "r"),
         S::Expect("matching"), S::Send("noticeMatchingComplete"), S::Send("noticeTsumohai", {0, 0, 0, 1}),
         S::Silence(100ms), S::Close()});
    // The rejoin authenticates afresh and may get another level and key than the first session.
    // The client must now send ochimodori where it sent matching before.
    server.AddSession({S::Expect("authenticate"), S::SendSuccessAuthenticate(standin::ScrambleLevel::Level1),
                       S::Expect("ochimodori"), S::Send("successOchimodori"), S::ExpectClosed(5s)});
    float notedTimeout = 0;
    std::function<void()> noticeDone;
    // Stands in for the rejoin notice: it keeps the timeout and the finish callback for the checks
    // below and opens nothing.
    SocketClientBase::openOchimodoriView = [&](float timeout, std::function<void()> onFinish) {
        notedTimeout = timeout;
        noticeDone = std::move(onFinish);
        return static_cast<platform::SceneObject*>(nullptr);
    };
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return socket->sceneLoads == 1; }));
    // Set while no frame runs. Disconnects are handed over only in an update, so both flags are in
    // place when the next frames report the close.
    socket->inPlay = true;
    socket->rejoinOnCheck = true;
    ASSERT_TRUE(StepUntil([&] { return socket->phase == Phase::WAIT_ERROR_AND_OCHIMODORI; }));
    EXPECT_EQ(socket->gameMessages, std::vector<std::string>{"noticeTsumohai"});
    EXPECT_EQ(Shown(SocketClientBase::kErrorDisconnected), SocketClientBase::kErrorDisconnected);
    EXPECT_EQ(GameData::Instance().multiServerPort, server.Port());  // the record stays for the rejoin

    // The OK runs CheckOchimodori, which starts the rejoin. The server's successOchimodori then
    // leads to a second scene load, with no menu load in between.
    TapButton(*NewestPopup(true), "Panel/OK");
    EXPECT_EQ(socket->rejoinChecks, 1);
    EXPECT_TRUE(socket->isOchimodori);
    ASSERT_TRUE(StepUntil([&] { return socket->sceneLoads == 2; }));
    EXPECT_FLOAT_EQ(notedTimeout, SocketClientBase::kOchimodoriTimeout);
    EXPECT_EQ(menuLoads, 0);
    socket->Disconnect();
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});

    // A rejoin that never succeeds: the notice's OK returns to the title screen.
    ASSERT_TRUE(noticeDone);
    noticeDone();
    harness.Advance(1.5);  // the closing transition takes a second
    EXPECT_EQ(GameData::Instance().selectScene, TitleScene::TITLE);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(SocketClientBaseTest, PeerCloseOutsideAMatchIsThePlainError) {
    // The same close as in the test above, but with inPlay false: the plain error appears and the
    // stored port is cleared, so no record is left to rejoin with.
    server.AddSession({S::Expect("authenticate"), S::Close()});
    socket->StartMatching(1, {});
    ASSERT_TRUE(StepUntil([&] { return socket->phase == Phase::WAIT_ERROR; }));
    EXPECT_EQ(socket->errorText, SocketClientBase::kErrorDisconnected);
    EXPECT_EQ(GameData::Instance().multiServerPort, 0);
}

}  // namespace
}  // namespace morvane
