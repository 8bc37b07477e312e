/*
 * Checks loading, unloading and refusal of content bundles, and the name and folder checks beside
 * them, against real files in temporary folders. The fixture writes a small good bundle before
 * each of its tests, which read it back through LoadFromFile and LoadAsset. CraftedBundle builds
 * an archive with libzip directly and keeps its bytes in memory, so a test can damage them and
 * must call Save before loading the result. A refusal is expected as a null pointer, false or an
 * empty optional, not as an exception.
 */
#include <gtest/gtest.h>

#include <zip.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/content/ContentBundle.h"
#include "platform/content/ContentName.h"
#include "platform/content/PackagedResources.h"
#include "platform/testing/Harness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with a fresh bundle of one sprite, one sound and one data file,
// so a test can add files beside it without meeting those of another.
class ContentBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zep52-content-XXXXXX";
        // mkdtemp writes the chosen name over the six X's, so the template must be a writable
        // array and not a pointer to a literal.
        dir_ = mkdtemp(tmpl);
        path_ = dir_ / "cards.bundle";
        // A one-frame 16-bit mono WAV: enough for the audio decoder.
        const std::vector<uint8_t> wav = {'R',  'I',  'F', 'F', 38,   0,    0, 0, 'W', 'A', 'V', 'E',
                                          'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                          0x44, 0xac, 0,   0,   0x88, 0x58, 1, 0, 2,   0,   16,  0,
                                          'd',  'a',  't', 'a', 2,    0,    0, 0, 0,   0x40};
        std::vector<ContentBundle::Entry> entries = {
            {"card_1001", AssetType::Sprite, "card_1001.png", {0, 0, 64, 32}, {0.5f, 0}, 100},
            {"voice_01", AssetType::AudioClip, "voice_01.wav", {0, 0, 0, 0}, {0.5f, 0.5f}, 100},
            {"table", AssetType::Data, "data/table.json", {0, 0, 0, 0}, {0.5f, 0.5f}, 100},
        };
        // The byte lists pair with the entries by position. The sprite's three bytes are no
        // picture, so the sprite test also shows that loading hands them over undecoded.
        ASSERT_TRUE(WriteContentBundle(path_, entries, {{1, 2, 3}, wav, {'[', ']'}}));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path path_;
};

TEST_F(ContentBundleTest, LoadsAssetsByNameAndType) {
    auto bundle = ContentBundle::LoadFromFile(path_);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "cards.bundle");
    auto sprite = bundle->LoadAsset("card_1001", AssetType::Sprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(sprite->rect[2], 64);
    EXPECT_EQ(sprite->pivot.y, 0);
    auto voice = bundle->LoadAsset("voice_01", AssetType::AudioClip);
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->clip, nullptr);
    // The only sample is stored low byte first as 0x00 0x40, that is 0x4000 = 16384, and 16384 /
    // 32768 = 0.5.
    EXPECT_FLOAT_EQ((*voice->clip->Data())[0], 0.5f);
    EXPECT_NE(bundle->LoadAsset("table", AssetType::Data), nullptr);
    EXPECT_EQ(bundle->LoadAsset("card_1001", AssetType::Data), nullptr);  // wrong type
    EXPECT_EQ(bundle->LoadAsset("missing", AssetType::Sprite), nullptr);
}

TEST_F(ContentBundleTest, AsyncLoadsFinishOnTheMainThread) {
    testing::Harness h;
    auto request = ContentBundle::LoadFromFileAsync(path_);
    // Holds however fast the worker is: the request is completed on a later frame of the main
    // thread, and none has run yet.
    EXPECT_FALSE(request->isDone);
    ASSERT_TRUE(h.StepUntil([&] { return request->isDone; }));
    ASSERT_NE(request->result, nullptr);
    auto asset = request->result->LoadAssetAsync("card_1001", AssetType::Sprite);
    // A load that finds nothing must still finish, with a null result, or the wait below would not
    // end.
    auto missing = request->result->LoadAssetAsync("nothing", AssetType::Sprite);
    ASSERT_TRUE(h.StepUntil([&] { return asset->isDone && missing->isDone; }));
    EXPECT_NE(asset->result, nullptr);
    EXPECT_EQ(missing->result, nullptr);
}

TEST_F(ContentBundleTest, UnloadWithOrWithoutLoadedObjects) {
    auto bundle = ContentBundle::LoadFromFile(path_);
    // The bundle keeps only weak pointers to its assets, so this pointer is what keeps the sprite
    // alive after the unload.
    auto kept = bundle->LoadAsset("card_1001", AssetType::Sprite);
    bundle->Unload(false);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(kept->bytes.size(), 3u);
    EXPECT_EQ(bundle->LoadAsset("card_1001", AssetType::Sprite), nullptr);

    auto again = ContentBundle::LoadFromFile(path_);
    auto gone = again->LoadAsset("card_1001", AssetType::Sprite);
    // The asset is emptied in place: the holder's pointer stays valid but leads to an object
    // without bytes.
    again->Unload(true);
    EXPECT_TRUE(gone->unloaded);
    EXPECT_TRUE(gone->bytes.empty());
}

TEST_F(ContentBundleTest, RefusesBrokenBundles) {
    EXPECT_EQ(ContentBundle::LoadFromFile(dir_ / "missing.bundle"), nullptr);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(dir_ / "junk.bundle") << "not a zip";
    EXPECT_EQ(ContentBundle::LoadFromFile(dir_ / "junk.bundle"), nullptr);
    // A manifest naming a file outside the archive's own names.
    EXPECT_FALSE(
        WriteContentBundle(dir_ / "bad.bundle", {{"x", AssetType::Data, "../x", {}, {}, 100}}, {{1}}));
    int error = 0;
    zip* archive = zip_open((dir_ / "evil.bundle").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const std::string manifest = R"({"assets":[{"name":"x","type":"data","file":"/etc/passwd"}]})";
    // With a last argument of 0 libzip neither copies nor frees the buffer, and reads it only when
    // zip_close writes the archive, so the manifest must live until then.
    zip_file_add(archive, "manifest.json", zip_source_buffer(archive, manifest.data(), manifest.size(), 0),
                 0);
    zip_close(archive);
    EXPECT_EQ(ContentBundle::LoadFromFile(dir_ / "evil.bundle"), nullptr);
}

// A bundle written file by file with libzip, so a test can choose the packing and then damage bytes.
class CraftedBundle {
public:
    CraftedBundle(const fs::path& path, const std::string& blob, zip_int32_t method) : path_(path) {
        const std::string manifest = R"({"assets":[{"name":"blob","type":"data","file":"blob.bin"}]})";
        int error = 0;
        zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_file_add(archive, "manifest.json",
                     zip_source_buffer(archive, manifest.data(), manifest.size(), 0), 0);
        const zip_int64_t index =
            zip_file_add(archive, "blob.bin", zip_source_buffer(archive, blob.data(), blob.size(), 0), 0);
        // ZIP_CM_STORE keeps the blob's bytes as they are, which FlipByteOf relies on to find
        // them; ZIP_CM_DEFLATE is for the ratio test.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0);
        zip_close(archive);
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sets the unpacked size of blob.bin in its local header and in the central directory.
    void SetSizeField(uint32_t size) {
        // In a local header the unpacked size is at byte 22 and the name at byte 30; in a central
        // directory record they are at 24 and 46. The packed size and the checksum stay as they
        // were.
        Patch("PK\x03\x04", 30, 22, size);
        Patch("PK\x01\x02", 46, 24, size);
    }
    // The text must occur in the archive's bytes as it stands. The stored checksum is not updated,
    // so it no longer matches.
    void FlipByteOf(const std::string& text) { bytes_[bytes_.find(text)] ^= 0x01; }
    void Save() const { std::ofstream(path_, std::ios::binary) << bytes_; }

private:
    // Every header of the given signature whose name (at nameAt) is blob.bin gets `value` at `at`.
    void Patch(const std::string& signature, size_t nameAt, size_t at, uint32_t value) {
        for (size_t pos = bytes_.find(signature); pos != std::string::npos;
             pos = bytes_.find(signature, pos + 1)) {
            // Leaves the headers of manifest.json alone, so the bundle's manifest stays readable.
            if (bytes_.compare(pos + nameAt, 8, "blob.bin") != 0) continue;
            // Zip fields are little-endian: 150 is written as 96 00 00 00 in hex.
            for (int i = 0; i < 4; ++i) bytes_[pos + at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    fs::path path_;
    std::string bytes_;
};

// Makes repeatable text of lower-case letters: steps of 7 visit all 26 letters before repeating,
// and i / 26 shifts each further row by one. Index 0 gives 'a', 1 gives 'h' and 26 gives 'b'.
std::string Pattern(size_t size) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

TEST_F(ContentBundleTest, AFileIsReadToItsEndAndMustMatchItsSizeAndChecksum) {
    const std::string blob = Pattern(100);
    {
        CraftedBundle sound(dir_ / "sound.bundle", blob, ZIP_CM_STORE);
        sound.Save();
        auto bundle = ContentBundle::LoadFromFile(dir_ / "sound.bundle");
        ASSERT_NE(bundle, nullptr);
        auto asset = bundle->LoadAsset("blob", AssetType::Data);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(std::string(asset->bytes.begin(), asset->bytes.end()), blob);
    }
    struct Case {
        const char* what;
        std::function<void(CraftedBundle&)> damage;
    };
    // The blob really has 100 bytes, so 10 and 150 miss on either side. 200u << 20 is below the
    // default total of 256 MiB, but far more than 100 times the packed bytes.
    const Case cases[] = {
        {"a byte changed", [&](CraftedBundle& b) { b.FlipByteOf(blob.substr(40, 20)); }},
        {"a size field that claims less", [](CraftedBundle& b) { b.SetSizeField(10); }},
        {"a size field that claims more", [](CraftedBundle& b) { b.SetSizeField(150); }},
        {"a size field that claims far more", [](CraftedBundle& b) { b.SetSizeField(200u << 20); }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that damage does not add up.
        CraftedBundle damaged(dir_ / "damaged.bundle", blob, ZIP_CM_STORE);
        c.damage(damaged);
        damaged.Save();
        auto bundle = ContentBundle::LoadFromFile(dir_ / "damaged.bundle");
        // Either stage may refuse: a null bundle on opening, or a null asset when the damage shows
        // only on unpacking.
        EXPECT_EQ(bundle ? bundle->LoadAsset("blob", AssetType::Data) : nullptr, nullptr) << c.what;
    }
}

TEST_F(ContentBundleTest, ABundleBeyondItsUnpackedSizeOrRatioIsRefused) {
    // Two MiB of one letter pack into a few KiB: far beyond any picture or sound.
    CraftedBundle bomb(dir_ / "bomb.bundle", std::string(2u << 20, 'z'), ZIP_CM_DEFLATE);
    EXPECT_EQ(ContentBundle::LoadFromFile(dir_ / "bomb.bundle"), nullptr);
    // Deflate cannot pack much tighter than 1000 to 1, so this limit lets the same file through
    // and shows that the ratio alone refused it above.
    EXPECT_NE(ContentBundle::LoadFromFile(dir_ / "bomb.bundle", {.maxRatio = 10000}), nullptr);

    const uint64_t total = fs::file_size(path_);  // packed size is a bound on the small test bundle's
    EXPECT_NE(ContentBundle::LoadFromFile(path_, {.maxTotalBytes = 4 * total}), nullptr);
    // The sound alone unpacks to 46 bytes, well over 8.
    EXPECT_EQ(ContentBundle::LoadFromFile(path_, {.maxTotalBytes = 8}), nullptr);
}

TEST(ContentName, OnlyPlainNamesPass) {
    for (const char* ok : {"card_1001.png", "AssetVersion.json", "a-b.c"})
        EXPECT_TRUE(IsSafeContentName(ok)) << ok;
    // Each byte of the UTF-8 name lies outside the ASCII ranges, so it is refused like a space.
    // "a/b" fails as a name, though it would pass as a path.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a b", "名前", "x\n"}) {
        EXPECT_FALSE(IsSafeContentName(bad)) << bad;
    }
    EXPECT_TRUE(IsSafeContentPath("defalut/tile_1.png"));
    for (const char* bad : {"/etc/passwd", "a/../b", "a//b", "a/", "../x"})
        EXPECT_FALSE(IsSafeContentPath(bad)) << bad;
}

TEST(PackagedResources, LoadsOnlyInsideItsFolder) {
    char tmpl[] = "/tmp/zep52-res-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::create_directories(root / "defalut");
    std::ofstream(root / "defalut" / "back.png") << "png";
    // This file really exists beside the root, so the refusal of the "../" path below cannot come
    // from a missing file.
    std::ofstream(root.parent_path() / (root.filename().string() + "-outside")) << "secret";
    PackagedResources res(root);
    EXPECT_EQ(res.Load("defalut/back.png"), (std::vector<uint8_t>{'p', 'n', 'g'}));
    EXPECT_FALSE(res.Load("defalut/missing.png"));
    EXPECT_FALSE(res.Load("../" + root.filename().string() + "-outside"));
    // Lies outside the root, so remove_all on the root would leave it behind.
    fs::remove(root.parent_path() / (root.filename().string() + "-outside"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform
