/*
 * Runs BuildBundleFromFolder on real files in a temporary folder and reads successful bundles back
 * through ContentBundle. The fixture creates an input folder that already holds a sub-folder, and
 * the tests add files and links to it. The bundle is written beside the input folder, so it cannot
 * be picked up as an asset. Checks by index rely on the builder's sorting by file name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "app/BundleBuilder.h"
#include "platform/content/ContentBundle.h"
#include "platform/sdl/SdlPictures.h"

namespace zep52 {
namespace {

// A mono 16-bit WAV file of `frames` silent samples at 8 kHz.
std::string Wav(uint32_t frames) {
    // Emits the lowest byte first, as WAV requires: le(8000, 4) gives 40 1f 00 00 in hexadecimal.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // Each mono 16-bit frame takes two bytes. Wav(16) therefore has 32 data bytes and a RIFF size
    // of 68, the 36 being the header bytes that follow the size field.
    const uint32_t data = frames * 2;
    return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

class BundleBuilderTest : public ::testing::Test {
protected:
    BundleBuilderTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() / ("zep52-bundle-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "in" / "nested");
    }
    ~BundleBuilderTest() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on file
        // before Build reads them.
        std::ofstream(root_ / "in" / name, std::ios::binary) << bytes;
    }
    void WritePicture(const std::string& name) {
        // A failed assertion here leaves just this helper; the calling test records the failure
        // and continues.
        ASSERT_TRUE(platform::SavePng(platform::Texture("p", 2, 2), root_ / "in" / name));
    }
    BundleBuildResult Build() { return BuildBundleFromFolder(root_ / "in", root_ / "out.bundle"); }

    std::filesystem::path root_;
};

TEST_F(BundleBuilderTest, FilesBecomeAssetsByTheirExtension) {
    WritePicture("card_back.png");
    Write("se_ok.wav", Wav(16));
    Write("table.json", "{}");
    // The sub-folder is not entered, so the report names nested and not this file.
    Write("nested/skipped.txt", "x");
    const BundleBuildResult result = Build();
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.skipped, (std::vector<std::string>{"nested: a sub-folder (not entered)"}));

    auto bundle = platform::ContentBundle::LoadFromFile(root_ / "out.bundle");
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->Entries().size(), 3u);
    EXPECT_EQ(bundle->Entries()[0].name, "card_back");
    EXPECT_EQ(bundle->Entries()[0].type, platform::AssetType::Sprite);
    EXPECT_EQ(bundle->Entries()[1].type, platform::AssetType::AudioClip);
    EXPECT_NE(bundle->LoadAsset("se_ok", platform::AssetType::AudioClip), nullptr);
    auto data = bundle->LoadAsset("table", platform::AssetType::Data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data->bytes.begin(), data->bytes.end()), "{}");
}

TEST_F(BundleBuilderTest, RefusesUnsafeNamesClashesAndAssetsTheLoaderRefuses) {
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"bad name.json", "x"},
        {"card.png", "not a picture"},
        {"voice.ogg", "not a sound"},
        {"voice.wav", "RIFF....WAVE"},
    };
    // Each case removes its file before the next, so every refusal has a single cause.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.bytes);
        EXPECT_NE(Build().error, "");
        EXPECT_FALSE(std::filesystem::exists(root_ / "out.bundle"));
        std::filesystem::remove(root_ / "in" / c.file);
    }
    Write("voice.ogg", Wav(4));  // a WAV under another extension decodes all the same
    Write("voice.wav", Wav(4));
    // Both files have the stem voice and both are audio clips, so the second in name order,
    // voice.wav, is refused as a duplicate.
    EXPECT_NE(Build().error, "");
}

TEST_F(BundleBuilderTest, FollowsLinksOnlyInsideTheFolder) {
    std::ofstream(root_ / "outside.json") << "secret";
    Write("inside.json", "{}");
    std::filesystem::create_symlink(root_ / "outside.json", root_ / "in" / "leak.json");
    // A relative target is resolved from the folder that holds the link. The asset takes the
    // link's name, so this file is bundled twice, as alias and as inside.
    std::filesystem::create_symlink("inside.json", root_ / "in" / "alias.json");
    // The target lies inside the input folder, so this link passes the containment test and is
    // skipped by the regular-file test.
    std::filesystem::create_symlink(root_ / "in" / "nested", root_ / "in" / "dir.json");
    std::filesystem::create_symlink(root_ / "missing", root_ / "in" / "dangling.json");

    const BundleBuildResult result = Build();
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.skipped, (std::vector<std::string>{
                                  "dangling.json: a link to nothing",
                                  "dir.json: a link to something that is not a file",
                                  "leak.json: a link out of the folder (not followed)",
                                  "nested: a sub-folder (not entered)",
                              }));
    auto bundle = platform::ContentBundle::LoadFromFile(root_ / "out.bundle");
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->Entries().size(), 2u);
    EXPECT_EQ(bundle->Entries()[0].name, "alias");
    EXPECT_EQ(bundle->Entries()[1].name, "inside");
}

}  // namespace
}  // namespace zep52
