#pragma once

#include "platform/stage/base/Color.hpp"
#include "platform/stage/base/Geometry.hpp"
#include "platform/stage/layout/Binding.hpp"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <vector>

namespace stage {

class SpriteFrame;

/// One value of a layout file, which its loader reads as the type that it expects. A value of another type
/// throws; the reader then reports the property and goes on with the next.
class Property {
public:
    /// Where a picture is to be found: a frame of a sheet or of the frame cache, or else a file of its own.
    struct Picture {
        std::string name; ///< Empty for no picture.
        bool isFrame = false;
    };

    /// `owners` are the roots of the files that are being read, outermost first.
    Property(const nlohmann::ordered_json& value, Size containerSize, std::span<Node* const> owners)
        : value_(value), containerSize_(containerSize), owners_(owners) {}

    /// The size of the node's parent, or the visible size for the outermost root.
    Size containerSize() const { return containerSize_; }

    bool flag() const;
    int integer() const;
    std::uint8_t byte() const;
    float number() const;
    std::vector<float> numbers(std::size_t count) const;
    std::string text() const;
    Color color() const;

    /// Shares of the container are worked out.
    Vec2 point() const;
    Size size() const;

    /// A labelled integer: the number itself, or the label at that index.
    template <class Enum = int>
    Enum choice(std::initializer_list<std::string_view> labels) const {
        return static_cast<Enum>(indexAmong(labels));
    }

    /// Adds the sheet to the frame cache, where the value names one.
    Picture picture() const;

    /// The picture's frame. Null for no picture, and for a missing one, which is reported.
    SpriteFrame* frame() const;

    /// The callback of this name from the innermost owner that knows it. Empty when none does.
    Selector selector() const;

private:
    int indexAmong(std::initializer_list<std::string_view> labels) const;

    const nlohmann::ordered_json& value_;
    Size containerSize_;
    std::span<Node* const> owners_;
};

} // namespace stage
