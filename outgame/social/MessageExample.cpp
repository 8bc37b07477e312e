/*
 * Loads example messages from a content asset and lists those in use. LoadScriptable requests the
 * asset, its callback parses the bytes, and SetExamples sorts the entries and rebuilds the rows.
 * If the asset is missing or does not parse, the list stays as it was.
 */
#include "outgame/social/MessageExample.h"

#include <algorithm>

#include "core/JSONObject.h"
#include "outgame/social/ListRows.h"
#include "outgame/social/Message.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/BundleManager.h"
#include "ui/kit/Theme.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 110;

// Changes only ASCII capitals, so the bytes of multi-byte characters stay intact.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

std::optional<ScriptableExampleMessage> ScriptableExampleMessage::Parse(const std::string& json) {
    const auto root = JSONObject::Create(json);
    const JSONObject* list = root ? root->GetField("lstInfo") : nullptr;
    // An empty array still counts as a valid list and yields no entries.
    if (!list || !list->IsArray()) return std::nullopt;
    ScriptableExampleMessage examples;
    for (int i = 0; i < list->Count(); ++i) {
        const JSONObject* entry = (*list)[i];
        if (!entry) continue;
        // Missing fields take defaults; an entry without isUse is therefore not shown.
        examples.lstInfo.push_back(
            {entry->GetInt("no", 0), entry->GetString("exampleMessage", ""), entry->GetBool("isUse", false)});
    }
    return examples;
}

void MessageExample::LoadScriptable() {
    BundleManager* bundles = BundleManager::Instance();
    if (!bundles) return;
    bundles->LoadAsset<platform::ContentAsset>(
        Lower(kFolder), kAsset,
        platform::Guard(RefAs<MessageExample>(), [](MessageExample& self,
                                                    std::shared_ptr<platform::ContentAsset> asset) {
            if (!asset) return;
            if (auto examples =
                    ScriptableExampleMessage::Parse(std::string(asset->bytes.begin(), asset->bytes.end())))
                self.SetExamples(std::move(*examples));
        }));
}

void MessageExample::SetExamples(ScriptableExampleMessage examples) {
    // A stable sort keeps entries with equal numbers in the asset's order.
    std::stable_sort(examples.lstInfo.begin(), examples.lstInfo.end(),
                     [](const auto& a, const auto& b) { return a.no < b.no; });
    scriptable = std::move(examples);
    ListRows::Clear(goParent);
    if (!goParent) return;
    int index = 0;
    for (const auto& entry : scriptable->lstInfo) {
        if (!entry.isUse) continue;
        auto* row = platform::Instantiate<MessageExampleItem>(itemTemplate, goParent);
        if (!row) continue;
        // The index advances only for rows really made, so unused entries leave no gap. With
        // numbers 3, 1 and 2, where 2 is unused, 1 lands at index 0 and 3 at index 1.
        ListRows::Place(*row, *goParent, index++, kRowHeight, Theme::kGap / 2);
        if (row->txtMsg) {
            row->txtMsg->richText = false;
            row->txtMsg->SetText(Message::NoBreak(entry.exampleMessage));
        }
    }
}

void MessageExample::OnCloce() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
