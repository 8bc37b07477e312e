#include "app/Scenes.h"

#include <map>
#include <memory>

#include "babanuki/scene/BabanukiSceneLayout.h"
#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/RijndaelCrypt.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "mahjong/rules/CardMemberLookup.h"
#include "match/net/SocketClientBase.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshObject.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/services/LaunchLink.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/content/LocalContent.h"
#include "ui/services/AdsManager.h"
#include "ui/services/DesktopAdNetwork.h"

namespace zep52 {
namespace {

std::shared_ptr<platform::Texture> LoadPicture(const platform::PackagedResources& resources,
                                               const std::string& path) {
    const auto bytes = resources.Load(path);
    return bytes ? platform::DecodePicture(*bytes, path) : nullptr;
}

// The scene shown while the client has no splash scene: a title over a row of tiles on the table,
// which shows that the window, the renderer, the fonts and the packaged pictures work.
void BuildShellScene(const platform::PackagedResources& resources, platform::SceneObject& root) {
    auto* camera = root.AddChild<platform::Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->orthographicSize = 8;

    auto back = LoadPicture(resources, "defalut/tile_back.png");
    for (int i = 0; i < 5; ++i) {
        auto face = LoadPicture(resources, "defalut/tile_" + std::to_string(i + 1) + ".png");
        auto* tile = root.AddChild<platform::MeshObject>("Tile" + std::to_string(i));
        // The face texture on the side towards the camera; the body keeps the face picture's border colour.
        const platform::Rect2 whole{0, 0, 1, 1}, edge{0, 0, 0.02f, 0.02f};
        tile->mesh = platform::Mesh::Box({1.5f, 2, 1}, {edge, edge, edge, edge, edge, whole});
        tile->material = std::make_shared<platform::Material>();
        tile->material->SetTexture("_MainTex", face ? face : back);
        tile->SetLocalPosition({(i - 2) * 1.8f, -1, 0});
        tile->SetLocalRotation({-20, (i - 2) * 12.0f, 0});
    }

    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* title = canvas->AddChild<platform::Text>("Title", "ZEP52 麻雀");
    title->Rect().anchoredPosition = {0, 500};
    title->Rect().sizeDelta = {1000, 200};
    title->fontSize = 120;
    title->alignment = platform::TextAnchor::MiddleCenter;
    auto* note = canvas->AddChild<platform::Text>("Note", "no start scene is registered yet");
    note->Rect().anchoredPosition = {0, -600};
    note->Rect().sizeDelta = {1000, 100};
    note->fontSize = 48;
    note->alignment = platform::TextAnchor::MiddleCenter;
    note->SetColor({0.8f, 0.8f, 0.8f, 1});
}

// The packaged playing-card pictures of the Old Maid table, by card code.
std::shared_ptr<const morvane::babanuki::TrumpCard::Pictures> CardPictures(
    const platform::PackagedResources& resources) {
    auto pictures = std::make_shared<morvane::babanuki::TrumpCard::Pictures>();
    std::map<int32_t, std::shared_ptr<platform::Texture>> faces;
    for (int32_t n = 1; n <= 13; ++n) {
        faces[100 + n] = LoadPicture(resources, "defalut/card_s" + std::to_string(n) + ".png");
        faces[200 + n] = LoadPicture(resources, "defalut/card_h" + std::to_string(n) + ".png");
    }
    faces[500] = LoadPicture(resources, "defalut/card_joker.png");
    pictures->face = [faces](int32_t id) {
        const auto it = faces.find(id);
        return it == faces.end() ? nullptr : it->second;
    };
    pictures->back = LoadPicture(resources, "defalut/card_back.png");
    return pictures;
}

}  // namespace

void ConfigureSystem(AppContext& context) {
    const platform::Settings& s = context.settings;
    using Keys = platform::Settings;
    morvane::Utility::SetDataFolder(std::make_shared<const platform::DataFolder>(context.dataFolder));
    morvane::Utility::SetPassKey(s.GetString(Keys::LocalFilePassword, ""));
    morvane::RijndaelCrypt::SetInitVector(s.GetString(Keys::CipherIV, ""));
    morvane::ConstDefine::Configure({s.GetString(Keys::GameServerHost, ""), s.GetString(Keys::TextHost, ""),
                                     s.GetString(Keys::SupportMail, ""), "", "", "", ""});
    morvane::Client::ConfigureFrom(s);
    morvane::SocketClientBase::Configure(s.GetString(Keys::MatchKeyText, ""));
    morvane::LocalContent::Install(&context.resources, platform::DecodePicture);
    // The seats find a card's member in the master card table.
    morvane::mahjong::SetCardMemberLookup([](int cardId, int& memberId) {
        const auto& cards = morvane::MasterData::Instance().mstIdolCardList;
        const auto* card = cards ? cards->FindByCardId(cardId) : nullptr;
        if (card) memberId = card->memberId;
        return card != nullptr;
    });
}

void RegisterScenes(AppContext& context) {
    // There is no advert network on the desktop: the stand-in plays a placeholder video for the advert
    // service, which lives for the whole run.
    morvane::DesktopAdNetwork::Start(context.runtime);
    context.runtime.PersistentRoot().AddChild<morvane::AdsManager>("AdsManager");
    if (!context.launchLink.empty()) platform::LaunchLink::Record(context.launchLink);
    const platform::PackagedResources* resources = &context.resources;
    context.runtime.RegisterScene(
        "shell", [resources](platform::SceneObject& root) { BuildShellScene(*resources, root); });
    context.runtime.RegisterScene("babanuki", [resources](platform::SceneObject& root) {
        morvane::babanuki::BuildBabanukiScene(root, CardPictures(*resources));
    });
}

std::string StartScene(platform::Runtime& runtime) {
    return runtime.HasScene("splash") ? "splash" : "shell";
}

}  // namespace zep52
