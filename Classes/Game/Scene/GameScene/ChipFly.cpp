/*
 * Splits an amount into denominations, makes one sprite for each chip and either flies the sprites
 * or stacks them as the pile. Chips of a bet remove themselves after their flight, while those of
 * the pile are kept in `pileChips_` until the next redraw or hand. `pileTotal_` runs ahead of what
 * is drawn: it grows when a bet takes off, and the pile follows once the chips are down.
 */
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"

#include "Classes/Game/Common/Sounds.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "rules/core/Random.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;
using stage::Vec2;

// Largest first, as the split in `calculateChips` needs. The closing 1 leaves no remainder. An
// index here is also the tag of the chip's sprite, and the value names its frame.
constexpr std::array<ChipType, ChipFly::DenominationCount> Denominations{
    100'000'000'000, 10'000'000'000, 1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000,
    10'000,          1'000,          100,           10,          5,          2,         1};

/// Row by row from the front.
// clang-format off
constexpr std::array<Vec2, ChipFly::DenominationCount> StackPlaces{{
    {0, 0}, {-25, 0}, {25, 0},
    {-12.5f, 20}, {12.5f, 20}, {-37.5f, 20}, {37.5f, 20},
    {0, 40}, {-25, 40}, {25, 40},
    {-12.5f, 60}, {12.5f, 60}, {-37.5f, 60}, {37.5f, 60},
}};
// clang-format on

constexpr int FlyingZ = 20;
// Each further stack lies one lower: the fourteenth gets 15 - 13 = 2, and flying chips pass over
// them all.
constexpr int FrontStackZ = 15;
constexpr int RefreshTag = 100;
constexpr float ChipThickness = 1.5f;
constexpr float ChipsStackedPerSecond = 40;
constexpr float FlightSeconds = 1;
constexpr float FlightHeight = 30;

/// The time from the first chip's start to the last one's, for a few chips, some and many.
struct Spread {
    float few, some, many;

    constexpr float of(std::size_t chips) const { return chips < 5 ? few : chips < 10 ? some : many; }
};
constexpr Spread BetSpread{0.2f, 0.4f, 0.6f};
constexpr Spread PotSpread{0.25f, 0.5f, 1};

void playFlight(std::size_t chips) {
    constexpr std::array Sounds{"fly_3.mp3", "fly_1.mp3", "fly_2.mp3", "fly_3.mp3",
                                "fly_4.mp3", "fly_4.mp3", "fly_5.mp3"};
    // Counts past the table's end share its last sound: 9 chips play entry 6.
    common::playEffectWithRandomPitch(Sounds[std::min(chips, Sounds.size() - 1)], 0.7f, 1.3f);
}

Vec2 scattered(Vec2 place) {
    const auto offset = [] { return static_cast<float>(engine::core::Random::below(10)); };
    // Braces evaluate from left to right, so x takes the first random draw and y the second.
    return place + Vec2{offset(), offset()};
}

stage::ActionPtr flightTo(Vec2 place) {
    constexpr stage::Easing Landing = stage::ease::elasticOut(10);
    return act::together({act::moveTo(FlightSeconds, scattered(place), Landing),
                          act::jump(FlightSeconds, FlightHeight, Landing)});
}

float startOf(std::size_t chip, std::size_t chips, float spread) {
    return spread * static_cast<float>(chip) / static_cast<float>(chips);
}

} // namespace

// 1,237 becomes one 1,000, two 100s, three 10s, one 5 and one 2. Denominations that are not needed
// stay in the result with a count of 0, so that the indices keep matching.
ChipFly::Stacks ChipFly::calculateChips(ChipType amount) {
    Stacks stacks{};
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        stacks[i] = {Denominations[i], amount / Denominations[i]};
        amount %= Denominations[i];
    }
    return stacks;
}

void ChipFly::flyChips(Vec2 from, Vec2 to, ChipType amount, bool refreshPile, bool sound) {
    if (amount == 0) {
        return;
    }
    pileTotal_ += amount;
    const List chips = createChips(calculateChips(amount));
    const float spread = BetSpread.of(chips.size());
    if (sound) {
        playFlight(chips.size());
    }
    for (std::size_t i = 0; i < chips.size(); ++i) {
        chips[i]->setPosition(scattered(from));
        // A chip lives for 1.05 s from its start, just longer than its flight of 1 s.
        const auto appearance =
            act::sequence({act::fadeIn(0.05f), act::delay(0.9f), act::fadeOut(0.1f), act::removeSelf()});
        chips[i]->runAction(
            act::after(startOf(i, chips.size(), spread), act::together({flightTo(to), appearance})));
    }
    // The total is copied now, so a bet that takes off later is not drawn by this refresh before
    // it lands. By `FlightSeconds + spread` the last chip is down.
    if (refreshPile) {
        runAction(act::after(FlightSeconds + spread, [this, total = pileTotal_] { refresh(total); }),
                  RefreshTag);
    }
}

void ChipFly::preDrawChips(ChipType amount) {
    pileTotal_ = amount;
    refresh(amount);
}

void ChipFly::flyEndGame(Vec2 to) {
    // A refresh still waiting would clear the pile and take its chips out of the air.
    stopActions(RefreshTag);
    const std::size_t count = pileChips_.size();
    playFlight(count);
    for (std::size_t i = 0; i < count; ++i) {
        pileChips_[i]->runAction(act::after(startOf(i, count, PotSpread.of(count)), flightTo(to)));
        // Even in a big pot the last chip starts before 1 s and lands before 2 s, so none fades
        // while still flying.
        pileChips_[i]->runAction(act::sequence({act::delay(2), act::fadeOut(0.5f), act::removeSelf()}));
    }
}

void ChipFly::prepareForNewGame() {
    pileTotal_ = 0;
    clearChips(pileChips_);
}

stage::Node::List ChipFly::createChips(const Stacks& stacks) {
    List chips;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const std::string frame = std::to_string(stacks[i].denomination) + ".png";
        for (ChipType made = 0; made < stacks[i].count; ++made) {
            auto* chip = stage::Sprite::ofFrame(frame);
            chip->setTag(static_cast<int>(i));
            chip->setOpacity(0);
            addChild(chip, FlyingZ);
            chips.emplace_back(chip);
        }
    }
    return chips;
}

void ChipFly::refresh(ChipType amount) {
    clearChips(pileChips_);
    pileChips_ = createChips(calculateChips(amount));
    int stack = -1;
    int denomination = NoTag;
    float level = 0;
    for (Node* chip : pileChips_) {
        // Chips of one denomination follow each other in the list, so a change of tag opens the
        // next stack. Unused denominations take no place: 1,237 fills the first five.
        if (std::exchange(denomination, chip->tag()) != chip->tag()) {
            ++stack;
            level = 0;
        }
        chip->setPosition(StackPlaces[static_cast<std::size_t>(stack)] + Vec2{0, ChipThickness * level});
        chip->setZOrder(FrontStackZ - stack);
        // The stacks grow side by side, from the bottom up: the fifth chip of each, at level 4,
        // appears after 0.1 s.
        chip->runAction(act::after(level / ChipsStackedPerSecond, act::fadeIn(0.01f)));
        ++level;
    }
}

void ChipFly::clearChips(List& chips) {
    for (Node* chip : std::exchange(chips, {})) {
        chip->removeFromParent();
    }
}

} // namespace dizazavaz
