/*
 * Supplies title badges with icons, star pictures and text colours. OnCreate draws the seven star
 * pictures once, and GetStars hands out shared pointers to them as StarIndex picks them for a
 * count. Icons are delivered through the caller's callback, while the colour table is requested
 * once, parsed and left in scriptable, where badges look for it.
 */
#include "ui/widgets/SyougouManager.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/JSONObject.h"
#include "platform/text/Format.h"
#include "ui/content/BundleManager.h"
#include "ui/content/ImageLoder.h"

namespace morvane {
namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower has undefined behaviour for negative
    // values other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ParseColor(const std::string& hex, platform::Color& out) {
    if (hex.size() != 8) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    // The number must use up the whole text, so a stray character at the end is refused; out is
    // written only on success.
    if (end != hex.c_str() + hex.size()) return false;
    out = platform::Color::FromRgba32(static_cast<uint32_t>(v));
    return true;
}

// A five-pointed star of 48 pixels with a darker rim: a pixel lies inside when its distance from the
// centre is within the star's outline at its angle.
std::shared_ptr<platform::Sprite> DrawStar(platform::Color face, const std::string& name) {
    constexpr int kSide = 48;
    constexpr float kPi = 3.14159265f, kOuter = 23, kInner = 9.5f;
    auto texture = std::make_shared<platform::Texture>(name, kSide, kSide);
    const platform::Color rim{face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixels are sampled at their centres, so x runs from -23.5 to 23.5 around the middle.
            // The vertical axis is flipped: row 0 gives dy = 23.5, which puts the upward point in
            // the first rows.
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.0f;
            const float dy = kSide / 2.0f - (static_cast<float>(y) + 0.5f);
            // The angle from the upward point, folded into one of the ten half arms.
            float a = std::atan2(dx, dy);
            if (a < 0) a += 2 * kPi;
            const float arm = 2 * kPi / 10;
            // A half arm spans 36 degrees. An angle of 60 degrees gives t = 1.67, which the next
            // line mirrors to 0.33, so neighbouring half arms meet without a break.
            float t = std::fmod(a, 2 * arm) / arm;
            if (t > 1) t = 2 - t;
            // Along a half arm the outline runs straight from the point (t = 0) to the notch (t = 1).
            const float p0x = 0, p0y = kOuter;
            const float p1x = kInner * std::sin(arm), p1y = kInner * std::cos(arm);
            const float r = std::sqrt(dx * dx + dy * dy);
            // The pixel keeps its radius but moves to the folded angle, so one straight edge
            // serves for all ten half arms.
            const float ux = r * std::sin(t * arm), uy = r * std::cos(t * arm);
            // Inside when on the centre's side of the line from p0 to p1.
            const float side = (p1x - p0x) * (uy - p0y) - (p1y - p0y) * (ux - p0x);
            // Dividing by the edge's length turns side into a distance in pixels, negative towards
            // the centre (at the centre itself side is p1x * -23). The rim below is therefore the
            // outermost 2.5 pixels of the star.
            const float edge = side / std::hypot(p1x - p0x, p1y - p0y);
            uint32_t pixel = 0;
            if (edge < 0) pixel = platform::Texture::Pack(edge > -2.5f ? rim : face);
            texture->Set(x, y, pixel);
        }
    }
    return platform::Sprite::Whole(std::move(texture), name);
}

}  // namespace

void SyougouManager::OnCreate() {
    MakePersistent();
    // Unlit, then bronze, silver, gold, rose, sky and white gold.
    const platform::Color faces[] = {{0.45f, 0.45f, 0.5f, 1}, {0.8f, 0.5f, 0.25f, 1}, {0.8f, 0.82f, 0.88f, 1},
                                     {1.0f, 0.8f, 0.2f, 1},   {1.0f, 0.5f, 0.7f, 1},  {0.45f, 0.75f, 1.0f, 1},
                                     {1.0f, 0.97f, 0.75f, 1}};
    // The place in faces is the index StarIndex returns, so the two must keep the same order and
    // spStars must not outgrow faces.
    for (size_t i = 0; i < spStars.size(); ++i)
        spStars[i] = DrawStar(faces[i], "syougou_star_" + std::to_string(i));
}

std::optional<ScriptableSyougou> ScriptableSyougou::Parse(const std::string& json) {
    const auto root = JSONObject::Create(json);
    const JSONObject* list = root ? root->GetField("lstInfo") : nullptr;
    if (!list || !list->IsArray()) return std::nullopt;
    ScriptableSyougou table;
    for (int i = 0; i < list->Count(); ++i) {
        const JSONObject* entry = (*list)[i];
        if (!entry) continue;
        Info info;
        info.id = entry->GetInt("id", 0);
        // One malformed colour rejects the whole table, so callers get either every non-null entry
        // or no table.
        if (!ParseColor(entry->GetString("colText", ""), info.colText) ||
            !ParseColor(entry->GetString("colShadow", ""), info.colShadow)) {
            return std::nullopt;
        }
        table.lstInfo.push_back(info);
    }
    return table;
}

void SyougouManager::GetSyougouIcon(int syougouId, OnSprite onSprite) {
    ImageLoder* loader = ImageLoder::Instance();
    // The callback still runs, at once and with null, so a caller waiting for an answer gets one.
    if (!loader) {
        if (onSprite) onSprite(nullptr);
        return;
    }
    loader->LoadSprite(folderSyougou, platform::Format("syougou_icon_{0}", syougouId), std::move(onSprite),
                       true);
}

int SyougouManager::StarIndex(int count, int star) {
    if (count < 30) return 0;
    if (count > 320) return 6;
    // For a count of 100, stars 0 to 4 have c = 70, 60, 50, 40 and 30 and so get pictures 2, 2, 2,
    // 1 and 1. At 320 the last star has c = 250 and already gets 6, which is why larger counts can
    // return early.
    const int c = count - 30 - 10 * star;
    // The negative test must come first: integer division rounds towards zero, so c = -10 would
    // otherwise give picture 1 and light the star.
    return c < 0 ? 0 : c < 300 ? c / 50 + 1 : 6;
}

void SyougouManager::GetStars(int count, std::array<std::shared_ptr<platform::Sprite>, 5>& stars) const {
    for (int i = 0; i < 5; ++i)
        stars[static_cast<size_t>(i)] = spStars[static_cast<size_t>(StarIndex(count, i))];
}

void SyougouManager::LoadScriptableSyougou() {
    if (loaded) return;
    // Set before the request goes out, so badges asking while the asset is under way start no
    // second load. It records the attempt, not its success; a usable table shows in scriptable.
    loaded = true;
    BundleManager* bundles = BundleManager::Instance();
    if (!bundles) return;
    bundles->LoadAsset<platform::ContentAsset>(
        Lower(folderSyougou), fileScriptableSyougou,
        platform::Guard(
            RefAs<SyougouManager>(), [](SyougouManager& self, std::shared_ptr<platform::ContentAsset> asset) {
                if (!asset) return;
                if (auto table =
                        ScriptableSyougou::Parse(std::string(asset->bytes.begin(), asset->bytes.end()))) {
                    self.scriptable = std::move(table);
                }
            }));
}

}  // namespace morvane
