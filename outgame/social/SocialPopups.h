#pragma once

namespace platform {
class TemplateRegistry;
}

namespace morvane {

// The templates of the friends, message board, rankings, profile and play records popups, which the
// popup manager finds by kind name.
class SocialPopups {
public:
    static void RegisterTemplates(platform::TemplateRegistry& registry);
};

}  // namespace morvane
