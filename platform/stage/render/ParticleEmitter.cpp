/*
 * Runs a clock that bears particles at evenly spaced times and drops those whose life is over.
 * Their place, size and colour are not stepped from frame to frame but reckoned from their age
 * whenever they are asked for, so drawing changes nothing in the emitter.
 */
#include "platform/stage/render/ParticleEmitter.hpp"

#include "platform/stage/render/Renderer.hpp"

#include <numbers>

namespace stage {

// A recipe that cannot be read leaves the default one, whose rate of 0 bears no particles, so
// drawing never reaches its null frame.
ParticleEmitter::ParticleEmitter(std::string_view file, std::uint32_t seed)
    : recipe_(ParticleRecipe::read(file).value_or(ParticleRecipe())), random_(seed) {}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    schedule("particles", Timing::everyFrame(), [this](float seconds) { advance(seconds); });
}

void ParticleEmitter::advance(float seconds) {
    time_ += seconds;
    const double emitting = recipe_.duration < 0 ? time_ : std::min<double>(time_, recipe_.duration);
    // At a rate of 10 and a time of 0.25 the bound is 2.5, so those numbered 0, 1 and 2 are born,
    // at 0, 0.1 and 0.2. A long frame bears several, each with its own time. A rate of 0 never
    // enters the loop, and so never divides.
    for (; static_cast<double>(born_) < emitting * recipe_.rate; ++born_) {
        particles_.push_back(bear(static_cast<double>(born_) / recipe_.rate));
    }
    // Comes after the births, so one that was born and died within a long frame goes at once. It
    // also removes a life of 0 or less before the age is divided by it.
    std::erase_if(particles_,
                  [&](const Particle& particle) { return time_ - particle.birth >= particle.life; });
}

// The order of the picks is part of the result: each takes the next number from the one generator,
// so moving one changes the spray that a seed gives.
ParticleEmitter::Particle ParticleEmitter::bear(double time) {
    const float radians = pick(recipe_.angle) * std::numbers::pi_v<float> / 180;
    return {
        .birth = time,
        .life = pick(recipe_.life),
        .start = {pick(recipe_.x), pick(recipe_.y)},
        .velocity = Vec2{std::cos(radians), std::sin(radians)} * pick(recipe_.speed),
        .gravity = {pick(recipe_.gravityX), pick(recipe_.gravityY)},
        .startSize = pick(recipe_.startSize),
        .endSize = pick(recipe_.endSize),
        .spin = pick(recipe_.spin),
        .startColor = pick(recipe_.startColor),
        .endColor = pick(recipe_.endColor),
    };
}

float ParticleEmitter::pick(ParticleRecipe::Range range) {
    return range.middle + range.spread * std::uniform_real_distribution(-1.0f, 1.0f)(random_);
}

ParticleEmitter::Channels ParticleEmitter::pick(const ParticleRecipe::ColorRange& ranges) {
    return {pick(ranges[0]), pick(ranges[1]), pick(ranges[2]), pick(ranges[3])};
}

ParticleEmitter::Speck ParticleEmitter::Particle::at(double time) const {
    const auto age = static_cast<float>(time - birth);
    const float share = age / life;
    const auto channel = [&](std::size_t index) {
        return Color::channel(std::lerp(startColor[index], endColor[index], share));
    };
    // With a velocity of 100 and a gravity of -50 along an axis, an age of 2 gives 200 - 100 = 100
    // from the start.
    return {start + velocity * age + gravity * (age * age / 2),
            spin * age,
            std::max(std::lerp(startSize, endSize, share), 0.0f),
            {channel(0), channel(1), channel(2), channel(3)}};
}

std::vector<ParticleEmitter::Speck> ParticleEmitter::specks() const {
    std::vector<Speck> shown;
    shown.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        shown.push_back(particle.at(time_));
    }
    return shown;
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) {
    // Centred on the origin, so that a speck turns and grows about its middle.
    constexpr Rect UnitSquare{{-0.5f, -0.5f}, {1, 1}};
    for (const auto& [position, rotation, size, color] : specks()) {
        renderer.fill(
            {state.transform * Transform::placing(position, rotation, {size, size}), state.tint * color},
            UnitSquare, recipe_.frame->paint(recipe_.blend));
    }
}

} // namespace stage
