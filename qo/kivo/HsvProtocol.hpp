#pragma once

#include "platform/stage/render/Material.hpp"

namespace qo {

/// A change of hue, then saturation, brightness and contrast, as one colour matrix.
class HsvProtocol {
public:
    virtual ~HsvProtocol() = default;

    /// Degrees about the grey axis; luminance is kept.
    void setHue(float degrees) { change(hue_, degrees); }

    /// 0 is grey, 1 unchanged.
    void setSaturation(float saturation) { change(saturation_, saturation); }
    float getSaturation() const { return saturation_; }

    /// Added to each channel.
    void setBrightness(float brightness) { change(brightness_, brightness); }

    /// 0 is mid grey, 1 unchanged.
    void setContrast(float contrast) { change(contrast_, contrast); }

    /// Rebuilds the matrix if a value has changed, and says whether it did.
    virtual bool updateMatrix();

    /// As of the last `updateMatrix`.
    const stage::Matrix4& getHsvMatrix() const { return matrix_; }

    /// Whether the values change any colour at all.
    bool changesColours() const {
        return hue_ != 0 || saturation_ != 1 || brightness_ != 0 || contrast_ != 1;
    }

private:
    void change(float& field, float value) {
        dirty_ = dirty_ || field != value;
        field = value;
    }

    float hue_ = 0;
    float saturation_ = 1;
    float brightness_ = 0;
    float contrast_ = 1;
    stage::Matrix4 matrix_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool dirty_ = true;
};

inline constexpr auto HsvUniform = "u_hsv";

/// A new state of the program that multiplies each texel by the matrix `HsvUniform`.
stage::Material* createHsvProgramState();

} // namespace qo
