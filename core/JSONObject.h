#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The JSON value of every request, reply, end-of-match result and local file.
//
// Parsing is a tolerant scanner: a container's text is split at its top-level commas and each piece
// is parsed on its own, so malformed structure still yields what can be read. Only a number outside
// the 64-bit (or float) range, an escape that cannot be decoded and nesting deeper than
// MAX_PARSE_DEPTH fail the whole parse (Create then returns null).
//
// Values own their children. A missing value is a null pointer, so "if (auto* v = jo.GetField(k))"
// asks whether a member exists and is not absent. Texts are UTF-8; a text that the system would
// hold as "no text" is the empty string here.
class JSONObject {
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

    JSONObject() = default;
    explicit JSONObject(Type t);
    explicit JSONObject(bool value);
    explicit JSONObject(int32_t value);
    explicit JSONObject(int64_t value);
    explicit JSONObject(float value);

    JSONObject(const JSONObject&) = delete;
    JSONObject& operator=(const JSONObject&) = delete;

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

    Type type = Type::NULL_;
    std::vector<std::unique_ptr<JSONObject>> list;
    std::vector<std::string> keys;
    std::string str;
    int64_t n = 0;
    float f = 0;
    bool b = false;

private:
    // Float to integer truncating toward zero; out-of-range values stick to the nearest end.
    static int64_t FloatToLong(float value);
    static int32_t FloatToInt(float value);

    struct ParseState;
    static std::unique_ptr<JSONObject> Parse(std::string_view text, int level, ParseState& state);
    void ScanContainer(std::string_view text, int level, ParseState& state);
    void Stringify(int depth, std::string& out, bool pretty) const;
    int FindKey(std::string_view name) const;

    // Whether the value has a child list (Count is -1 without one). An ARRAY made from an OBJECT
    // keeps its keys.
    bool hasList_ = false;
};

}  // namespace morvane
