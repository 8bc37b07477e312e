#include "platform/ui/NodeTraits.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask.h"

namespace platform {

NodeTraits TraitsOf(const SceneObject& node) {
    // Interface nodes live on the main thread only. A program has a few dozen node classes, so a
    // short list searched from its most recent entries is the fastest lookup.
    static std::vector<std::pair<const std::type_info*, NodeTraits>> cache;
    const std::type_info* type = &typeid(node);
    for (auto it = cache.rbegin(); it != cache.rend(); ++it) {
        if (it->first == type) return it->second;
    }
    NodeTraits t;
    t.canvas = dynamic_cast<const Canvas*>(&node) != nullptr;
    t.graphic = dynamic_cast<const Graphic*>(&node) != nullptr;
    t.layoutGroup = dynamic_cast<const LayoutGroup*>(&node) != nullptr;
    t.canvasGroup = dynamic_cast<const CanvasGroup*>(&node) != nullptr;
    t.clips = dynamic_cast<const Mask*>(&node) != nullptr || dynamic_cast<const RectMask*>(&node) != nullptr;
    t.ignoredByLayout = dynamic_cast<const LayoutIgnored*>(&node) != nullptr;
    if (const auto* source = dynamic_cast<const LayoutSource*>(&node)) {
        // The bases are not virtual, so the part's place is the same in every object of the class.
        t.layoutSourceOffset = reinterpret_cast<const char*>(source) - reinterpret_cast<const char*>(&node);
    }
    cache.emplace_back(type, t);
    return t;
}

LayoutSource* AsLayoutSource(SceneObject& node) {
    const std::ptrdiff_t offset = TraitsOf(node).layoutSourceOffset;
    return offset < 0 ? nullptr : reinterpret_cast<LayoutSource*>(reinterpret_cast<char*>(&node) + offset);
}

const LayoutSource* AsLayoutSource(const SceneObject& node) {
    return AsLayoutSource(const_cast<SceneObject&>(node));
}

}  // namespace platform
