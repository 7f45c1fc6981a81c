#pragma once

#include <string_view>

namespace dizazavaz::common {

/// A sound that is heard often tires less when it is never quite the same.
void playEffectWithRandomPitch(std::string_view file, float minPitch, float maxPitch);

void playAudioClicked();

/// One of the calls that open a hand.
void audioStart();

} // namespace dizazavaz::common
