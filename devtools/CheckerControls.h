#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/IconManager.h"

namespace platform {
class Dropdown;
class Image;
class SceneObject;
}  // namespace platform

namespace morvane::checker {

// Records grouped by a key, each group under its key's decimal text, in the order the records first use
// the keys.
template <class T>
using Groups = std::vector<std::pair<std::string, std::vector<T>>>;

template <class T, class Key>
Groups<T> GroupBy(const std::vector<T>& records, Key key) {
    Groups<T> groups;
    for (const T& record : records) {
        const std::string name = std::to_string(key(record));
        auto it = groups.begin();
        while (it != groups.end() && it->first != name) ++it;
        if (it == groups.end()) it = groups.insert(groups.end(), {name, {}});
        it->second.push_back(record);
    }
    return groups;
}

// The records of a group dropdown's option: option 0 ("全て") every group in order, another its group.
template <class T>
std::vector<T> GroupPick(const Groups<T>& groups, int option) {
    std::vector<T> picked;
    if (option == 0) {
        for (const auto& [name, records] : groups)
            picked.insert(picked.end(), records.begin(), records.end());
    } else if (option > 0 && static_cast<size_t>(option) <= groups.size()) {
        picked = groups[static_cast<size_t>(option - 1)].second;
    }
    return picked;
}

// The group dropdown's options: "全て", then the group keys.
template <class T>
std::vector<std::string> GroupOptions(const Groups<T>& groups) {
    std::vector<std::string> options = {"全て"};
    for (const auto& group : groups) options.push_back(group.first);
    return options;
}

// Replaces the dropdown's options by the texts and refreshes the shown one.
void SetOptions(platform::Dropdown& dropdown, const std::vector<std::string>& texts);
// Moves the dropdown one option on or back (raising its change) when there is one; false otherwise.
bool MoveOption(platform::Dropdown& dropdown, bool isNext);
// Hides the picture until the loader delivers the sprite of the id; a null sprite leaves it hidden.
void LoadPicture(platform::Image* image, void (*load)(int id, IconManager::OnSprite), int id);
// Destroys every child of the node.
void DestroyChildren(platform::SceneObject& node);

}  // namespace morvane::checker
