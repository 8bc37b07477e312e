#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "app/BundleBuilder.h"
#include "platform/content/ContentBundle.h"

namespace zep52 {
namespace {

class BundleBuilderTest : public ::testing::Test {
protected:
    BundleBuilderTest() {
        root_ = std::filesystem::temp_directory_path() / ("zep52-bundle-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "in" / "nested");
    }
    ~BundleBuilderTest() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / "in" / name) << bytes;
    }

    std::filesystem::path root_;
};

TEST_F(BundleBuilderTest, FilesBecomeAssetsByTheirExtension) {
    Write("card_back.png", "png bytes");
    Write("se_ok.wav", "wav bytes");
    Write("table.json", "{}");
    Write("nested/skipped.txt", "x");
    ASSERT_EQ(BuildBundleFromFolder(root_ / "in", root_ / "out.bundle"), "");

    auto bundle = platform::ContentBundle::LoadFromFile(root_ / "out.bundle");
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->Entries().size(), 3u);
    EXPECT_EQ(bundle->Entries()[0].name, "card_back");
    EXPECT_EQ(bundle->Entries()[0].type, platform::AssetType::Sprite);
    EXPECT_EQ(bundle->Entries()[1].type, platform::AssetType::AudioClip);
    auto data = bundle->LoadAsset("table", platform::AssetType::Data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data->bytes.begin(), data->bytes.end()), "{}");
}

TEST_F(BundleBuilderTest, RefusesUnsafeNamesAndClashes) {
    Write("bad name.png", "x");
    EXPECT_NE(BuildBundleFromFolder(root_ / "in", root_ / "out.bundle"), "");
    EXPECT_FALSE(std::filesystem::exists(root_ / "out.bundle"));
    std::filesystem::remove(root_ / "in" / "bad name.png");
    Write("voice.ogg", "x");
    Write("voice.wav", "y");
    EXPECT_NE(BuildBundleFromFolder(root_ / "in", root_ / "out.bundle"), "");
}

}  // namespace
}  // namespace zep52
