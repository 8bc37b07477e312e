/*
 * Exercises the game server over real TLS connections: enciphered exchanges, refusals, injected
 * faults, failing handlers and certificate trust. The fixture starts a fresh server with a "login"
 * handler for each test, and its helpers use that server's own pass phrase and vector. Tests look
 * at both ends, the reply the client got and the log the server kept. The last test stands apart
 * from the fixture because it needs two servers with one certificate authority.
 */
#include "standin/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "standin/TestFolder.h"
#include "standin/TextCipher.h"

namespace standin {
namespace {

constexpr char kType[] = "application-mahjong/json";

class GameServerTest : public testing::Test {
protected:
    void SetUp() override {
        GameServer::Options options;
        options.caFile = folder.File("ca.pem");
        server = std::make_unique<GameServer>(options);
        ASSERT_TRUE(server->Start());
        // Echoes userId so a test can tell that its request reached the handler; a request without
        // one gives -1.
        server->On("login", [](const nlohmann::json& req) {
            return nlohmann::json{{"resultType", 0}, {"resultCode", 0}, {"echo", req.value("userId", -1)}};
        });
    }

    // Opens a new connection for each call. The result is false when no reply came at all, so
    // tests check it before reading a status; readTimeout is in seconds.
    httplib::Result Post(const std::string& target, const std::string& body, const char* type = kType,
                         bool trustCa = true, time_t readTimeout = 5) {
        httplib::SSLClient client("127.0.0.1", server->Port());
        if (trustCa) client.set_ca_cert_path(folder.File("ca.pem").c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(readTimeout, 0);
        return client.Post(target.c_str(), body, type);
    }

    std::string Encipher(const std::string& text) const {
        return *TextCipher(server->PassPhrase(), server->Iv()).Encrypt(text);
    }
    std::optional<std::string> Decipher(const std::string& body) const {
        return TextCipher(server->PassPhrase(), server->Iv()).Decrypt(body);
    }

    // Declared before the server and so destroyed after it: the folder with the CA file outlasts
    // the server.
    TestFolder folder;
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerTest, AnswersEncipheredAndLogsThePlainRequest) {
    const std::string text = R"({"userId":7,"encryptUserId":"-","deviceKey":""})";
    auto res = Post("/mjg/login.mvk", Encipher(text));
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
    const auto reply = Decipher(res->body);
    ASSERT_TRUE(reply);
    // Compared as parsed JSON, so the order of keys in the reply does not matter.
    EXPECT_EQ(nlohmann::json::parse(*reply),
              (nlohmann::json{{"resultType", 0}, {"resultCode", 0}, {"echo", 7}}));

    const auto log = server->Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].command, "login");
    EXPECT_EQ(log[0].path, "mjg");
    EXPECT_EQ(log[0].text, text);  // exactly as sent, key order and all
    EXPECT_EQ(log[0].status, 200);
    EXPECT_EQ(server->HostPath(), "127.0.0.1:" + std::to_string(server->Port()) + "/mjg");
    EXPECT_EQ(server->PassPhrase().size(), 34u);
    EXPECT_EQ(server->Iv().size(), 16u);
}

TEST_F(GameServerTest, RefusesWhatIsNotACommand) {
    struct Case {
        const char* target;
        const char* type;
        bool encipher;
        int status;
    };
    // Each row breaks one rule and leaves the rest valid, so the status shows which check refused
    // it.
    const Case cases[] = {
        {"/other/login.mvk", kType, true, 404},
        {"/mjg/createUser.mvk", kType, true, 404},  // no handler
        {"/mjg/login.mvk", "application/json", true, 415},
        {"/mjg/login.mvk", kType, false, 400},  // plain JSON body
    };
    for (const auto& c : cases) {
        const std::string text = R"({"userId":1})";
        auto res = Post(c.target, c.encipher ? Encipher(text) : text, c.type);
        ASSERT_TRUE(res) << c.target;
        EXPECT_EQ(res->status, c.status) << c.target << " " << c.type;
    }
    // Requests are logged before the checks, so refused ones count as well.
    EXPECT_EQ(server->Requests().size(), std::size(cases));
    // Deciphers properly and fails only at the JSON step, unlike the plain body in the table.
    auto notJson = Post("/mjg/login.mvk", Encipher("{not json"));
    ASSERT_TRUE(notJson);
    EXPECT_EQ(notJson->status, 400);
}

TEST_F(GameServerTest, InjectsFaultsPerCommand) {
    const std::string body = Encipher(R"({"userId":3})");

    server->SetFault("login", GameServer::Fault::Status(500));
    auto res = Post("/mjg/login.mvk", body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);

    server->SetFault("login", GameServer::Fault::RawBody());
    res = Post("/mjg/login.mvk", body);
    ASSERT_TRUE(res);
    // Parsed without deciphering, and the echo shows that the handler still ran.
    EXPECT_EQ(nlohmann::json::parse(res->body)["echo"], 3);

    server->SetFault("login", GameServer::Fault::NotBase64());
    res = Post("/mjg/login.mvk", body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(Base64Decode(res->body), std::nullopt);

    server->SetFault("login", GameServer::Fault::Close());
    res = Post("/mjg/login.mvk", body);
    EXPECT_FALSE(res);

    // The client gives up after one second while the server still holds the request. With a count
    // of 1 the fault is gone once taken, so it cannot catch the next request.
    auto delay = GameServer::Fault::Delay(std::chrono::seconds(30));  // Stop cuts it short
    delay.count = 1;
    server->SetFault("login", delay);
    res = Post("/mjg/login.mvk", body, kType, true, 1);
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::Read);
    // The counted fault is used up: the next request is answered normally.
    res = Post("/mjg/login.mvk", body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(Decipher(res->body));

    const auto log = server->Requests();
    // One entry per Post above: status, raw body, not base64, close, delay and the normal one.
    // Index 3 is therefore the closed connection.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3].status, 0);  // the closed connection
    for (const auto& entry : log) EXPECT_EQ(entry.text, R"({"userId":3})");
}

TEST_F(GameServerTest, HandlerFailureAndResultCodes) {
    // A result code is part of the reply's content and does not change the HTTP status, whereas
    // the missing key in the next handler throws and becomes a 500.
    server->On("timeProc", [](const nlohmann::json&) { return nlohmann::json{{"resultCode", 302}}; });
    server->On("gacha", [](const nlohmann::json& req) { return nlohmann::json{{"n", req.at("missing")}}; });
    auto res = Post("/mjg/timeProc.mvk", Encipher("{}"));
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(*Decipher(res->body))["resultCode"], 302);
    res = Post("/mjg/gacha.mvk", Encipher("{}"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
}

TEST_F(GameServerTest, CertificateIsTrustedOnlyThroughTheCa) {
    auto res = Post("/mjg/login.mvk", Encipher("{}"), kType, false);
    // The handshake fails on the client's side, so there is no HTTP status to check, only the
    // error.
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::SSLServerVerification);
}

TEST(GameServerPair, TwoInstancesShareOneCa) {
    TestFolder folder;
    auto ca = TestCa::Create();
    ASSERT_TRUE(ca);
    // Written by hand because caFile stays empty in the options both servers share.
    ASSERT_TRUE(ca->WriteCertificate(folder.File("ca.pem")));
    GameServer::Options options;
    options.ca = ca;
    GameServer first(options);
    GameServer second(options);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    EXPECT_NE(first.Port(), second.Port());
    // With no pass phrase in the options, each server draws its own.
    EXPECT_NE(first.PassPhrase(), second.PassPhrase());
    for (GameServer* s : {&first, &second}) {
        s->On("login", [](const nlohmann::json&) { return nlohmann::json::object(); });
        httplib::SSLClient client("127.0.0.1", s->Port());
        client.set_ca_cert_path(folder.File("ca.pem").c_str());
        client.enable_server_certificate_verification(true);
        auto res = client.Post("/mjg/login.mvk", *TextCipher(s->PassPhrase(), s->Iv()).Encrypt("{}"), kType);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
    }
}

}  // namespace
}  // namespace standin
