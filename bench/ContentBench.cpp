// The content services: sprites through the sprite cache from downloaded bundles (cold and cached),
// and frames of the bundle store with nothing to do and with 32 downloads running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "platform/render/Texture.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/Harness.h"
#include "standin/ContentServer.h"
#include "standin/TestFolder.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/content/BundleManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"

namespace {

using namespace morvane;

constexpr int kBundles = 20;
constexpr int kPicturesPerBundle = 10;

// The store, the loader and the sprite cache over a scratch folder, with 20 bundles of ten 64 x 64
// PNG pictures each already downloaded.
struct World {
    World() {
        platform::Reachability::Force(true);
        LocalContent::Install(nullptr, platform::DecodePicture);
        GameData::Instance().enableDownloadBundle = true;
        const std::string folder = AssetBundleUtility::LocalFolderPath();
        Utility::ClrateDirectory(folder);
        std::vector<std::string> present;
        for (int b = 0; b < kBundles; ++b) {
            std::vector<platform::ContentBundle::Entry> entries;
            std::vector<std::vector<uint8_t>> files;
            for (int p = 0; p < kPicturesPerBundle; ++p) {
                const std::string name = "card_" + std::to_string(b * kPicturesPerBundle + p);
                platform::Texture picture(name, 64, 64);
                for (auto& pixel : picture.Pixels())
                    pixel = 0xff000000u | static_cast<uint32_t>(b * 7919 + p);
                const std::string png = scratch.File(name + ".png");
                platform::SavePng(picture, png);
                entries.push_back(
                    {name, platform::AssetType::Sprite, name + ".png", {0, 0, 0, 0}, {0.5f, 0.5f}, 100});
                std::ifstream in(png, std::ios::binary);
                files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            const std::string bundle = "cardimage" + std::to_string(b);
            platform::WriteContentBundle(folder + "/" + bundle, entries, files);
            present.push_back(bundle);
        }
        store = harness.Scene().AddChild<AssetBundleManager>();
        harness.Scene().AddChild<BundleManager>();
        images = harness.Scene().AddChild<ImageLoder>();
        AssetBundleUtility::AddFileExists(present);
    }
    ~World() { platform::Reachability::Force(std::nullopt); }

    // Asks for all 200 pictures and steps frames until every one has been answered.
    void LoadAll() {
        int answered = 0;
        for (int i = 0; i < kBundles * kPicturesPerBundle; ++i) {
            images->LoadSprite(
                "CardImage" + std::to_string(i / kPicturesPerBundle), "card_" + std::to_string(i),
                [&answered](std::shared_ptr<platform::Sprite> sprite) { answered += sprite ? 1 : 0; }, true);
        }
        harness.StepUntil([&] { return answered == kBundles * kPicturesPerBundle; });
    }

    testing::ScratchDataFolder data;
    standin::TestFolder scratch;
    platform::testing::Harness harness;
    AssetBundleManager* store = nullptr;
    ImageLoder* images = nullptr;
};

void BM_ImageLoderColdTwoHundredPictures(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.images->UnloadChache();
        world.LoadAll();
    }
}
BENCHMARK(BM_ImageLoderColdTwoHundredPictures)->Unit(benchmark::kMillisecond);

void BM_ImageLoderCachedTwoHundredPictures(benchmark::State& state) {
    World world;
    world.LoadAll();
    for (auto _ : state) world.LoadAll();
}
BENCHMARK(BM_ImageLoderCachedTwoHundredPictures)->Unit(benchmark::kMicrosecond);

// One frame of the runtime holding only the idle store: the store's share of an ordinary frame.
void BM_IdleStoreFrame(benchmark::State& state) {
    testing::ScratchDataFolder data;
    platform::Reachability::Force(true);
    platform::testing::Harness harness;
    harness.Scene().AddChild<AssetBundleManager>();
    for (auto _ : state) harness.Step();
    platform::Reachability::Force(std::nullopt);
}
BENCHMARK(BM_IdleStoreFrame)->Unit(benchmark::kMicrosecond);

// The same runtime with nothing at all, to subtract the frame itself.
void BM_EmptyFrame(benchmark::State& state) {
    platform::testing::Harness harness;
    for (auto _ : state) harness.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A frame while 32 downloads run (each stalled half-way by the content stand-in).
void BM_FrameWithThirtyTwoDownloads(benchmark::State& state) {
    testing::ScratchDataFolder data;
    platform::Reachability::Force(true);
    standin::TestFolder served;
    standin::ContentServer server(served.Path());
    server.Start();
    auto& urls = MasterData::Instance().mstUrlList;
    if (!urls) urls = std::make_unique<MstUrlList>();
    urls->ParseJSON(
        JSONObject::Create(R"({"mstUrlList":[{"urlType":100,"url":")" + server.Base() + R"("}]})").get());
    {
        platform::testing::Harness harness;
        auto* store = harness.Scene().AddChild<AssetBundleManager>();
        for (int i = 0; i < 32; ++i) {
            const std::string name = "stalled" + std::to_string(i);
            served.Write("android/" + name, std::string(64 * 1024, 'x'));
            server.SetFault("android/" + name, standin::ContentServer::Fault::Stall());
            store->DownLoadAsync(name, true);
        }
        // 32 frames start them; the stand-in serves only some at once, the others wait for it.
        harness.StepUntil([&] { return store->DownloadingCount() == 32; });
        for (auto _ : state) harness.Step();
        if (store->DownloadingCount() != 32) state.SkipWithError("a download ended");
    }
    server.Stop();
    platform::Reachability::Force(std::nullopt);
}
BENCHMARK(BM_FrameWithThirtyTwoDownloads)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
