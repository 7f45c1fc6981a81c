#include "platform/stage/audio/MixingSpeaker.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/SdlThreads.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

constexpr std::chrono::milliseconds RefillInterval{500};
constexpr int WantedRate = 44100;      // That of the game's sounds, so that most need no resampling.
constexpr Uint16 FramesPerCall = 1024; // 23 ms: late enough for a busy machine, soon enough for a tap.
constexpr float SampleScale = 1.0f / 32768;

/// A sound's frames, one or two channels each.
struct Sound {
    std::span<const std::int16_t> samples;
    int channels;
    bool loops; ///< Then the first frame follows the last.

    long frames() const { return static_cast<long>(samples.size()) / channels; }
};

/// The gains on the left and the right, at the first frame and after the last.
struct Glide {
    StereoFrame from;
    StereoFrame to;
};

/// Two channels are heard as they are. One is shared between the sides, with 4.5 dB less on each in the
/// middle (0.6 of it) than on one side alone: the loudness of the game's effects beside its music.
StereoFrame gainsOf(float gain, float pan, int channels) {
    if (channels == 2) {
        return {gain, gain};
    }
    constexpr float CentreLaw = 1.5f; // cos(45°) ^ 1.5 = 0.6
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const auto side = [&](float share) { return gain * std::pow(std::max(share, 0.0f), CentreLaw); };
    return {side(std::cos(angle)), side(std::sin(angle))};
}

/// Adds the sound into `frames`, read from `position` on at `step` of its frames to each of theirs, from one
/// frame to the next in a straight line. Only frames before `readable` begin a step, unless the sound loops.
/// Returns how many of the frames it reached before the sound ran out.
std::size_t addResampled(const Sound& sound, long readable, double& position, double step,
                         std::span<StereoFrame> frames, const Glide& gains) {
    const long count = sound.frames();
    std::size_t done = 0;
    for (; done < frames.size(); ++done, position += step) {
        if (position >= static_cast<double>(readable)) {
            if (!sound.loops || count == 0) {
                break;
            }
            position = std::fmod(position, static_cast<double>(count));
        }
        const auto index = static_cast<long>(position);
        const long next = index + 1 < count ? index + 1 : (sound.loops ? 0 : index);
        const auto weight = static_cast<float>(position - static_cast<double>(index));
        const float along = static_cast<float>(done) / static_cast<float>(frames.size());
        for (std::size_t side = 0; side < 2; ++side) {
            const auto channel = std::min<std::size_t>(side, static_cast<std::size_t>(sound.channels) - 1);
            const float first = sound.samples[static_cast<std::size_t>(index * sound.channels) + channel];
            const float second = sound.samples[static_cast<std::size_t>(next * sound.channels) + channel];
            const float gain = gains.from[side] + (gains.to[side] - gains.from[side]) * along;
            frames[done][side] += (first + (second - first) * weight) * gain * SampleScale;
        }
    }
    return done;
}

Glide glideOf(float heardGain, const Playback& playback, int channels) {
    return {gainsOf(heardGain, playback.pan, channels), gainsOf(playback.gain, playback.pan, channels)};
}

/// Where there is no device, the system's sound libraries each write lines of their own on standard error.
template <class Opening>
auto quietly(const Opening& open) {
    const int errors = dup(STDERR_FILENO);
    if (errors >= 0 && logLevel() >= LogLevel::Warn) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    auto opened = open();
    dup2(errors, STDERR_FILENO);
    close(errors);
    return opened;
}

void fill(void* speaker, Uint8* bytes, int length) {
    static_cast<MixingSpeaker*>(speaker)->mix(std::span(
        reinterpret_cast<StereoFrame*>(bytes), static_cast<std::size_t>(length) / sizeof(StereoFrame)));
}

} // namespace

std::unique_ptr<Speaker> Speaker::open() {
    return MixingSpeaker::openDevice();
}

std::unique_ptr<MixingSpeaker> MixingSpeaker::openDevice() {
    const LibraryThread thread; // The engine opens its speaker on a thread of its own.
    return quietly([]() -> std::unique_ptr<MixingSpeaker> {
        const std::scoped_lock starting(startingSdl()); // Beside the window, which starts the video.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return nullptr;
        }
        auto speaker = std::make_unique<MixingSpeaker>(WantedRate);
        SDL_AudioSpec wanted{.freq = WantedRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = FramesPerCall,
                             .callback = fill,
                             .userdata = speaker.get()};
        SDL_AudioSpec obtained{};
        // A device opens paused, so that nothing is mixed before the speaker knows the rate.
        const SDL_AudioDeviceID device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        speaker->rate_ = obtained.freq;
        speaker->device_ = device;
        SDL_PauseAudioDevice(device, 0);
        return speaker;
    });
}

MixingSpeaker::MixingSpeaker(int rate)
    : rate_(rate), decoder_([this](const std::stop_token& stop) { decodeUntil(stop); }) {}

MixingSpeaker::~MixingSpeaker() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_); // Returns when the device's thread has stopped mixing.
        const std::scoped_lock starting(startingSdl());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixingSpeaker::start(SoundId id, const std::string& path, SoundKind kind, const Playback& playback) {
    auto stream = kind == SoundKind::Music ? std::make_shared<MusicStream>(path, playback.loop) : nullptr;
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_[id] = {.playback = playback, .heardGain = playback.gain};
    if (stream) {
        voice.stream = std::move(stream);
        streamStarted_ = true;
        queueChanged_.notify_all();
    } else {
        voice.clip = &request(path);
    }
}

void MixingSpeaker::setGain(SoundId id, float gain) {
    const std::scoped_lock lock(mutex_);
    voices_.at(id).playback.gain = gain;
}

void MixingSpeaker::setPaused(SoundId id, bool paused) {
    const std::scoped_lock lock(mutex_);
    voices_.at(id).paused = paused;
}

bool MixingSpeaker::isOver(SoundId id) const {
    const std::scoped_lock lock(mutex_);
    return voices_.at(id).over;
}

void MixingSpeaker::stop(SoundId id) {
    const std::scoped_lock lock(mutex_);
    voices_.erase(id);
}

void MixingSpeaker::mix(std::span<StereoFrame> frames) {
    std::ranges::fill(frames, StereoFrame{});
    const std::scoped_lock lock(mutex_);
    for (auto& [id, voice] : voices_) {
        if (!voice.paused && !voice.over) {
            voice.stream ? mixStream(voice, frames) : mixEffect(voice, frames);
            voice.heardGain = voice.playback.gain;
        }
    }
    for (StereoFrame& frame : frames) {
        for (float& sample : frame) {
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
    }
}

void MixingSpeaker::mixEffect(Voice& voice, std::span<StereoFrame> frames) const {
    const Clip& clip = *voice.clip;
    if (!clip.decoded) {
        return; // It begins when it has been decoded.
    }
    const Sound sound{clip.samples, 1, voice.playback.loop};
    if (clip.samples.empty() || clip.rate <= 0 ||
        addResampled(sound, sound.frames(), voice.position, stepOf(voice, clip.rate), frames,
                     glideOf(voice.heardGain, voice.playback, 1)) < frames.size()) {
        voice.over = true;
    }
}

void MixingSpeaker::mixStream(Voice& voice, std::span<StereoFrame> frames) {
    MusicStream& stream = *voice.stream;
    const double step = stepOf(voice, stream.rate());
    const auto wanted =
        static_cast<long>(std::ceil(voice.position + step * static_cast<double>(frames.size())));
    const long queued = stream.copyQueued(queuedSamples_, wanted + 2);
    // Until the track has ended, the last queued frame waits for the one that it leads to.
    const bool ended = stream.hasEnded(queued);
    const Sound sound{queuedSamples_, std::max(stream.channels(), 1), false};
    const std::size_t done = addResampled(sound, ended ? queued : queued - 1, voice.position, step, frames,
                                          glideOf(voice.heardGain, voice.playback, sound.channels));
    const long heard = std::min(static_cast<long>(voice.position), queued);
    stream.drop(heard);
    voice.position -= static_cast<double>(heard);
    voice.over = ended && done < frames.size();
}

double MixingSpeaker::stepOf(const Voice& voice, int rate) const {
    return voice.playback.pitch * rate / rate_;
}

const MixingSpeaker::Clip& MixingSpeaker::request(const std::string& path) {
    const auto [entry, isNew] = clips_.try_emplace(path, Clip{.path = path});
    if (isNew) {
        undecoded_.push_back(&entry->second);
        queueChanged_.notify_all();
    }
    return entry->second;
}

void MixingSpeaker::waitForDecoder() {
    {
        std::unique_lock lock(mutex_);
        queueChanged_.wait(lock, [this] { return undecoded_.empty(); });
    }
    refillStreams();
}

void MixingSpeaker::decodeUntil(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        queueChanged_.wait_for(lock, stop, RefillInterval,
                               [this] { return !undecoded_.empty() || streamStarted_; });
        streamStarted_ = false;
        if (!undecoded_.empty()) {
            Clip& clip = *undecoded_.front();
            lock.unlock();
            SoundFile file(clip.path, 1); // Only one channel can be panned.
            std::vector<std::int16_t> samples = file.decode();
            lock.lock();

            clip.samples = std::move(samples);
            clip.rate = file.rate();
            clip.decoded = true;
            undecoded_.pop_front();
            queueChanged_.notify_all();
        }
        lock.unlock();
        refillStreams();
        lock.lock();
    }
}

void MixingSpeaker::refillStreams() {
    const std::scoped_lock refilling(refilling_);
    std::vector<std::shared_ptr<MusicStream>> streams;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [id, voice] : voices_) {
            if (voice.stream && !voice.paused) {
                streams.push_back(voice.stream);
            }
        }
    }
    for (const auto& stream : streams) {
        stream->refill();
    }
}

} // namespace stage
