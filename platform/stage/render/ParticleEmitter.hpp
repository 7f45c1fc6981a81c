#pragma once

#include "platform/stage/render/ParticleRecipe.hpp"
#include "platform/stage/scene/Node.hpp"

#include <random>

namespace stage {

/// A spray of small pictures, which begins when the node enters a scene and lives in the node's own space.
/// The same recipe and seed give the same spray, whatever the frame rate.
class ParticleEmitter : public Node {
public:
    /// A particle as it is shown at the moment.
    struct Speck {
        Vec2 position;
        float rotation;
        float size;
        Color color;
    };

    /// A missing or malformed file is reported, and shows nothing. Emitters that are seen side by side should
    /// get different seeds.
    explicit ParticleEmitter(std::string_view file, std::uint32_t seed = 0);

    /// The oldest first.
    std::vector<Speck> specks() const;

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    using Channels = std::array<float, 4>;

    /// All is settled at birth; the rest follows from the age.
    struct Particle {
        double birth;
        float life;
        Vec2 start;
        Vec2 velocity;
        Vec2 gravity;
        float startSize, endSize;
        float spin;
        Channels startColor, endColor;

        Speck at(double time) const;
    };

    void advance(float seconds);
    Particle bear(double time);
    float pick(ParticleRecipe::Range range);
    Channels pick(const ParticleRecipe::ColorRange& ranges);

    ParticleRecipe recipe_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    double time_ = 0;
    std::int64_t born_ = 0;
};

} // namespace stage
