#pragma once

#include "platform/stage/ui/Button.hpp"
#include "qo/kivo/SpriteWithHsv.hpp"

namespace qo::detail {

/// A button whose children zoom with it, and whose pictures can be greyed and brightened.
class ButtonEx : public stage::Button {
public:
    enum class TextureKind { File, SheetFrame };

    using PhaseCallback = std::function<void(const stage::Touch& touch)>;
    using HitTester = std::function<bool(const stage::Touch& touch, const stage::Node& node)>;

    static ButtonEx* create() { return stage::make<ButtonEx>(); }

    /// A sliced button. An empty name stands for no picture.
    static ButtonEx* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                            TextureKind kind);

    /// Whether the touch lies on the node's content, edges included.
    static const HitTester& getDefaultHitTester();

    bool init() override;
    void onExit() override;

    std::string getDescription() const { return "qo::ButtonEx"; }

    /// Covers the button, and holds its pictures, its title and its children.
    stage::Widget& getContainer() const { return face(); }
    Scale9SpriteWithHsv& getRendererNormal() const { return renderer(Look::Normal); }
    Scale9SpriteWithHsv& getRendererClicked() const { return renderer(Look::Pressed); }
    Scale9SpriteWithHsv& getRendererDisabled() const { return renderer(Look::Disabled); }

    void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }
    float getZoomingDuration() const { return zoomingDuration_; }

    void setSaturation(float saturation);
    void setBrightness(float brightness);
    void pressedStateBrightness(float brightness) { getRendererClicked().setBrightness(brightness); }

    /// A widget has one touch callback, so the last of these to be called is the one in force.
    void setTouchBeganCallback(PhaseCallback callback) {
        callOn(stage::TouchPhase::Began, std::move(callback));
    }
    void setTouchMovedCallback(PhaseCallback callback) {
        callOn(stage::TouchPhase::Moved, std::move(callback));
    }
    void setTouchEndedCallback(PhaseCallback callback) {
        callOn(stage::TouchPhase::Ended, std::move(callback));
    }

    void setCascadesColor(bool cascades) override;
    void setCascadesOpacity(bool cascades) override;
    bool hitTest(stage::Vec2 location) const override { return face().hitTest(location); }

protected:
    stage::NineSlice* makeImage() const override { return Scale9SpriteWithHsv::create(); }
    Button* makeBlank() const override { return create(); }
    void copyFrom(const Button& other) override;
    void showLook(Look look) override;

    bool onTouchBegan(const stage::Touch& touch) override;
    void onTouchMoved(const stage::Touch& touch) override;
    void onTouchEnded(const stage::Touch& touch) override;

private:
    Scale9SpriteWithHsv& renderer(Look look) const { return static_cast<Scale9SpriteWithHsv&>(image(look)); }
    void callOn(stage::TouchPhase phase, PhaseCallback callback);

    template <class Handler>
    auto handle(const stage::Touch& touch, Handler handler);

    float saturation_ = 1;
    float brightness_ = 0;
    float zoomingDuration_ = 0.05f;
    stage::Node* actionNode_ = nullptr;
    const stage::Touch* currentTouch_ = nullptr;
};

} // namespace qo::detail
