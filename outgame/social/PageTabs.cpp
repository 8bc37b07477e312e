/*
 * Makes a row of toggles act as one page selector. Each toggle's listener knows its own index and
 * the whole row, and corrects states silently so that no listener sets off another.
 */
#include "outgame/social/PageTabs.h"

#include "platform/ui/Toggle.h"

namespace morvane {

void PageTabs::Wire(const std::vector<platform::Toggle*>& tabs, std::function<void(int page)> onPage) {
    std::vector<platform::Ref<platform::Toggle>> refs;
    // Null tabs keep their slot, so with a gap at index 1 the third tab still reports page 2.
    for (platform::Toggle* tab : tabs)
        refs.push_back(tab ? tab->RefAs<platform::Toggle>() : platform::Ref<platform::Toggle>());
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        tabs[i]->onValueChanged.AddListener(
            platform::Guard(refs[i], [i, refs, onPage](platform::Toggle& tab, bool on) {
                if (!on) {
                    // Only another tab turns this one off.
                    bool other = false;
                    for (size_t j = 0; j < refs.size(); ++j)
                        other = other || (j != i && refs[j] && refs[j]->IsOn());
                    // Tapping the lit tab turns it off with no other on, so it is relit without
                    // calling onPage again.
                    if (!other) tab.SetIsOnWithoutNotify(true);
                    return;
                }
                for (size_t j = 0; j < refs.size(); ++j) {
                    if (j != i && refs[j]) refs[j]->SetIsOnWithoutNotify(false);
                }
                if (onPage) onPage(static_cast<int>(i));
            }));
    }
}

}  // namespace morvane
