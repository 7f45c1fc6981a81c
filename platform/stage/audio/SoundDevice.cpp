#include "platform/stage/audio/SoundDevice.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/SdlThreads.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <utility>

namespace stage {
namespace {

constexpr int WantedRate = 44100;      // That of the game's sounds, so that most need no resampling.
constexpr Uint16 FramesPerCall = 1024; // 23 ms: late enough for a busy machine, soon enough for a tap.

/// Where there is no sound card, ALSA writes a dozen lines of its own on standard error as the device is
/// looked for. Its handler of errors is one for the whole process, and only ALSA's own lines go to it: so
/// they are dropped while the device opens, and what other threads write meanwhile is still seen. The
/// library is the one that SDL loads, and stays loaded.
class QuietAlsa {
public:
    explicit QuietAlsa(bool quiet) : quiet_(quiet && setHandler() != nullptr) {
        if (quiet_) {
            setHandler()(drop);
        }
    }

    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

    ~QuietAlsa() {
        if (quiet_) {
            setHandler()(nullptr); // ALSA's own again.
        }
    }

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    static void drop(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

    static SetHandler setHandler() {
        static const SetHandler found = [] {
            void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a library hands out functions
            // untyped.
            return library != nullptr
                       ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))
                       : nullptr;
        }();
        return found;
    }

    bool quiet_;
};

class SdlDevice final : public SoundDevice {
public:
    ~SdlDevice() override { close(); }

    int open(Fill fill) override {
        fill_ = std::move(fill);
        // A debugging player sees what the libraries say the first time, and not again every few seconds.
        const QuietAlsa quiet(logLevel() >= LogLevel::Warn || std::exchange(looked_, true));
        const std::scoped_lock starting(startingSdl());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return 0;
        }
        SDL_AudioSpec wanted{.freq = WantedRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = FramesPerCall,
                             .callback = call,
                             .userdata = this};
        SDL_AudioSpec obtained{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return 0;
        }
        return obtained.freq;
    }

    void start() override { SDL_PauseAudioDevice(device_, 0); }
    void pause() override { SDL_PauseAudioDevice(device_, 1); }
    bool isLost() const override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

    void close() override {
        if (device_ != 0) {
            SDL_CloseAudioDevice(std::exchange(device_, 0)); // Returns when its thread has stopped asking.
            const std::scoped_lock starting(startingSdl());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

private:
    static void call(void* device, Uint8* bytes, int length) {
        static_cast<SdlDevice*>(device)->fill_(std::span(
            reinterpret_cast<StereoFrame*>(bytes), static_cast<std::size_t>(length) / sizeof(StereoFrame)));
    }

    Fill fill_;
    SDL_AudioDeviceID device_ = 0;
    bool looked_ = false;
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::systemDefault() {
    return std::make_unique<SdlDevice>();
}

} // namespace stage
