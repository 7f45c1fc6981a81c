/*
 * Plays the game's common sound effects, some with a pitch drawn anew for each playing.
 */
#include "Classes/Game/Common/Sounds.hpp"

#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/base/Log.hpp"
#include "rules/core/Random.hpp"

namespace dizazavaz::common {

using engine::core::Random;

void playEffectWithRandomPitch(std::string_view file, float minPitch, float maxPitch) {
    stage::Audio::current().playEffect(file, {.pitch = Random::real(minPitch, maxPitch)});
}

void playAudioClicked() {
    stage::Audio::current().playEffect("button-click.mp3");
}

void audioStart() {
    constexpr unsigned CallCount = 3;
    // The number drawn becomes part of the file name, so `CallCount` must match the files present.
    // The pitch varies by 2.5 percent either way.
    playEffectWithRandomPitch(stage::format("start_%u.mp3", Random::below(CallCount)), 0.975f, 1.025f);
}

} // namespace dizazavaz::common
