#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace stage {

/// Left and right.
using StereoFrame = std::array<float, 2>;

/// The system's default sound device, which asks for its frames from a thread of its own. One thread opens,
/// starts and closes it; `pause` may come from another. Not a public header.
class SoundDevice {
public:
    /// Replaces the frames with what is to be heard in them.
    using Fill = std::function<void(std::span<StereoFrame>)>;

    /// SDL's.
    static std::unique_ptr<SoundDevice> systemDefault();

    virtual ~SoundDevice() = default;

    /// Opens the device, paused, and returns the frames a second at which it will ask, or 0 where there is
    /// none. Takes as long as the system does: 0.1 s where there is no device, and 30 s or more where a sound
    /// server takes the connection and never answers.
    virtual int open(Fill fill) = 0;

    /// From then on the open device asks for frames, until it is paused, lost or closed.
    virtual void start() = 0;

    /// Returns when the device has stopped asking for frames, at most as long as one call of `fill`.
    virtual void pause() = 0;

    /// Whether the open device has gone since: unplugged, or its sound server ended.
    virtual bool isLost() const = 0;

    virtual void close() = 0;
};

} // namespace stage
