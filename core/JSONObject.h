#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The JSON value of every request, reply, end-of-match result and local file.
//
// Parsing is a tolerant scanner: a container's text is split at its top-level commas and each piece
// is read on its own, so malformed structure still yields what can be read. Only a number outside
// the 64-bit (or float) range, an escape that cannot be decoded and nesting deeper than
// MAX_PARSE_DEPTH fail the whole parse (Create then returns null). The scan reads the text once,
// every level at the same time, so its time is linear in the text however deep the nesting.
//
// Values own their children. A missing value is a null pointer, so "if (auto* v = jo.GetField(k))"
// asks whether a member exists and is not absent. Texts are UTF-8; a text that the system would
// hold as "no text" is the empty string here.
//
// A parsed document (and a Clone) keeps its values, lists, texts and names in one arena owned by
// its root, names stored once per document: a value taken out of such a tree lives only as long as
// the root, so a holder that outlives the root keeps a Clone. Built values allocate on their own.
class JSONObject {
    struct Arena;
    // First, so that it goes last: the lists and texts below may live in it.
    std::unique_ptr<Arena> arena_;

public:
    enum class Type : int32_t {
        NULL_ = 0,
        STRING = 1,
        NUMBER = 2,
        FLOAT_NUMBER = 3,
        OBJECT = 4,
        ARRAY = 5,
        BOOL = 6,
        BAKED = 7,
        LONG = 8,
    };

    // Levels deeper than this are left out when printing.
    static constexpr int MAX_DEPTH = 100;
    // Containers nested deeper than this make the whole parse fail.
    static constexpr int MAX_PARSE_DEPTH = 512;
    // Quoted words that read as numbers (the quotes are part of the constants).
    static constexpr std::string_view INFINITY_ = "\"INFINITY\"";
    static constexpr std::string_view NEGINFINITY = "\"NEGINFINITY\"";
    static constexpr std::string_view NaN = "\"NaN\"";
    static constexpr std::string_view WHITESPACE = " \r\n\t";

    JSONObject();
    explicit JSONObject(Type t);
    explicit JSONObject(bool value);
    explicit JSONObject(int32_t value);
    explicit JSONObject(int64_t value);
    explicit JSONObject(float value);

    JSONObject(const JSONObject&) = delete;
    JSONObject& operator=(const JSONObject&) = delete;
    ~JSONObject();
    // A value inside a document's arena is destroyed in place; its memory goes with the arena.
    void operator delete(JSONObject* value, std::destroying_delete_t);

    // Parses a text; null when the whole parse fails. An empty text gives a NULL value.
    static std::unique_ptr<JSONObject> Create(std::string_view text);
    static std::unique_ptr<JSONObject> CreateStringObject(std::string_view text);
    // A deep copy, for holders that must outlive the tree a value came from.
    std::unique_ptr<JSONObject> Clone() const;

    // Number of children, or -1 for a value without a child list.
    int Count() const { return hasList_ ? static_cast<int>(list.size()) : -1; }
    bool IsNull() const { return type == Type::NULL_; }
    bool IsArray() const { return type == Type::ARRAY; }

    // Each returns the value as added (null when the value was null and nothing was added).
    JSONObject* Add(std::unique_ptr<JSONObject> child);
    JSONObject* AddField(std::string_view name, std::unique_ptr<JSONObject> value);
    JSONObject* AddField(std::string_view name, int32_t value);
    JSONObject* AddField(std::string_view name, int64_t value);
    JSONObject* AddField(std::string_view name, bool value);
    JSONObject* AddField(std::string_view name, float value);
    JSONObject* AddField(std::string_view name, std::string_view value);
    JSONObject* AddField(std::string_view name, const char* value) {
        return AddField(name, std::string_view(value));
    }
    JSONObject* AddField(std::string_view name, const std::string& value) {
        return AddField(name, std::string_view(value));
    }
    // Replaces a member: the old one is removed and the new one appended at the end.
    JSONObject* SetField(std::string_view name, std::unique_ptr<JSONObject> value);
    JSONObject* SetField(std::string_view name, int32_t value);
    JSONObject* SetField(std::string_view name, int64_t value);
    JSONObject* SetField(std::string_view name, bool value);
    JSONObject* SetField(std::string_view name, std::string_view value);
    JSONObject* SetField(std::string_view name, const char* value) {
        return SetField(name, std::string_view(value));
    }
    JSONObject* SetField(std::string_view name, const std::string& value) {
        return SetField(name, std::string_view(value));
    }

    bool HasField(std::string_view name) const { return FindKey(name) >= 0; }
    // The first member of that name of an OBJECT, else null.
    JSONObject* GetField(std::string_view name) const;
    // The child at a position, or null past the end or without a child list.
    JSONObject* operator[](int64_t index) const;

    // Typed getters: the default only when the member is absent. A present member of another kind
    // (JSON null included) gives 0, false or the empty text.
    int32_t GetInt(std::string_view name, int32_t defaultValue) const;
    int64_t GetLong(std::string_view name, int64_t defaultValue) const;
    float GetFloat(std::string_view name, float defaultValue) const;
    bool GetBool(std::string_view name, bool defaultValue) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;

    // Compact JSON.
    std::string ToString() const { return Print(false); }
    std::string Print(bool pretty) const;

    // Escapes a text for printing between double quotes: the JSON short escapes, printable ASCII as
    // is, every other character as \uXXXX (a surrogate pair above U+FFFF).
    static void EncodeJsString(std::string_view text, std::string& out);
    // The character that a lone surrogate escape or a byte outside UTF-8 becomes.
    static constexpr uint32_t REPLACEMENT = 0xFFFD;

    using List = std::pmr::vector<std::unique_ptr<JSONObject>>;

    Type type = Type::NULL_;
    List list;
    // The name of each member of an OBJECT, by position; the text lives in the document's arena (or
    // in the value's own store for a built value).
    std::pmr::vector<std::string_view> keys;
    std::pmr::string str;
    int64_t n = 0;
    float f = 0;
    bool b = false;

private:
    friend class JSONParser;

    // A value whose lists and texts live in the arena (a document's root owns it).
    explicit JSONObject(std::pmr::memory_resource* arena);
    // A copy of a name in storage that lives as long as this value.
    std::string_view StoreName(std::string_view name);
    // The arena this value was allocated in, or null for a built value.
    Arena* HomeArena() const;
    // Records that a child from elsewhere now hangs below a value of an arena.
    void Adopt(const JSONObject& child);
    void CloneInto(JSONObject& copy, Arena& arena) const;

    // Float to integer truncating toward zero; out-of-range values stick to the nearest end.
    static int64_t FloatToLong(float value);
    static int32_t FloatToInt(float value);

    void Stringify(int depth, std::string& out, bool pretty) const;
    int FindKey(std::string_view name) const;

    // Whether the value has a child list (Count is -1 without one). An ARRAY made from an OBJECT
    // keeps its keys.
    bool hasList_ = false;
    // Allocated in an arena rather than on its own.
    bool inArena_ = false;
};

}  // namespace morvane
