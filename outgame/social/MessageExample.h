#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The example messages of the composer, from the content asset "ScriptableExampleMessage": entries
// with a sort number, the text and whether it is in use.
class ScriptableExampleMessage {
public:
    struct ScriptableExampleMessageInfo {
        int no = 0;
        std::string exampleMessage;
        bool isUse = false;
    };
    std::vector<ScriptableExampleMessageInfo> lstInfo;

    // The asset's JSON text ({"lstInfo": [...]}); none when it is not such a text.
    static std::optional<ScriptableExampleMessage> Parse(const std::string& json);
};

// A row of the example list, for reading only.
class MessageExampleItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    platform::Text* txtMsg = nullptr;
};

// The examples of messages a member may post; empty when the content is not there.
class MessageExample : public AbstractPopup {
public:
    static constexpr const char* kFolder = "MessageExample";
    static constexpr const char* kAsset = "ScriptableExampleMessage";

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* goParent = nullptr;
    platform::Template itemTemplate;
    std::optional<ScriptableExampleMessage> scriptable;

    void LoadScriptable();
    // Shows the entries in use, by their sort number.
    void SetExamples(ScriptableExampleMessage examples);
    void OnCloce();
};

}  // namespace morvane
