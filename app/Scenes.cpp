/*
 * Connects settings, services and scenes into one client. ConfigureSystem hands values and
 * callbacks to process-wide holders, and RegisterScenes gives the runtime one builder for each
 * scene name. The builders run when a scene is loaded, and the splash builder also creates the
 * shared services before its own view. The table scenes get their pictures from the packaged
 * resources through LoadPicture.
 */
#include "app/Scenes.h"

#include <map>
#include <memory>

#include "app/MatchLayers.h"
#include "babanuki/scene/BabanukiSceneLayout.h"
#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/Main.h"
#include "core/RijndaelCrypt.h"
#include "core/SchemeManager.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "devtools/CheckerMahjongScene.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerPlaceholderScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/rules/CardMemberLookup.h"
#include "match/net/SocketClientBase.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/OchimodoriView.h"
#include "outgame/entry/Splash.h"
#include "outgame/events/Gacha.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/services/LaunchLink.h"
#include "platform/services/Store.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/AdsManager.h"
#include "ui/services/DesktopAdNetwork.h"
#include "ui/services/LocalNotification.h"
#include "ui/services/ReviewManager.h"
#include "ui/widgets/SyougouManager.h"

namespace zep52 {
namespace {

// Gives null both for a resource that is absent and for one that does not decode, so callers must
// accept a missing picture.
std::shared_ptr<platform::Texture> LoadPicture(const platform::PackagedResources& resources,
                                               const std::string& path) {
    const auto bytes = resources.Load(path);
    return bytes ? platform::DecodePicture(*bytes, path) : nullptr;
}

// The process-wide services; each is one instance, and one made again later destroys itself.
void StartServices(AppContext& context, platform::SceneObject& root) {
    root.AddChild<morvane::Main>("Main");
    root.AddChild<morvane::Client>();
    root.AddChild<morvane::AudioManager>(&context.audio);
    root.AddChild<morvane::AssetBundleManager>();
    root.AddChild<morvane::BundleManager>();
    root.AddChild<morvane::ImageLoder>();
    root.AddChild<morvane::SyougouManager>();
    // Attached to the runtime's persistent root, whereas the other services here are children of
    // the root passed in.
    context.runtime.PersistentRoot().AddChild<morvane::ReviewManager>();
    root.AddChild<morvane::SchemeManager>();
    root.AddChild<morvane::LocalNotification>();
}

// The return-to-match notice of a rejoin, on the popup manager of the running scene.
platform::SceneObject* OpenOchimodoriView(float timeout, std::function<void()> onFinish) {
    // The manager is looked up at each call, so the notice goes to whichever one exists then. With
    // no manager or no view the result is null and onFinish is not called from here.
    morvane::MenuPopup* popups = morvane::MenuPopup::Instance();
    morvane::OchimodoriView* view = popups ? popups->ShowOchimodori() : nullptr;
    if (view) view->Show(timeout, std::move(onFinish));
    return view;
}

// The packaged playing-card pictures of the Old Maid table, by card code.
std::shared_ptr<const morvane::babanuki::TrumpCard::Pictures> CardPictures(
    const platform::PackagedResources& resources) {
    auto pictures = std::make_shared<morvane::babanuki::TrumpCard::Pictures>();
    std::map<int32_t, std::shared_ptr<platform::Texture>> faces;
    // The code is a base plus the number: n = 13 stores card_s13.png under 113 and card_h13.png
    // under 213. The joker stands apart at 500.
    for (int32_t n = 1; n <= 13; ++n) {
        faces[100 + n] = LoadPicture(resources, "defalut/card_s" + std::to_string(n) + ".png");
        faces[200 + n] = LoadPicture(resources, "defalut/card_h" + std::to_string(n) + ".png");
    }
    faces[500] = LoadPicture(resources, "defalut/card_joker.png");
    // The map is captured by copy because the function outlives this call; the copy shares the
    // textures. An unknown code gives null, as does a picture that failed to load.
    pictures->face = [faces](int32_t id) {
        const auto it = faces.find(id);
        return it == faces.end() ? nullptr : it->second;
    };
    pictures->back = LoadPicture(resources, "defalut/card_back.png");
    return pictures;
}

// The packaged tile pictures of the mahjong table, each decoded once on first use.
morvane::mahjong::TilePictures TilePictures(const platform::PackagedResources& resources) {
    // Shared ownership lets every copy of the load function use one cache. Each call of
    // TilePictures starts a new one, so the tiles are decoded again when the mahjong scene is next
    // built.
    auto cache = std::make_shared<std::map<std::string, std::shared_ptr<platform::Sprite>>>();
    morvane::mahjong::TilePictures pictures;
    // The resources are held by reference and must outlive the returned pictures.
    pictures.load = [&resources, cache](const std::string& name) {
        // A new name is first stored as null. If its picture cannot be loaded the null stays, and
        // later requests return it without trying again.
        auto [it, added] = cache->try_emplace(name);
        if (added) {
            if (auto texture = LoadPicture(resources, "defalut/" + name + ".png"))
                it->second = platform::Sprite::Whole(texture, name);
        }
        return it->second;
    };
    return pictures;
}

}  // namespace

void ConfigureSystem(AppContext& context) {
    const platform::Settings& s = context.settings;
    using Keys = platform::Settings;
    // Makes a separate copy of the data folder object, so its lifetime does not depend on the
    // context.
    morvane::Utility::SetDataFolder(std::make_shared<const platform::DataFolder>(context.dataFolder));
    morvane::Utility::SetPassKey(s.GetString(Keys::LocalFilePassword, ""));
    morvane::RijndaelCrypt::SetInitVector(s.GetString(Keys::CipherIV, ""));
    morvane::ConstDefine::Configure({s.GetString(Keys::GameServerHost, ""), s.GetString(Keys::TextHost, ""),
                                     s.GetString(Keys::SupportMail, ""), "", "", "", ""});
    morvane::Client::ConfigureFrom(s);
    platform::Store::Configure(s.GetInt(Keys::StoreCountryType, platform::Store::kHomeMarket),
                               s.GetString(Keys::StoreProducts, ""));
    morvane::SocketClientBase::Configure(s.GetString(Keys::MatchKeyText, ""));
    morvane::LocalContent::Install(&context.resources, platform::DecodePicture);
    // Installed as a callback, so the socket code can raise the notice through a function defined
    // here.
    morvane::SocketClientBase::openOchimodoriView = OpenOchimodoriView;
    RegisterMatchLayers();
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
    platform::Runtime& runtime = context.runtime;
    // A pointer that the table builders capture by value. They run after this function has
    // returned, when a reference to the local variable would dangle.
    const platform::PackagedResources* resources = &context.resources;
    // The services are made when splash is loaded, not at registration, and before the splash view
    // is built.
    runtime.RegisterScene("splash", [&context](platform::SceneObject& root) {
        StartServices(context, root);
        morvane::Splash::BuildScene(root);
    });
    runtime.RegisterScene("menu", [](platform::SceneObject& root) { morvane::MenuScene::Build(root); });
    runtime.RegisterScene("gacha", [](platform::SceneObject& root) { morvane::Gacha::BuildScene(root); });
    runtime.RegisterScene("mahjong", [resources](platform::SceneObject& root) {
        morvane::BuildMahjongScene(root, TilePictures(*resources));
    });
    // All 28 card pictures, 27 faces and the back, are decoded on each load of this scene, unlike
    // the tiles, which wait for their first use.
    runtime.RegisterScene("babanuki", [resources](platform::SceneObject& root) {
        morvane::babanuki::BuildBabanukiScene(root, CardPictures(*resources));
    });
    // The developer check scenes, loaded by name only.
    runtime.RegisterScene("Checker_Out",
                          [](platform::SceneObject& root) { morvane::CheckerOutScene::BuildScene(root); });
    runtime.RegisterScene(
        "Checker_In", [](platform::SceneObject& root) { morvane::CheckerMahjongScene::BuildScene(root); });
    // Capturing the bare pointer is enough, since string literals last for the whole run.
    for (const char* name : {"Checker_voice", "Checker_card", "menu_cardCheck"}) {
        runtime.RegisterScene(name, [name](platform::SceneObject& root) {
            morvane::CheckerPlaceholderScene::BuildScene(root, name);
        });
    }
}

// Must match a name given to RegisterScene. Starting with another scene would bypass
// StartServices, which the splash builder alone calls.
std::string StartScene() {
    return "splash";
}

}  // namespace zep52
