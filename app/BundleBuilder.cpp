/*
 * Turns the top level of a folder into one bundle file. The entries are listed and sorted, then
 * each goes through a file-kind test, a name test, a duplicate test, a read and a trial decode.
 * Accepted files are collected in memory and written by a single call at the end, so a refusal on
 * the way returns before the output path is touched. Entries that are not assets are noted and
 * passed over; the other failures end the build, and the result then carries the error with an
 * empty skipped list.
 */
#include "app/BundleBuilder.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentBundle.h"
#include "platform/content/ContentName.h"
#include "platform/sdl/SdlPictures.h"

namespace zep52 {
namespace {

namespace fs = std::filesystem;

// The extension arrives as a copy, so lowering its case leaves the caller's string alone: ".PNG"
// is a sprite like ".png". A file with no extension is data.
platform::AssetType TypeOf(std::string extension) {
    // The unsigned char parameter matters because std::tolower is undefined for negative char
    // values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".png") return platform::AssetType::Sprite;
    if (extension == ".ogg" || extension == ".wav") return platform::AssetType::AudioClip;
    return platform::AssetType::Data;
}

// Whether `path` lies inside `root`; both are canonical.
bool IsInside(const fs::path& path, const fs::path& root) {
    // Whole path components are compared, so /a/bc is not inside /a/b although the text begins the
    // same way.
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) return false;
    }
    // With no component left over the path is the root itself, which does not count as inside.
    return p != path.end();
}

// The reason an entry of the folder is not an asset, empty when it is one: a sub-folder, a link out of
// the folder or to something that is not a file, or anything else that is not a plain file.
std::string SkipReason(const fs::directory_entry& item, const fs::path& root) {
    std::error_code ec;
    // Examines the entry itself and not what a link leads to, so a link to a folder gets past the
    // directory test and is judged by its target below.
    const fs::file_status own = item.symlink_status(ec);
    if (ec) return "cannot be examined";
    if (fs::is_directory(own)) return "a sub-folder (not entered)";
    if (fs::is_symlink(own)) {
        // Resolves a whole chain of links, so the final target is what must lie inside the root. A
        // target in a sub-folder still counts as inside.
        const fs::path target = fs::canonical(item.path(), ec);
        if (ec) return "a link to nothing";
        if (!IsInside(target, root)) return "a link out of the folder (not followed)";
        if (!fs::is_regular_file(target, ec)) return "a link to something that is not a file";
        return {};
    }
    if (!fs::is_regular_file(own)) return "not a plain file";
    return {};
}

// The client decodes pictures and sounds when it loads them; a file it would refuse is refused here.
bool Decodes(platform::AssetType type, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (type == platform::AssetType::Sprite) return platform::DecodePicture(bytes, name) != nullptr;
    if (type == platform::AssetType::AudioClip) return platform::AudioClip::FromBytes(name, bytes) != nullptr;
    return true;
}

}  // namespace

BundleBuildResult BuildBundleFromFolder(const fs::path& folder, const fs::path& bundle) {
    BundleBuildResult result;
    std::error_code ec;
    // IsInside compares component by component, so the root must be canonical before links are
    // tested against it.
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return {"cannot read the folder " + folder.string(), {}};
    std::vector<fs::directory_entry> items;
    for (const auto& item : fs::directory_iterator(root, ec)) items.push_back(item);
    if (ec) return {"cannot read the folder " + folder.string(), {}};
    // Sorted, so the same folder always makes the same manifest.
    std::sort(items.begin(), items.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });

    std::vector<platform::ContentBundle::Entry> entries;
    std::vector<std::vector<uint8_t>> files;
    // Keyed by name and type together: a.png and a.json can share a bundle, while a.ogg and a.wav
    // clash as two audio clips named a.
    std::set<std::pair<std::string, platform::AssetType>> seen;
    for (const auto& item : items) {
        const fs::path& path = item.path();
        const std::string file = path.filename().string();
        // Comes before the name test, so a sub-folder with a space in its name is reported as
        // skipped and does not refuse the bundle.
        if (const std::string why = SkipReason(item, root); !why.empty()) {
            result.skipped.push_back(file + ": " + why);
            continue;
        }
        const std::string name = path.stem().string();
        if (!platform::IsSafeContentName(file) || !platform::IsSafeContentName(name)) {
            return {"the file name " + file + " is not a plain name of letters, digits, '.', '_' and '-'",
                    {}};
        }
        const platform::AssetType type = TypeOf(path.extension().string());
        if (!seen.emplace(name, type).second) return {"two assets of one type are named " + name, {}};
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without end-of-file and is refused
        // here; an empty file passes with no bytes.
        if (!in.good() && !in.eof()) return {"cannot read " + path.string(), {}};
        if (!Decodes(type, name, bytes)) return {file + " does not decode as its kind of asset", {}};
        // Both lists grow by one for each accepted file, so entries[i] and files[i] describe the
        // same asset.
        entries.push_back({name, type, file, {0, 0, 0, 0}, {0.5f, 0.5f}, 100});
        files.push_back(std::move(bytes));
    }
    if (!platform::WriteContentBundle(bundle, entries, files)) return {"cannot write " + bundle.string(), {}};
    return result;
}

}  // namespace zep52
