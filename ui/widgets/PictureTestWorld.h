#pragma once
// For tests: the sprite cache over packaged pictures in a scratch folder. A picture is any file whose
// bytes start with "PIC" (a stand-in decoder makes a 2 x 2 texture of it); downloads are off, so
// bundle pictures answer null and the widgets fall back to their placeholders.
//
//   PictureTestWorld world;
//   world.Package("defalut/000000000_m");
//   ... h.Step(); world.loader ...

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/content/PackagedResources.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/testing/UiHarness.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"

namespace morvane::testing {

inline const ScratchDataFolder& PictureDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

class PictureTestWorld : public ::testing::Test {
protected:
    PictureTestWorld() : resources(scratch.Path()) {
        PictureDataFolder();
        GameData::Instance().enableDownloadBundle = false;
        LocalContent::Install(&resources, [](const std::vector<uint8_t>& bytes, std::string name) {
            if (bytes.size() < 3 || std::memcmp(bytes.data(), "PIC", 3) != 0)
                return std::shared_ptr<platform::Texture>();
            return std::make_shared<platform::Texture>(std::move(name), 2, 2);
        });
        loader = h.Scene().AddChild<ImageLoder>("ImageLoder");
        canvas = h.AddCanvas();
    }
    ~PictureTestWorld() override {
        LocalContent::Install(nullptr, nullptr);
        if (loader) loader->UnloadChache();
    }

    // A packaged picture at the path (".png" added).
    void Package(const std::string& path) {
        const auto file = std::filesystem::path(scratch.Path()) / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "PIC";
    }

    platform::ScratchFolder scratch;
    platform::PackagedResources resources;
    platform::testing::UiHarness h;
    ImageLoder* loader = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace morvane::testing
