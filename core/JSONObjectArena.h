#pragma once

#include <cstring>
#include <memory_resource>
#include <new>
#include <string_view>

#include "core/JSONObject.h"

namespace morvane {

// Inline, so that filling an arena does not pay a call per value.
inline JSONObject::JSONObject(std::pmr::memory_resource* arena) : list(arena), keys(arena), str(arena) {}

// The memory of one parsed or cloned document, owned by its root; or the name store of a built value.
struct JSONObject::Arena final : std::pmr::monotonic_buffer_resource {
    explicit Arena(size_t firstChunk) : monotonic_buffer_resource(firstChunk) {}

    // Every value below the owning root lives here, so the root's end releases the tree at once
    // without visiting it. False for a name store, and from the moment a value from elsewhere is
    // added below the root.
    bool wholeTree = true;

    JSONObject* NewValue() {
        auto* value = new (allocate(sizeof(JSONObject), alignof(JSONObject))) JSONObject(this);
        value->inArena_ = true;
        return value;
    }

    std::string_view Store(std::string_view text) {
        if (text.empty()) return {};
        char* copy = static_cast<char*>(allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        return {copy, text.size()};
    }
};

}  // namespace morvane
