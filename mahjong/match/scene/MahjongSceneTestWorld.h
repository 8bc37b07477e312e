#pragma once
// For tests: the "mahjong" scene as the match client loads it, over the popup world (its canvas, popups,
// transition and sound service), with an online match of four seats whose local seat is seat 1.
//
//   mahjong::Game::Instance().InitMultiPlay(MahjongSceneWorld::Matching());
//   MahjongScene* scene = Load();         // at its first frame
//   Queue().push_back(std::make_shared<mahjong::NoticeBeginGame>());
//   harness.Step();

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Main.h"
#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/CenterPlate_member.h"
#include "mahjong/match/views/FxShutamp.h"
#include "mahjong/match/views/TableView.h"
#include "platform/content/PackagedResources.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PackagedPicture.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane::testing {

// A packaged picture, decoded once.
inline std::shared_ptr<platform::Sprite> PackagedMahjongPicture(const std::string& name) {
    return platform::testing::PackagedPicture(ZEP52_RESOURCES_DIR, name);
}

class MahjongSceneWorld : public PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        // The scene's packaged pictures (the wall count's digits, the placeholders) as the program has them.
        LocalContent::Install(&resources_, platform::DecodePicture);
        harness.GetRuntime().RegisterScene("mahjong", [this](platform::SceneObject& root) {
            mahjong::TilePictures tiles;
            if (withPictures) tiles.load = PackagedMahjongPicture;
            BuildMahjongScene(root, std::move(tiles));
            ++mahjongLoads;
        });
        mahjong::Game::Instance().Clear();
        // The stamp switch lives from match to match.
        mahjong::Game::Instance().showShutamp = true;
        mahjong::Game::Instance().onRefusal = [this](const std::string& what) { refusals.push_back(what); };
        GameData& data = GameData::Instance();
        data.userId = 77;
        data.encryptUserId = "77";
        data.deviceKey = "device-key-0001";
        data.token = "login-token";
        data.gameTransactionId = 0;
    }
    void TearDown() override {
        mahjong::Game::Instance().onRefusal = nullptr;
        LocalContent::Install(nullptr, nullptr);
    }

    // An online match of four seats, the local one at seat 1, set up as the matching leaves it.
    static mahjong::NoticeMatchingComplete Matching() {
        mahjong::NoticeMatchingComplete matching;
        for (int s = 0; s < 4; ++s) {
            StartGameInfo::MemberInfo seat;
            seat.userId = s == 1 ? "77" : std::to_string(100 + s);
            seat.playerName = "seat" + std::to_string(s);
            seat.point = 25000;
            matching.memberInfoList.push_back(seat);
        }
        return matching;
    }

    // The scene as the match client loads it (in place of a scene already loaded), at its first frame; a
    // stamp without its own picture shows the placeholder.
    MahjongScene* Load() {
        const int before = mahjongLoads;
        Main::LoadMahjong();
        harness.StepUntil([&] { return mahjongLoads > before; }, 10);
        if (mahjong::IngameAssets* assets = mahjong::IngameAssets::Instance())
            assets->spriteShutampDefault = std::make_shared<platform::Sprite>();
        return MahjongScene::Instance();
    }

    // The plate of the relative seat (0 the local seat, 1 right, 2 across, 3 left).
    static mahjong::CenterPlate_member& Plate(const MahjongScene& scene, int seat) {
        return *scene.tableView->centerPlate->members[seat & 3];
    }
    // Whether the stamp bubble of the relative seat is up.
    static bool StampShown(const MahjongScene& scene, int seat) {
        return Plate(scene, seat).instance_shutamp->ActiveSelf();
    }

    std::deque<std::shared_ptr<mahjong::Command>>& Queue() {
        return mahjong::Game::Instance().noticeCommands;
    }

    platform::PackagedResources resources_{ZEP52_RESOURCES_DIR};
    std::vector<std::string> refusals;
    int mahjongLoads = 0;
    // The table's packaged tile pictures, for a picture of it.
    bool withPictures = false;
};

}  // namespace morvane::testing
