#include "standin/Standins.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>

#include "standin/Fixture.h"
#include "standin/LocalWorldReferee.h"
#include "standin/MahjongReferee.h"
#include "standin/PrivateFile.h"
#include "standin/TextCipher.h"

namespace standin {
namespace {

constexpr char kSecretsFile[] = "secrets.json";

// The world's folder, owned by this user alone; a link in its place is refused.
bool MakePrivateFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || std::filesystem::is_symlink(dir, ec) || !std::filesystem::is_directory(dir, ec)) return false;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    return !ec;
}

// The world's secrets and test CA: read from its folder, or made now and stored there. A CA near its end
// is made anew; the other secrets last as long as the folder.
std::shared_ptr<TestCa> LoadOrMakeSecrets(const std::string& dir, StandinSettings& st) {
    const std::string path = (std::filesystem::path(dir) / kSecretsFile).string();
    std::shared_ptr<TestCa> ca;
    if (const auto text = ReadPrivateFile(path)) {
        const nlohmann::json s = nlohmann::json::parse(*text, nullptr, false);
        if (!s.is_object()) return nullptr;
        st.serverPassPhrase = s.value("serverPassPhrase", "");
        st.cipherIV = s.value("cipherIV", "");
        st.matchKeyText = s.value("matchKeyText", "");
        st.localFilePassword = s.value("localFilePassword", "");
        if (st.cipherIV.size() != 16 || st.serverPassPhrase.empty() || st.matchKeyText.empty() ||
            st.localFilePassword.empty())
            return nullptr;
        ca = TestCa::FromPem(s.value("caCertificate", ""), s.value("caKey", ""));
        if (ca) return ca;
    } else if (std::filesystem::exists(path)) {
        return nullptr;  // there but unreadable: never replaced by new secrets
    } else {
        st.serverPassPhrase = RandomText(34);
        st.cipherIV = RandomText(16);
        st.matchKeyText = RandomText(2);
        st.localFilePassword = RandomText(34);
    }
    ca = TestCa::Create();
    if (!ca || st.cipherIV.size() != 16) return nullptr;
    const nlohmann::json s = {
        {"serverPassPhrase", st.serverPassPhrase}, {"cipherIV", st.cipherIV},
        {"matchKeyText", st.matchKeyText},         {"localFilePassword", st.localFilePassword},
        {"caCertificate", ca->CertificatePem()},   {"caKey", ca->KeyPem()}};
    return WritePrivateFile(path, s.dump(2) + "\n").empty() ? ca : nullptr;
}

// What the local world's store offers: every goods of the shop that names its store price.
std::string StoreProducts(const Fixture& fixture) {
    std::string products;
    const nlohmann::json& shop = fixture.Raw("shop");
    if (!shop.is_object()) return products;
    for (const auto& [key, list] : shop.items()) {
        for (const nlohmann::json& goods : list) {
            const std::string id = goods.value("productId", ""), price = goods.value("storePrice", "");
            if (!id.empty() && !price.empty()) products += id + "=" + price + "\n";
        }
    }
    return products;
}

}  // namespace

std::string Standins::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/zep52-standin";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/zep52-standin";
    return {};
}

std::unique_ptr<Standins> Standins::Start(StandinOptions options) {
    std::unique_ptr<Standins> s(new Standins());
    std::error_code ec;
    std::string work = options.dataDir.empty() ? options.workDir : options.dataDir;
    std::shared_ptr<TestCa> ca;
    if (!options.dataDir.empty()) {
        if (!MakePrivateFolder(work) || !(ca = LoadOrMakeSecrets(work, s->settings_))) return nullptr;
    } else if (work.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "zep52-standin-XXXXXX").string();
        if (ec || mkdtemp(pattern.data()) == nullptr) return nullptr;
        work = pattern;
        s->ownedDir_ = work;
    } else if (!std::filesystem::create_directories(work, ec) && ec) {
        return nullptr;
    }
    std::string content = options.contentDir;
    if (content.empty()) {
        content = (std::filesystem::path(work) / "content").string();
        std::filesystem::create_directories(content, ec);
        if (ec) return nullptr;
    }

    StandinSettings& st = s->settings_;
    st.caFile = (std::filesystem::path(work) / "ca.pem").string();
    if (options.dataDir.empty()) {
        st.matchKeyText = RandomText(2);
        st.localFilePassword = RandomText(34);
    }
    if (st.matchKeyText.empty() || st.localFilePassword.empty()) return nullptr;

    GameServer::Options game;
    game.caFile = st.caFile;
    game.passPhrase = st.serverPassPhrase;
    game.iv = st.cipherIV;
    game.ca = ca;
    game.keepRequests = options.dataDir.empty();
    s->game_ = std::make_unique<GameServer>(game);
    s->content_ = std::make_unique<ContentServer>(content);
    s->match_ = std::make_unique<MatchServer>(MatchServer::Options{.keyText = st.matchKeyText});
    // Who asked the game server for which online game, so that the match server seats each connection
    // at a table of that game and names its player as the game server does.
    auto entries = std::make_shared<OnlineEntries>();
    if (!options.dataDir.empty()) {
        // The match server referees online mahjong (and Old Maid, given its referee) for the world's
        // players, with computer players in the seats nobody takes; its results are enciphered as the game
        // server enciphers replies.
        HostedRefereeSettings hosted{[entries](int32_t userId) { return entries->EncryptUserId(userId); },
                                     [entries](int32_t userId) { return entries->PlayerName(userId); },
                                     st.serverPassPhrase, st.cipherIV};
        MahjongRefereeOptions mahjong;
        mahjong.resultPassPhrase = hosted.resultPassPhrase;
        mahjong.resultIv = hosted.resultIv;
        mahjong.encryptUserId = hosted.encryptUserId;
        s->match_->SetConnectionReferee(
            [entries, hosted, mahjong, oldMaid = options.oldMaidReferee](RefereeHost& host) {
                return std::make_unique<LocalWorldReferee>(entries,
                                                           std::make_unique<MahjongReferee>(host, mahjong),
                                                           oldMaid ? oldMaid(hosted) : nullptr);
            });
    }
    if (!s->game_->Start() || !s->content_->Start() || !s->match_->Start()) return nullptr;

    // The client adds the path segment "mjg" to the host itself.
    st.gameServerHost = "127.0.0.1:" + std::to_string(s->game_->Port());
    st.contentBase = s->content_->Base();
    st.matchHost = s->match_->Host();
    st.matchPort = s->match_->Port();
    st.serverPassPhrase = s->game_->PassPhrase();
    st.cipherIV = s->game_->Iv();

    if (!options.dataDir.empty()) {
        std::shared_ptr<Fixture> fixture = Fixture::Load(options.fixtureFile);
        if (!fixture) return nullptr;
        // The client finds the content server through the URL table.
        fixture->SetUrl(100, st.contentBase);
        // The world's content holds the legal texts under "text/".
        st.textHost = st.contentBase + "text/";
        st.storeProducts = StoreProducts(*fixture);
        s->world_ = GameWorld::Open(
            {.fixture = fixture,
             .databaseFile = (std::filesystem::path(work) / "world.sqlite").string(),
             .matchHost = st.matchHost,
             .matchPort = st.matchPort,
             .oldMaidOnline = static_cast<bool>(options.oldMaidReferee),
             .onOnlineEntry = [entries](const OnlineEntry& entry) { entries->Enter(entry); }});
        if (!s->world_) return nullptr;
        s->world_->Attach(*s->game_);
    }
    return s;
}

Standins::~Standins() {
    if (match_) match_->Stop();
    if (content_) content_->Stop();
    if (game_) game_->Stop();
    world_.reset();  // after the game server, whose handlers use it
    if (!ownedDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedDir_, ec);
    }
}

nlohmann::json Standins::ClientSettings() const {
    nlohmann::json settings = {
        {"gameServerHost", settings_.gameServerHost},
        {"contentBase", settings_.contentBase},
        {"matchHost", settings_.matchHost},
        {"matchPort", settings_.matchPort},
        {"serverPassPhrase", settings_.serverPassPhrase},
        {"cipherIV", settings_.cipherIV},
        {"matchKeyText", settings_.matchKeyText},
        {"caFile", settings_.caFile},
        {"localFilePassword", settings_.localFilePassword},
    };
    if (!settings_.textHost.empty()) settings["textHost"] = settings_.textHost;
    if (!settings_.storeProducts.empty()) settings["storeProducts"] = settings_.storeProducts;
    return settings;
}

}  // namespace standin
