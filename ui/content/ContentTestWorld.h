#pragma once
// For tests: the bundle store, the feature loader and the sprite cache over a scratch data folder,
// with the content stand-in serving bundles built by the bundle writer. Pictures are "decoded" by a
// stand-in decoder (bytes starting with "PIC" give a 2 x 2 texture), sounds are short WAV files.
//
//   ContentTestWorld world;
//   world.Publish("cards", {world.Picture("card_1"), world.Sound("se_1")});
//   world.bundles->LoadAssetBundle("cards", [&](auto record) { ... });
//   world.AwaitOutside([&] { return answered; });

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "data/MstUrlList.h"
#include "platform/content/ContentBundle.h"
#include "platform/net/Reachability.h"
#include "platform/testing/Harness.h"
#include "standin/ContentServer.h"
#include "standin/TestFolder.h"
#include "ui/content/AssetBundleHashDataList.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/content/BundleManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"

namespace morvane::testing {

// GameData and the options bind to the data folder they first see, so a test program shares one.
inline const ScratchDataFolder& ContentDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

// A mono 16-bit WAV file of `frames` samples at 48 kHz.
inline std::vector<uint8_t> WavBytes(int frames) {
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    const uint32_t data = static_cast<uint32_t>(frames) * 2;
    put("RIFF", 4), u32(36 + data), put("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(48000), u32(96000),
        u16(2), u16(16), put("data", 4), u32(data);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 2 ? 3000 : -3000));
    return out;
}

struct TestAsset {
    platform::ContentBundle::Entry entry;
    std::vector<uint8_t> bytes;
};

class ContentTestWorld {
public:
    ContentTestWorld() {
        ContentDataFolder();
        platform::Reachability::Force(true);
        LocalContent::Install(nullptr, [](const std::vector<uint8_t>& bytes, std::string name) {
            if (bytes.size() < 3 || std::memcmp(bytes.data(), "PIC", 3) != 0)
                return std::shared_ptr<platform::Texture>();
            return std::make_shared<platform::Texture>(std::move(name), 2, 2);
        });
        server = std::make_unique<standin::ContentServer>(serverFolder.Path());
        EXPECT_TRUE(server->Start());
        SetBase(server->Base());
        GameData::Instance().enableDownloadBundle = true;
        Utility::DeleteDirectory(AssetBundleUtility::LocalFolderPath());
        AssetBundleUtility::dicBundlHash.reset();
        AssetBundleUtility::dicBundlSize.clear();
        store = harness.Scene().AddChild<AssetBundleManager>();
        bundles = harness.Scene().AddChild<BundleManager>();
        images = harness.Scene().AddChild<ImageLoder>();
    }
    ~ContentTestWorld() {
        platform::Reachability::Force(std::nullopt);
        LocalContent::Install(nullptr, nullptr);
    }

    static void SetBase(const std::string& base) {
        auto& urls = MasterData::Instance().mstUrlList;
        if (!urls) urls = std::make_unique<MstUrlList>();
        urls->ParseJSON(
            JSONObject::Create(R"({"mstUrlList":[{"urlType":100,"url":")" + base + R"("}]})").get());
    }

    static TestAsset Picture(const std::string& name) {
        return {{name, platform::AssetType::Sprite, name + ".png", {0, 0, 0, 0}, {0.5f, 0.5f}, 100},
                {'P', 'I', 'C', static_cast<uint8_t>(name.size())}};
    }
    static TestAsset Sound(const std::string& name, int frames = 4800) {
        return {{name, platform::AssetType::AudioClip, name + ".wav", {0, 0, 0, 0}, {0.5f, 0.5f}, 100},
                WavBytes(frames)};
    }

    // Writes the bundle where the stand-in serves it ("android/<name>") and answers its size.
    int64_t Publish(const std::string& name, const std::vector<TestAsset>& assets) {
        std::vector<platform::ContentBundle::Entry> entries;
        std::vector<std::vector<uint8_t>> files;
        for (const TestAsset& a : assets) {
            entries.push_back(a.entry);
            files.push_back(a.bytes);
        }
        const std::string path = serverFolder.File("android/" + name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(platform::WriteContentBundle(path, entries, files));
        return static_cast<int64_t>(std::filesystem::file_size(path));
    }

    // The local file of a bundle, as the store names it.
    static std::string LocalFile(const std::string& fileName) {
        return AssetBundleUtility::LocalFolderPath() + "/" + fileName;
    }
    static bool LocalExists(const std::string& fileName) {
        return std::filesystem::exists(LocalFile(fileName));
    }

    bool StepUntil(const std::function<bool()>& done) { return harness.StepUntil(done); }
    // Waits for the content stand-in with the clock held, so that a slow answer on a loaded machine
    // never runs out the store's download time-out, which counts frame time (Advance steps it).
    bool AwaitOutside(const std::function<bool()>& done) { return harness.AwaitOutside(done); }

    standin::TestFolder serverFolder;
    std::unique_ptr<standin::ContentServer> server;
    platform::testing::Harness harness;
    AssetBundleManager* store = nullptr;
    BundleManager* bundles = nullptr;
    ImageLoder* images = nullptr;
};

}  // namespace morvane::testing
