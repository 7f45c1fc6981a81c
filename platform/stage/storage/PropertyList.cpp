/*
 * Reads an XML property list into a `ValueMap`. `valueOf` picks the conversion by the element's
 * name, and calls `listOf` and `mapOf`, which call it again for their contents one level deeper.
 * Whatever doesn't fit throws with its byte position, and `readPropertyList` turns that into a
 * report and an empty dictionary, so a caller never gets part of a file.
 */
#include "platform/stage/storage/PropertyList.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/ParseNumber.hpp"
#include "platform/stage/storage/FileSystem.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace stage {
namespace {

// Bounds the recursion, so that a deeply nested file gives an error instead of exhausting the
// stack. The outermost dictionary is at depth 0, and a value at depth 65 is refused.
constexpr int MaxDepth = 64;

[[noreturn]] void refuse(pugi::xml_node element, const char* problem) {
    throw std::runtime_error(format("%s at byte %td", problem, element.offset_debug()));
}

Value valueOf(pugi::xml_node element, int depth);

template <class T>
T numberOf(pugi::xml_node element) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::string_view text = element.child_value();
    // Where there are only blanks, `find_last_not_of` gives `npos`, which wraps to 0 when 1 is
    // added, so the text becomes empty. The `min` below then keeps the start within it, where
    // `substr` would otherwise throw.
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    const auto number = parseNumber<T>(text.substr(std::min(text.find_first_not_of(Blanks), text.size())));
    // Refuses infinities and NaN as well, which a parser of floating-point numbers may accept.
    if (!number || !std::isfinite(*number)) {
        refuse(element, "not a number");
    }
    return *number;
}

/// Comments and CDATA sections split a text into pieces.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element) {
        text += piece.value();
    }
    return text;
}

/// The first element from `node` on, past the blanks between elements.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

ValueList listOf(pugi::xml_node element, int depth) {
    ValueList list;
    for (auto item = elementFrom(element.first_child()); item; item = elementFrom(item.next_sibling())) {
        list.push_back(valueOf(item, depth + 1));
    }
    return list;
}

// Takes the elements in pairs, a key and then its value. A last key without a value is refused,
// and so is a value without a key before it. Where a key comes twice, the later value wins.
ValueMap mapOf(pugi::xml_node element, int depth) {
    ValueMap map;
    for (auto key = elementFrom(element.first_child()); key;) {
        const pugi::xml_node value = elementFrom(key.next_sibling());
        if (key.name() != std::string_view("key") || !value) {
            refuse(key, "a key and its value expected");
        }
        map.insert_or_assign(textOf(key), valueOf(value, depth + 1));
        key = elementFrom(value.next_sibling());
    }
    return map;
}

Value valueOf(pugi::xml_node element, int depth) {
    if (depth > MaxDepth) {
        refuse(element, "nested too deeply");
    }
    const std::string_view type = element.name();
    if (type == "string") {
        return textOf(element);
    }
    if (type == "integer") {
        return numberOf<std::int64_t>(element);
    }
    if (type == "real") {
        return numberOf<double>(element);
    }
    if (type == "true" || type == "false") {
        // The element's name is the value, and its contents are not looked at.
        return type == "true";
    }
    if (type == "array") {
        return listOf(element, depth);
    }
    if (type == "dict") {
        return mapOf(element, depth);
    }
    refuse(element, "a value expected");
}

ValueMap parse(std::string_view xml) {
    pugi::xml_document document;
    // By default the parser drops texts of blanks alone, and a string of one space would come out
    // empty. Keeping them also leaves blank nodes between the elements, which is why the walks go
    // through `elementFrom`.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        throw std::runtime_error(format("%s at byte %td", parsed.description(), parsed.offset));
    }
    // A child of a null node is null again, so one check covers both steps.
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) {
        throw std::runtime_error("no dictionary in a property list");
    }
    return mapOf(root, 0);
}

} // namespace

ValueMap readPropertyList(std::string_view name) {
    try {
        const auto xml = FileSystem::current().read(name);
        // A missing file has been reported by the file system already, so it only gives the empty
        // dictionary here.
        return xml ? parse(*xml) : ValueMap();
    } catch (const std::runtime_error& error) {
        reportAsset(name, error.what());
        return {};
    }
}

} // namespace stage
