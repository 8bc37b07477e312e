#include "standin/Standins.h"

#include <stdlib.h>

#include <filesystem>

#include "standin/TextCipher.h"

namespace standin {

std::unique_ptr<Standins> Standins::Start(StandinOptions options) {
    std::unique_ptr<Standins> s(new Standins());
    std::error_code ec;
    std::string work = options.workDir;
    if (work.empty()) {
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
    st.matchKeyText = RandomText(2);
    st.localFilePassword = RandomText(34);
    if (st.matchKeyText.empty() || st.localFilePassword.empty()) return nullptr;

    GameServer::Options game;
    game.caFile = st.caFile;
    s->game_ = std::make_unique<GameServer>(game);
    s->content_ = std::make_unique<ContentServer>(content);
    s->match_ = std::make_unique<MatchServer>(MatchServer::Options{.keyText = st.matchKeyText});
    if (!s->game_->Start() || !s->content_->Start() || !s->match_->Start()) return nullptr;

    // The client adds the path segment "mjg" to the host itself.
    st.gameServerHost = "127.0.0.1:" + std::to_string(s->game_->Port());
    st.contentBase = s->content_->Base();
    st.matchHost = s->match_->Host();
    st.matchPort = s->match_->Port();
    st.serverPassPhrase = s->game_->PassPhrase();
    st.cipherIV = s->game_->Iv();
    return s;
}

Standins::~Standins() {
    if (match_) match_->Stop();
    if (content_) content_->Stop();
    if (game_) game_->Stop();
    if (!ownedDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedDir_, ec);
    }
}

nlohmann::json Standins::ClientSettings() const {
    return {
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
}

}  // namespace standin
