#include "ui/widgets/SyougouManager.h"

#include <cctype>
#include <cstdlib>

#include "core/JSONObject.h"
#include "platform/text/Format.h"
#include "ui/content/BundleManager.h"
#include "ui/content/ImageLoder.h"

namespace morvane {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ParseColor(const std::string& hex, platform::Color& out) {
    if (hex.size() != 8) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + hex.size()) return false;
    out = platform::Color::FromRgba32(static_cast<uint32_t>(v));
    return true;
}

}  // namespace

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
    const int c = count - 30 - 10 * star;
    return c < 0 ? 0 : c < 300 ? c / 50 + 1 : 6;
}

void SyougouManager::GetStars(int count, std::array<std::shared_ptr<platform::Sprite>, 5>& stars) const {
    for (int i = 0; i < 5; ++i)
        stars[static_cast<size_t>(i)] = spStars[static_cast<size_t>(StarIndex(count, i))];
}

void SyougouManager::LoadScriptableSyougou() {
    if (loaded) return;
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
