#pragma once

#include <memory>
#include <string>

namespace stage {

/// Names one playing of a sound, and is never used twice.
using SoundId = unsigned;
inline constexpr SoundId NoSound = 0;

enum class SoundKind { Effect, Music };

struct Playback {
    bool loop = false;
    float pitch = 1; ///< A factor on the speed.
    float pan = 0;   ///< From -1, left, to 1, right.
    float gain = 1;
};

/// Where `Audio` sends its sounds, each given by the full path of its file. This base is silence, in which
/// every sound is over at once.
class Speaker {
public:
    /// For the system's default sound device, once asked to open it.
    static std::unique_ptr<Speaker> open();

    virtual ~Speaker() = default;

    /// Opens the device on a thread of its own, and again whenever it is lost, while sounds go on. Until
    /// there is one they go on unheard, by the clock, and a device that never opens is said in one line.
    virtual void openDevice() {}

    virtual void prepareEffect(const std::string& /*path*/) {}
    virtual void start(SoundId, const std::string& /*path*/, SoundKind, const Playback&) {}

    /// These take only sounds that were started and not yet stopped. Every sound is stopped in the end, also
    /// one that is over.
    virtual void setGain(SoundId, float) {}
    virtual void setPaused(SoundId, bool) {}
    virtual bool isOver(SoundId) const { return true; }
    virtual void stop(SoundId) {}
};

} // namespace stage
