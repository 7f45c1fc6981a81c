/*
 * Turns a property list into a recipe in two steps: the numbers and the blend are read and checked
 * first, then the picture is loaded. The helpers throw on a bad entry, and `read` alone catches
 * that, reports it against the file and gives nothing.
 */
#include "platform/stage/render/ParticleRecipe.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/PropertyList.hpp"

#include <stdexcept>

namespace stage {
namespace {

/// Of those alive at once, and of those born in a second. A slip in a file must not freeze the game.
constexpr float MaxParticles = 10'000;

// An entry that is nothing gives the fallback, but one of another kind, such as text, throws
// rather than being passed over.
float numberAt(const ValueMap& entries, const std::string& key, float fallback = 0) {
    const Value& value = valueAt(entries, key);
    if (!value.isNothing() && !value.isNumber()) {
        throw std::runtime_error(key + " is not a number");
    }
    return value.isNumber() ? static_cast<float>(value.toReal()) : fallback;
}

Blend blendOf(const std::string& name) {
    if (!name.empty() && name != "normal" && name != "add") {
        throw std::runtime_error("unknown blend " + name);
    }
    return name == "add" ? Blend::Additive : Blend::Normal;
}

ParticleRecipe recipeOf(const ValueMap& entries) {
    // Each range comes from two entries, such as `life` and `lifeSpread`. The fallback is for the
    // middle only; a spread left out is 0.
    const auto range = [&](const std::string& key, float fallback = 0) {
        return ParticleRecipe::Range{numberAt(entries, key, fallback), numberAt(entries, key + "Spread")};
    };
    const auto color = [&](const std::string& when) {
        // A colour left out is opaque white, which leaves the picture's own colours as they are.
        return std::array{range(when + "Red", 1), range(when + "Green", 1), range(when + "Blue", 1),
                          range(when + "Alpha", 1)};
    };
    ParticleRecipe recipe{
        .blend = blendOf(valueAt(entries, "blend").toText()),
        .rate = numberAt(entries, "rate"),
        .duration = numberAt(entries, "duration"),
        .life = range("life"),
        .x = range("x"),
        .y = range("y"),
        .angle = range("angle"),
        .speed = range("speed"),
        .gravityX = range("gravityX"),
        .gravityY = range("gravityY"),
        .startSize = range("startSize"),
        .endSize = range("endSize"),
        .spin = range("spin"),
        .startColor = color("start"),
        .endColor = color("end"),
    };
    // A spread may be negative, so its size counts. A rate of 2000 with a life of 4 ± 2 could have
    // 12,000 alive and is refused; with a life of 0.5 it counts as 2000, the births of one second.
    const float longestLife = recipe.life.middle + std::abs(recipe.life.spread);
    if (recipe.rate < 0 || recipe.rate * std::max(longestLife, 1.0f) > MaxParticles) {
        throw std::runtime_error("the rate is out of range");
    }
    // `read` takes the image's text without a check of its own, so it must be settled here.
    if (!valueAt(entries, "image").isText()) {
        throw std::runtime_error("no image");
    }
    return recipe;
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::read(std::string_view file) {
    const ValueMap entries = readPropertyList(file);
    if (entries.empty()) {
        return std::nullopt;
    }
    try {
        ParticleRecipe recipe = recipeOf(entries);
        recipe.frame = SpriteFrame::ofFile(FileSystem::current().beside(file, entries.at("image").toText()));
        // A recipe is given only with a frame, which the emitter's drawing dereferences.
        return recipe.frame ? std::optional(recipe) : std::nullopt;
    } catch (const std::runtime_error& error) {
        reportAsset(file, error.what());
        return std::nullopt;
    }
}

} // namespace stage
