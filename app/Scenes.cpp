#include "app/Scenes.h"

#include "platform/services/LaunchLink.h"

namespace zep52 {

void RegisterScenes(AppContext& context) {
    if (!context.launchLink.empty()) platform::LaunchLink::Record(context.launchLink);
}

std::string StartScene(platform::Runtime& runtime) { return runtime.HasScene("splash") ? "splash" : ""; }

}  // namespace zep52
