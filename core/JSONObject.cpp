/*
 * Holds a JSON value as a typed node whose children sit in one list, with member names in a second
 * list at matching positions. A node's memory comes either from a document's arena or from its own
 * allocation, and the destructor, operator delete and Adopt together settle who frees what. Add
 * and AddField turn a node of another kind into a container before they append. The typed getters
 * find a name through FindKey and convert between the integer and float fields when they read.
 */
#include "core/JSONObject.h"

#include <cmath>
#include <limits>

#include "core/JSONObjectArena.h"

// The value itself: construction, children, fields and the typed getters. Parsing and printing live
// in JSONObjectParse.cpp and JSONObjectPrint.cpp.
namespace morvane {

JSONObject::JSONObject() = default;

JSONObject::~JSONObject() {
    // A whole document in its arena: the children's memory goes with the arena, and nothing below
    // them owns anything else.
    if (arena_ && arena_->wholeTree) {
        // Releasing drops the pointers without running a destructor, so ending a document costs
        // one step per child of the root, however deep the tree is.
        for (auto& child : list) static_cast<void>(child.release());
    }
}

void JSONObject::operator delete(JSONObject* value, std::destroying_delete_t) {
    // Read first, since the flag is gone once the destructor has run; a destroying delete has to
    // call that destructor itself.
    const bool inArena = value->inArena_;
    value->~JSONObject();
    if (!inArena) ::operator delete(value);
}

JSONObject::Arena* JSONObject::HomeArena() const {
    // A built value's lists use the default resource, so the cast gives null. The root of a Clone
    // has a home although it came from new itself: its lists use the arena while inArena_ stays
    // false.
    return dynamic_cast<Arena*>(list.get_allocator().resource());
}

std::string_view JSONObject::StoreName(std::string_view name) {
    if (Arena* home = HomeArena()) return home->Store(name);
    if (!arena_) {
        arena_ = std::make_unique<Arena>(256);
        // The children of a built value are separate allocations, so this arena must not make the
        // destructor release them unvisited.
        arena_->wholeTree = false;
    }
    return arena_->Store(name);
}

void JSONObject::Adopt(const JSONObject& child) {
    Arena* home = HomeArena();
    // With the mark cleared, the root deletes its children one by one. A built parent has no home
    // and needs no mark, because its destructor deletes them anyway.
    if (home && (child.HomeArena() != home || child.arena_)) home->wholeTree = false;
}

JSONObject::JSONObject(Type t) : type(t) {
    hasList_ = t == Type::OBJECT || t == Type::ARRAY;
}

JSONObject::JSONObject(bool value) : type(Type::BOOL), b(value) {}
// An integer leaves f at 0 and a float leaves n at 0, so a reader must pick the field by type, as
// the getters do.
JSONObject::JSONObject(int32_t value) : type(Type::NUMBER), n(value) {}
JSONObject::JSONObject(int64_t value) : type(Type::NUMBER), n(value) {}
JSONObject::JSONObject(float value) : type(Type::FLOAT_NUMBER), f(value) {}

std::unique_ptr<JSONObject> JSONObject::CreateStringObject(std::string_view text) {
    auto value = std::make_unique<JSONObject>(Type::STRING);
    value->str.assign(text);
    return value;
}

std::unique_ptr<JSONObject> JSONObject::Clone() const {
    auto arena = std::make_unique<Arena>(1024);
    // Declared after the arena, so if copying throws, the copy is destroyed while its memory still
    // exists.
    std::unique_ptr<JSONObject> copy(new JSONObject(arena.get()));
    CloneInto(*copy, *arena);
    copy->arena_ = std::move(arena);
    return copy;
}

void JSONObject::CloneInto(JSONObject& copy, Arena& arena) const {
    copy.type = type;
    copy.list.reserve(list.size());
    for (const auto& child : list) {
        JSONObject* childCopy = nullptr;
        if (child) {
            childCopy = arena.NewValue();
            child->CloneInto(*childCopy, arena);
        }
        copy.list.emplace_back(childCopy);
    }
    copy.keys.reserve(keys.size());
    for (std::string_view key : keys) copy.keys.push_back(arena.Store(key));
    copy.str = str;
    copy.n = n;
    copy.f = f;
    copy.b = b;
    copy.hasList_ = hasList_;
}

int64_t JSONObject::FloatToLong(float value) {
    if (std::isnan(value)) return 0;
    // The constant is 2^63 as a float. The cast below is undefined outside the range, and the
    // largest float under the limit, 2^63 - 2^39, still fits.
    if (value >= 9.2233720368547758e18f) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t JSONObject::FloatToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

JSONObject* JSONObject::Add(std::unique_ptr<JSONObject> child) {
    if (!child) return nullptr;
    if (type != Type::ARRAY) {
        hasList_ = true;
        type = Type::ARRAY;
    }
    // Adopt reads the child, so it must run before the move empties the pointer.
    Adopt(*child);
    list.push_back(std::move(child));
    return list.back().get();
}

JSONObject* JSONObject::AddField(std::string_view name, std::unique_ptr<JSONObject> value) {
    if (!value) return nullptr;
    if (type != Type::OBJECT) {
        if (type == Type::ARRAY) {
            // The items become members named by position: adding x to [5,6] gives the names 0, 1,
            // x.
            for (size_t i = 0; i < list.size(); ++i) keys.push_back(StoreName(std::to_string(i)));
        } else {
            hasList_ = true;
        }
        type = Type::OBJECT;
    }
    Adopt(*value);
    // Names are not checked for duplicates: a second member of the same name is kept, and GetField
    // goes on finding the first.
    keys.push_back(StoreName(name));
    list.push_back(std::move(value));
    return list.back().get();
}

JSONObject* JSONObject::AddField(std::string_view name, int32_t value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, int64_t value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, bool value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, float value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, std::string_view value) {
    return AddField(name, CreateStringObject(value));
}

JSONObject* JSONObject::SetField(std::string_view name, std::unique_ptr<JSONObject> value) {
    const int key = FindKey(name);
    if (key >= 0) {
        if (JSONObject* old = GetField(name)) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == old) {
                    list.erase(it);
                    break;
                }
            }
        }
        keys.erase(keys.begin() + key);
    }
    // With a null value nothing is appended, so the call just removes the member.
    return AddField(name, std::move(value));
}

JSONObject* JSONObject::SetField(std::string_view name, int32_t value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, int64_t value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, bool value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, std::string_view value) {
    return SetField(name, CreateStringObject(value));
}

int JSONObject::FindKey(std::string_view name) const {
    if (type != Type::OBJECT) return -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

JSONObject* JSONObject::GetField(std::string_view name) const {
    const int key = FindKey(name);
    // keys and list are public and may differ in length, so the position is checked again.
    if (key < 0 || static_cast<size_t>(key) >= list.size()) return nullptr;
    return list[static_cast<size_t>(key)].get();
}

JSONObject* JSONObject::operator[](int64_t index) const {
    if (!hasList_ || index < 0 || static_cast<uint64_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

int32_t JSONObject::GetInt(std::string_view name, int32_t defaultValue) const {
    const int key = FindKey(name);
    if (key < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    if (v->type == Type::FLOAT_NUMBER) return FloatToInt(v->f);
    // Keeps the low 32 bits, so 4294967297 gives 1, whereas a float sticks to the nearest end.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v->n)));
}

int64_t JSONObject::GetLong(std::string_view name, int64_t defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    return v->type == Type::FLOAT_NUMBER ? FloatToLong(v->f) : v->n;
}

float JSONObject::GetFloat(std::string_view name, float defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    return v->type == Type::FLOAT_NUMBER ? v->f : static_cast<float>(v->n);
}

bool JSONObject::GetBool(std::string_view name, bool defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    // Numbers do not count as true: a member holding 1 gives false.
    return v && v->type == Type::BOOL && v->b;
}

std::string JSONObject::GetString(std::string_view name, std::string_view defaultValue) const {
    if (FindKey(name) < 0) return std::string(defaultValue);
    const JSONObject* v = GetField(name);
    if (!v || v->type != Type::STRING) return std::string();
    return std::string(v->str);
}

}  // namespace morvane
