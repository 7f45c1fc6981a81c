/*
 * Converts one JSON value to the type a loader asks for, and throws when it does not fit. Shares
 * of the container are computed here, pictures go through the frame cache, and callbacks are
 * sought among the owners. The errors are either `std::invalid_argument` from `expect` or the JSON
 * library's own, the two kinds that the layout reader catches and reports.
 */
#include "platform/stage/layout/Property.hpp"

#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/scene/Node.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <ranges>

namespace stage {
namespace {

using Json = nlohmann::ordered_json;

void expect(bool holds, const char* what) {
    if (!holds) {
        throw std::invalid_argument(std::string("expected ") + what);
    }
}

// Cuts the character off the front if it is there, and otherwise leaves the text alone.
bool consume(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

// Moves the text past the number. Where there is none, both text and number stay as they were.
bool consume(std::string_view& text, float& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    text = {end, text.end()};
    return error == std::errc{};
}

/// A number of points, or a share of `whole` with an optional offset: "50%", "100%-34".
float length(const Json& value, float whole) {
    if (value.is_number()) {
        return value.get<float>();
    }
    std::string_view text = value.get_ref<const std::string&>();
    float percent = 0;
    float offset = 0;
    expect(consume(text, percent) && consume(text, '%'), "a length such as 12 or \"50%-3\"");
    // `from_chars` accepts a minus but no plus, so the plus is taken off first. With no offset at
    // all, `offset` stays 0.
    consume(text, '+');
    consume(text, offset);
    expect(text.empty(), "only an offset after the per cent sign");
    // "100%-34" of 200 gives 200 * 100 / 100 - 34 = 166.
    return whole * percent / 100 + offset;
}

} // namespace

bool Property::flag() const {
    return value_.get<bool>();
}

int Property::integer() const {
    // 3.0 is refused as no integer, and 3000000000 for its range, since `get<int>` would narrow it
    // silently.
    expect(value_.is_number_integer() && std::in_range<int>(value_.get<std::int64_t>()), "an integer");
    return value_.get<int>();
}

std::uint8_t Property::byte() const {
    expect(std::in_range<std::uint8_t>(integer()), "0 to 255");
    return value_.get<std::uint8_t>();
}

float Property::number() const {
    // Checked because `get<float>` would also accept a boolean.
    expect(value_.is_number(), "a number");
    return value_.get<float>();
}

std::vector<float> Property::numbers(std::size_t count) const {
    expect(value_.is_array() && value_.size() == count, "another count of numbers");
    return value_.get<std::vector<float>>();
}

std::string Property::text() const {
    return value_.get<std::string>();
}

Color Property::color() const {
    const std::string hex = text();
    std::uint32_t rgb = 0;
    // All six digits must be consumed: "#12345g" stops early and is refused.
    expect(hex.size() == 7 && hex[0] == '#' && std::from_chars(&hex[1], &hex[7], rgb, 16).ptr == &hex[7],
           "a colour such as \"#e8c170\"");
    // The casts keep the low eight bits: "#e8c170" gives 232, 193 and 112.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

Vec2 Property::point() const {
    expect(value_.is_array() && value_.size() == 2, "two lengths");
    return {length(value_[0], containerSize_.width), length(value_[1], containerSize_.height)};
}

Size Property::size() const {
    const auto [width, height] = point();
    return {width, height};
}

int Property::indexAmong(std::initializer_list<std::string_view> labels) const {
    const auto count = std::ssize(labels);
    // An unknown label yields the end, so its index equals `count` and fails the same check as a
    // number out of range. Among "left", "center" and "right", both "center" and 1 give 1.
    const auto index = value_.is_string() ? std::ranges::find(labels, text()) - labels.begin() : integer();
    expect(index >= 0 && index < count, "one of the property's choices");
    return static_cast<int>(index);
}

Property::Picture Property::picture() const {
    auto& cache = SpriteFrameCache::current();
    if (value_.is_string()) {
        // A name that the cache does not know is taken for a picture file.
        return {text(), cache.names(text())};
    }
    // The sheet has to be in the cache before `frame` looks up one of its frames.
    cache.addSheet(value_.at("sheet").get<std::string>());
    return {value_.at("frame").get<std::string>(), true};
}

SpriteFrame* Property::frame() const {
    const auto [name, isFrame] = picture();
    if (name.empty()) {
        return nullptr;
    }
    return isFrame ? SpriteFrameCache::current().get(name) : SpriteFrame::ofFile(name);
}

Selector Property::selector() const {
    const std::string name = text();
    // An owner without this name returns an empty selector, and the search goes on outwards.
    for (Node* owner : std::views::reverse(owners_)) {
        if (auto* resolver = dynamic_cast<SelectorResolver*>(owner)) {
            if (Selector found = resolver->resolveSelector(name)) {
                return found;
            }
        }
    }
    return {};
}

} // namespace stage
