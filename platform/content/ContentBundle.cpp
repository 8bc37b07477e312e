/*
 * Reads and writes bundles: zip archives with a JSON manifest that lists the assets and the file
 * that holds each one. LoadFromFile opens the archive, checks its sizes, then parses the manifest;
 * LoadAsset later unpacks a single file on demand from the archive, which stays open until Unload
 * or destruction. The async forms do the same work through RunOnWorker and hand over the result
 * through PostToMain. Because of that, mutex_ guards the archive handle and the list of loaded
 * assets. WriteContentBundle produces the same layout that LoadFromFile reads.
 */
#include "platform/content/ContentBundle.h"

#include <zip.h>

#include <algorithm>

#include "platform/content/ContentName.h"
#include "platform/runtime/MainThread.h"
#include "platform/storage/JsonValue.h"

namespace platform {
namespace {

constexpr const char* kManifest = "manifest.json";
// Unpacked bytes are read this much at a time, so memory follows the bytes that really arrive rather
// than the size a header claims.
constexpr size_t kReadChunk = 64 * 1024;

const char* TypeName(AssetType type) {
    switch (type) {
        case AssetType::Sprite:
            return "sprite";
        case AssetType::AudioClip:
            return "audio";
        case AssetType::Data:
            return "data";
    }
    return "data";
}

// Searches through TypeName, so reading and writing share one set of names. A new asset type must
// be added to this list as well as to the switch.
std::optional<AssetType> TypeFromName(const std::string& name) {
    for (AssetType t : {AssetType::Sprite, AssetType::AudioClip, AssetType::Data}) {
        if (name == TypeName(t)) return t;
    }
    return std::nullopt;
}

// The whole bundle within the limits: sizes summed over every file of the archive, the packed sizes
// no larger than the archive itself.
bool WithinLimits(zip* archive, const std::filesystem::path& path, const ContentBundle::Limits& limits) {
    std::error_code ec;
    const uint64_t archiveBytes = std::filesystem::file_size(path, ec);
    if (ec) return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    uint64_t total = 0;
    uint64_t packed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that does not state both sizes cannot be counted, so it fails the whole bundle.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return false;
        // Compares with what is left instead of adding first, so a huge size cannot overflow the
        // sum. With a limit of 100 and a total of 70, a size of 31 is refused. The subtractions
        // cannot wrap, as both sums stay within their bounds from one pass to the next.
        if (st.size > limits.maxTotalBytes - total || st.comp_size > archiveBytes - packed) return false;
        total += st.size;
        packed += st.comp_size;
    }
    // Small bundles skip the ratio test, since a short repetitive file can pack very tightly. The
    // division drops the remainder, so 1050 bytes from 10 packed count as 105, and the max keeps
    // an archive with nothing packed from dividing by zero.
    return total <= limits.ratioFloorBytes || total / std::max<uint64_t>(packed, 1) <= limits.maxRatio;
}

// The file's bytes, read to the end of its stream so that the checksum is checked; none when it
// unpacks to more or fewer bytes than its size field gives, or fails its checksum.
std::optional<std::vector<uint8_t>> ReadZipFile(zip* archive, const std::string& file) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive, file.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* f = zip_fopen(archive, file.c_str(), 0);
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    bool ok = true;
    while (ok && bytes.size() < st.size) {
        // A file of 150000 bytes is read as 65536, 65536 and 18928.
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kReadChunk, st.size - bytes.size()));
        const size_t at = bytes.size();
        bytes.resize(at + want);
        const zip_int64_t n = zip_fread(f, bytes.data() + at, want);
        ok = n > 0;
        // Cuts the buffer back to what arrived. zip_fread gives -1 on an error, hence the max; a
        // short read is no error, and the loop asks for the rest.
        bytes.resize(at + static_cast<size_t>(std::max<zip_int64_t>(n, 0)));
    }
    // One more read must find the end: more bytes mean the size field lied, an error a bad checksum.
    uint8_t extra = 0;
    // For an empty file the loop above never runs, and this read alone checks the end of the
    // stream.
    ok = ok && bytes.size() == st.size && zip_fread(f, &extra, 1) == 0;
    zip_fclose(f);
    if (!ok) return std::nullopt;
    return bytes;
}

// Call only after IsNumber: whatever is not an Int is read as a float.
float Number(const JsonValue& v) {
    return v.GetType() == JsonValue::Type::Int ? static_cast<float>(v.AsInt())
                                               : static_cast<float>(v.AsFloat());
}

bool IsNumber(const JsonValue& v) {
    return v.GetType() == JsonValue::Type::Int || v.GetType() == JsonValue::Type::Float;
}

// Reads a list of numbers of exactly `count` items into out; absent keeps the defaults.
bool ReadNumbers(const JsonValue& item, const char* key, float* out, size_t count) {
    const JsonValue* v = item.Find(key);
    if (!v) return true;
    // A wrong count or item type is an error, unlike an absent key. out may be partly filled by
    // then, so the caller has to drop the entry.
    if (v->GetType() != JsonValue::Type::Array || v->Items().size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!IsNumber(v->Items()[i])) return false;
        out[i] = Number(v->Items()[i]);
    }
    return true;
}

// One bad entry refuses the whole manifest, so a bundle never loads with part of its assets. An
// empty assets list is valid, and repeated names are accepted.
std::optional<std::vector<ContentBundle::Entry>> ParseManifest(const std::vector<uint8_t>& bytes) {
    auto json = JsonValue::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const JsonValue* assets = json ? json->Find("assets") : nullptr;
    if (!assets || assets->GetType() != JsonValue::Type::Array) return std::nullopt;
    std::vector<ContentBundle::Entry> entries;
    for (const JsonValue& item : assets->Items()) {
        const JsonValue* name = item.Find("name");
        const JsonValue* type = item.Find("type");
        const JsonValue* file = item.Find("file");
        if (!name || !type || !file || name->GetType() != JsonValue::Type::String ||
            type->GetType() != JsonValue::Type::String || file->GetType() != JsonValue::Type::String) {
            return std::nullopt;
        }
        auto kind = TypeFromName(type->AsString());
        if (!kind || name->AsString().empty() || !IsSafeContentPath(file->AsString())) return std::nullopt;
        ContentBundle::Entry e{name->AsString(), *kind, file->AsString(), {0, 0, 0, 0}, {0.5f, 0.5f}, 100};
        // Read into a plain array because ReadNumbers fills floats; the defaults put the pivot at
        // the centre when the key is absent.
        float pivot[2] = {0.5f, 0.5f};
        if (!ReadNumbers(item, "rect", e.rect, 4) || !ReadNumbers(item, "pivot", pivot, 2))
            return std::nullopt;
        e.pivot = {pivot[0], pivot[1]};
        if (const JsonValue* ppu = item.Find("pixelsPerUnit")) {
            // Zero and negative values are refused; an absent key keeps the 100 set above.
            if (!IsNumber(*ppu) || Number(*ppu) <= 0) return std::nullopt;
            e.pixelsPerUnit = Number(*ppu);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace

ContentBundle::~ContentBundle() {
    // Closes the archive without writing anything. Unload sets the pointer to null, so it is not
    // closed twice.
    if (archive_) zip_discard(archive_);
}

// Gives null if the file does not open as a zip, exceeds the limits, or has no readable and valid
// manifest.
std::shared_ptr<ContentBundle> ContentBundle::LoadFromFile(const std::filesystem::path& path, Limits limits) {
    int error = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) return nullptr;
    std::shared_ptr<ContentBundle> bundle(new ContentBundle());
    // Handed over before the checks, so each early return below closes the archive through the
    // destructor.
    bundle->archive_ = archive;
    if (!WithinLimits(archive, path, limits)) return nullptr;
    auto manifest = ReadZipFile(archive, kManifest);
    auto entries = manifest ? ParseManifest(*manifest) : std::nullopt;
    if (!entries) return nullptr;
    bundle->entries_ = std::move(*entries);
    bundle->name_ = path.filename().string();
    return bundle;
}

// The request comes back at once with isDone false. A caller must test isDone before it takes a
// null result for a failure.
std::shared_ptr<LoadRequest<ContentBundle>> ContentBundle::LoadFromFileAsync(
    const std::filesystem::path& path) {
    auto request = std::make_shared<LoadRequest<ContentBundle>>();
    RunOnWorker([request, path] {
        auto bundle = LoadFromFile(path);
        // Both fields are set in the posted call, not in the worker, so code on the main thread
        // can poll the request without a lock. The captured pointers keep request and bundle alive
        // until then.
        PostToMain([request, bundle] {
            request->result = bundle;
            request->isDone = true;
        });
    });
    return request;
}

// Looks at the name alone, so it can be true while LoadAsset gives null for a type the bundle
// lacks under that name.
bool ContentBundle::Contains(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

// The first match wins when a name and type are listed twice.
const ContentBundle::Entry* ContentBundle::FindEntry(const std::string& name, AssetType type) const {
    for (const auto& e : entries_) {
        if (e.name == name && e.type == type) return &e;
    }
    return nullptr;
}

// Each call unpacks the file again and makes a new asset; nothing is cached. Null means an unknown
// name and type, an unloaded bundle, a damaged file, or audio that does not decode.
std::shared_ptr<ContentAsset> ContentBundle::LoadAsset(const std::string& name, AssetType type) {
    const Entry* entry = FindEntry(name, type);
    if (!entry) return nullptr;
    std::optional<std::vector<uint8_t>> bytes;
    {
        // Held for the read, so Unload cannot close the archive in the middle of it, and two loads
        // do not use the handle at once. It is released before decoding, which can take long and
        // does not need the archive.
        std::lock_guard lock(mutex_);
        if (!archive_) return nullptr;
        bytes = ReadZipFile(archive_, entry->file);
    }
    if (!bytes) return nullptr;
    auto asset = std::make_shared<ContentAsset>();
    asset->name = entry->name;
    asset->type = entry->type;
    std::copy(entry->rect, entry->rect + 4, asset->rect);
    asset->pivot = entry->pivot;
    asset->pixelsPerUnit = entry->pixelsPerUnit;
    if (type == AssetType::AudioClip) {
        asset->clip = AudioClip::FromBytes(entry->name, *bytes);
        if (!asset->clip) return nullptr;
    } else {
        asset->bytes = std::move(*bytes);
    }
    std::lock_guard lock(mutex_);
    // The list holds weak references: it lets Unload reach assets still in use without keeping
    // them alive.
    loaded_.push_back(asset);
    return asset;
}

std::shared_ptr<LoadRequest<ContentAsset>> ContentBundle::LoadAssetAsync(const std::string& name,
                                                                         AssetType type) {
    auto request = std::make_shared<LoadRequest<ContentAsset>>();
    // Keeps the bundle alive until the worker is done, even if the caller drops it. The bundle
    // must already be owned by a shared_ptr.
    auto self = shared_from_this();
    RunOnWorker([request, self, name, type] {
        auto asset = self->LoadAsset(name, type);
        PostToMain([request, asset] {
            request->result = asset;
            request->isDone = true;
        });
    });
    return request;
}

void ContentBundle::Unload(bool unloadAllLoadedObjects) {
    std::lock_guard lock(mutex_);
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    // The list is kept here, so a later call with true can still empty the assets loaded before.
    if (!unloadAllLoadedObjects) return;
    for (auto& weak : loaded_) {
        // Assets that nobody holds any more give null and are skipped. For the others the object
        // stays valid for its holders and only its content goes.
        if (auto asset = weak.lock()) {
            asset->bytes.clear();
            if (asset->clip) asset->clip->Unload();
            asset->unloaded = true;
        }
    }
    loaded_.clear();
}

bool ContentBundle::IsUnloaded() const {
    std::lock_guard lock(mutex_);
    return archive_ == nullptr;
}

// files[i] holds the bytes for entries[i], so the two lists must have the same length. Returns
// false on a mismatch, a refused path or any zip error.
bool WriteContentBundle(const std::filesystem::path& path, const std::vector<ContentBundle::Entry>& entries,
                        const std::vector<std::vector<uint8_t>>& files) {
    if (entries.size() != files.size()) return false;
    JsonValue assets = JsonValue::MakeArray();
    for (const auto& e : entries) {
        if (!IsSafeContentPath(e.file)) return false;
        JsonValue item = JsonValue::MakeObject();
        item.Set("name", JsonValue::MakeString(e.name));
        item.Set("type", JsonValue::MakeString(TypeName(e.type)));
        item.Set("file", JsonValue::MakeString(e.file));
        JsonValue rect = JsonValue::MakeArray();
        for (float v : e.rect) rect.Push(JsonValue::MakeFloat(v));
        item.Set("rect", rect);
        JsonValue pivot = JsonValue::MakeArray();
        pivot.Push(JsonValue::MakeFloat(e.pivot.x));
        pivot.Push(JsonValue::MakeFloat(e.pivot.y));
        item.Set("pivot", pivot);
        item.Set("pixelsPerUnit", JsonValue::MakeFloat(e.pixelsPerUnit));
        assets.Push(item);
    }
    JsonValue manifest = JsonValue::MakeObject();
    manifest.Set("assets", assets);
    const std::string manifestText = manifest.Print();

    int error = 0;
    // ZIP_TRUNCATE ignores the content of an existing file, so no old entries are carried over.
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    auto add = [&](const std::string& name, const void* data, size_t size) {
        // The archive copies the bytes when it is closed; keep them alive until then by passing 0 (no free).
        zip_source_t* source = zip_source_buffer(archive, data, size, 0);
        // With the overwrite flag, a later entry that names the same file replaces the earlier
        // bytes, and both manifest items then lead to the last ones.
        return source && zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) >= 0;
    };
    bool ok = add(kManifest, manifestText.data(), manifestText.size());
    for (size_t i = 0; ok && i < entries.size(); ++i)
        ok = add(entries[i].file, files[i].data(), files[i].size());
    if (!ok) {
        // Drops the pending entries without writing them out.
        zip_discard(archive);
        return false;
    }
    // The archive is written only now, so errors such as a full disk show up here. files and
    // manifestText are still in scope, as the buffers need.
    return zip_close(archive) == 0;
}

}  // namespace platform
