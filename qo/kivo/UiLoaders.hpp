/*
 * Declares a loader for plain widgets and three that derive from it, for texts, buttons and
 * layouts. The derived ones understand the base properties too, since the base constructor
 * registers them first.
 */
#pragma once

#include "qo/kivo/NodeLoaders.hpp"

/// Loaders for widgets. docs/layout-files.md lists their properties.
namespace qo {

class UiWidgetLoader : public NodeV3Loader {
public:
    UiWidgetLoader();
    static UiWidgetLoader* loader() { return stage::make<UiWidgetLoader>(); }
    stage::Node* createNode() override;
};

class UiTextLoader : public UiWidgetLoader {
public:
    UiTextLoader();
    static UiTextLoader* loader() { return stage::make<UiTextLoader>(); }
    stage::Node* createNode() override;

private:
    // Gathers one effect's settings until the property that applies them is read.
    struct Effect {
        bool enabled = false;
        stage::Color color = stage::color::Black;
        // An enabled effect that is given no opacity has an alpha of 0.
        std::uint8_t opacity = 0;

        // The opacity replaces the colour's own alpha; the two are not multiplied.
        stage::Color ink() const { return color.withAlpha(opacity); }
    };

    void keepEffect(const std::string& prefix, Effect& effect);

    Effect shadow_;
    Effect outline_;
    // Kept outside Effect, as an outline has no offset.
    stage::Vec2 shadowOffset_;
};

class UiButtonLoader : public UiWidgetLoader {
public:
    UiButtonLoader();
    static UiButtonLoader* loader() { return stage::make<UiButtonLoader>(); }
    stage::Node* createNode() override;

private:
    /// One flag serves all three pictures.
    bool spriteFrameEnabled_ = false;
};

class UiLayoutLoader : public UiWidgetLoader {
public:
    UiLayoutLoader();
    static UiLayoutLoader* loader() { return stage::make<UiLayoutLoader>(); }
    stage::Node* createNode() override;
};

} // namespace qo
