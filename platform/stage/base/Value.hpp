#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stage {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A loosely typed datum out of a file. The conversions never fail: what makes no sense gives zero, false or
/// something empty.
class Value {
public:
    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int integer) : data_(std::int64_t{integer}) {}
    Value(std::int64_t integer) : data_(integer) {}
    Value(double real) : data_(real) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(ValueList list) : data_(std::move(list)) {}
    Value(ValueMap map) : data_(std::move(map)) {}

    bool isNothing() const { return std::holds_alternative<std::monostate>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isNumber() const {
        return std::holds_alternative<std::int64_t>(data_) || std::holds_alternative<double>(data_);
    }

    /// True for the text "true" and for any number but zero.
    bool toBool() const;

    /// Reals are cut towards zero.
    std::int64_t toInteger() const;
    double toReal() const;

    /// Booleans read "true" and "false", and numbers take the shortest form that loses nothing.
    std::string toText() const;

    const ValueList& list() const;
    const ValueMap& map() const;

    bool operator==(const Value&) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap> data_;
};

/// Nothing where the map has no such key.
const Value& valueAt(const ValueMap& map, std::string_view key);

} // namespace stage
