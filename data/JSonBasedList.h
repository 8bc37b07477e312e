#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/JSONObject.h"
#include "core/Utility.h"
#include "data/IJsonBasedObjectList.h"

namespace morvane {

// A named list of records of type T, in the order of the JSON array they came from. It keeps (a copy
// of) the JSON value it last took its records from, so that it is written back exactly as received.
// Lists and records belong to the main thread.
template <class T>
class JSonBasedList : public std::vector<T>, public IJsonBasedObjectList {
public:
    explicit JSonBasedList(std::string name) : _name(std::move(name)) {}
    JSonBasedList(const JSonBasedList& other)
        : std::vector<T>(other), _name(other._name), joList(other.joList ? other.joList->Clone() : nullptr) {}
    JSonBasedList& operator=(const JSonBasedList& other) {
        if (this != &other) {
            std::vector<T>::operator=(other);
            _name = other._name;
            joList = other.joList ? other.joList->Clone() : nullptr;
        }
        return *this;
    }
    JSonBasedList(JSonBasedList&&) noexcept = default;
    JSonBasedList& operator=(JSonBasedList&&) noexcept = default;

    const std::string& Name() const final { return _name; }

    // Takes either the list's own array or an enclosing object holding it under the list's name.
    // The value is kept even when it is refused (null or not an array), and the records then stay.
    bool ParseJSON(const JSONObject* json) override {
        if (!json) return false;
        const JSONObject* value = json->HasField(_name) ? json->GetField(_name) : json;
        joList = value ? value->Clone() : nullptr;
        return ParseRecords();
    }

    // False when the file is missing or unreadable, or holds JSON that is not an array.
    bool Load() final {
        const std::string path = Utility::LocalPath() + "/" + _name;
        if (!Utility::ExistsFile(path)) return false;
        auto text = Utility::LoadCFile(path, true);
        if (!text) return false;
        auto value = JSONObject::Create(*text);
        if (!value) return false;
        if (!value->IsArray()) {
            joList = std::move(value);
            return false;
        }
        ParseJSON(value.get());
        return true;
    }

    void Save(const std::string& path) final {
        if (!joList) return;
        Utility::SaveCFile(path + "/" + _name, joList->ToString(), true);
    }

    const JSONObject* JoList() const final { return joList.get(); }

protected:
    // Replaces the records from joList when it is an array.
    bool ParseRecords() {
        if (!joList || !joList->IsArray()) return false;
        this->clear();
        this->reserve(joList->list.size());
        for (const auto& element : joList->list) {
            T record;
            if (element) record.ParseJSON(*element);
            this->push_back(std::move(record));
        }
        return true;
    }

    // The first record whose field equals the key, or null.
    template <class Key>
    const T* FindFirst(Key T::*field, const Key& key) const {
        for (const T& record : *this) {
            if (record.*field == key) return &record;
        }
        return nullptr;
    }
    // Every record whose field equals the key, in list order.
    template <class Key>
    std::vector<const T*> FindAll(Key T::*field, const Key& key) const {
        std::vector<const T*> found;
        for (const T& record : *this) {
            if (record.*field == key) found.push_back(&record);
        }
        return found;
    }

    std::string _name;
    std::unique_ptr<JSONObject> joList;
};

}  // namespace morvane
