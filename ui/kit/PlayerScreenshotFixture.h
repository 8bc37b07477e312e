#pragma once
// For screenshot tests of the out-game screens: the screen of ScreenshotFixture with a player logged in
// as far as the client's own state goes (user 901 with a device key and a token, named "プレイヤー"; no
// server) and the packaged pictures as the content, taken down again after the test. The test program
// defines ZEP52_RESOURCES_DIR.
//
//   class ProfileShot : public morvane::testing::PlayerScreenshotFixture {
//   protected:
//       void SetUp() override {
//           if (!LogInPlayer()) GTEST_SKIP() << "no font";
//           GameData::Instance()._userData->playerRank = 12;
//       }
//   };

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane::testing {

class PlayerScreenshotFixture : public ScreenshotFixture {
protected:
    // False, with nothing done, when the font is missing.
    bool LogInPlayer() {
        if (!HasFont()) return false;
        static ScratchDataFolder folder;
        GameData& game = GameData::Instance();
        game.Clear();
        game.deviceKey = "device-key";
        game.userId = 901;
        game.token = "token";
        game._userData->playerName = "プレイヤー";
        LocalContent::Install(&resources, platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        return true;
    }
    void TearDown() override {
        LocalContent::Install(nullptr, nullptr);
        GameData::Instance().token.clear();
    }

    platform::PackagedResources resources{ZEP52_RESOURCES_DIR};
};

}  // namespace morvane::testing
