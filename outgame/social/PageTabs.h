#pragma once

#include <functional>
#include <vector>

namespace platform {
class Toggle;
}

namespace morvane {

// Tabs that choose one page of a view: turning a tab on calls onPage with its index and turns the
// others off; a tap on the tab already on leaves it on. Set them silently (SetIsOnWithoutNotify) to
// show a page without the call.
class PageTabs {
public:
    static void Wire(const std::vector<platform::Toggle*>& tabs, std::function<void(int page)> onPage);
};

}  // namespace morvane
