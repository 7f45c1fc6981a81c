#include "platform/stage/audio/MixingSpeaker.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/SdlThreads.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace stage {
namespace {

constexpr std::chrono::milliseconds RefillInterval{500};
constexpr int UsualRate = 44100; ///< Of the game's sounds, and of a device until one says otherwise.
constexpr float SampleScale = 1.0f / 32768;
/// Long enough that a wave cut off mid-swing is not heard as a click, short enough to seem at once.
constexpr float FadeSeconds = 0.005f;

/// A sound's frames, one or two channels each.
struct Sound {
    std::span<const std::int16_t> samples;
    int channels;
    bool loops; ///< Then the first frame follows the last.

    long frames() const { return static_cast<long>(samples.size()) / channels; }
};

/// The gains on the left and the right, at the first frame and after the last, and a fade on both: its
/// level before the first frame, and its change with each frame, to neither side of 0 and 1.
struct Glide {
    StereoFrame from;
    StereoFrame to;
    float fade = 1;
    float fadeStep = 0;

    float at(std::size_t side, std::size_t frame, float along) const {
        const float level = std::clamp(fade + fadeStep * static_cast<float>(frame + 1), 0.0f, 1.0f);
        return (from[side] + (to[side] - from[side]) * along) * level;
    }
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
            frames[done][side] +=
                (first + (second - first) * weight) * gains.at(side, done, along) * SampleScale;
        }
    }
    return done;
}

Glide glideOf(float heardGain, const Playback& playback, int channels, float fade, float fadeStep) {
    return {gainsOf(heardGain, playback.pan, channels), gainsOf(playback.gain, playback.pan, channels), fade,
            fadeStep};
}

} // namespace

/// What the speaker and the thread that keeps its device share. That thread may be held for as long as the
/// system takes to answer, and outlives the speaker then.
struct MixingSpeaker::Link {
    explicit Link(std::unique_ptr<SoundDevice> device, MixingSpeaker& speaker)
        : device(std::move(device)), speaker(&speaker) {}

    std::unique_ptr<SoundDevice> device;
    std::mutex mutex;
    std::condition_variable_any changed;
    MixingSpeaker* speaker; ///< Null once it has gone.
    bool started = false;   ///< The device asks the speaker for frames.
};

std::unique_ptr<Speaker> Speaker::open() {
    return std::make_unique<MixingSpeaker>(SoundDevice::systemDefault());
}

MixingSpeaker::MixingSpeaker(int rate)
    : rate_(rate), attached_(true), decoder_([this](const std::stop_token& stop) { decodeUntil(stop); }) {}

MixingSpeaker::MixingSpeaker(std::unique_ptr<SoundDevice> device, DevicePatience patience)
    : rate_(UsualRate),
      attached_(false),
      unheardSince_(Clock::now()),
      link_(std::make_shared<Link>(std::move(device), *this)),
      patience_(patience),
      decoder_([this](const std::stop_token& stop) { decodeUntil(stop); }) {}

MixingSpeaker::~MixingSpeaker() {
    if (link_) {
        const std::scoped_lock lock(link_->mutex);
        if (link_->started) {
            link_->device->pause();
        }
        link_->speaker = nullptr;
    }
    if (keeper_.joinable()) {
        keeper_.request_stop();
        keeper_.detach(); // It closes the device, or gives up on it, once the system answers.
    }
}

void MixingSpeaker::openDevice() {
    if (link_ && !keeper_.joinable()) {
        keeper_ = std::jthread([link = link_, patience = patience_](const std::stop_token& stop) {
            keepDevice(link, patience, stop);
        });
    }
}

void MixingSpeaker::keepDevice(const std::shared_ptr<Link>& link, DevicePatience patience,
                               const std::stop_token& stop) {
    const LibraryThread thread;
    bool warned = false;
    bool lost = false;
    std::unique_lock lock(link->mutex);
    while (!stop.stop_requested() && link->speaker != nullptr) {
        MixingSpeaker& speaker = *link->speaker;
        lock.unlock();
        const int rate =
            link->device->open([&speaker](std::span<StereoFrame> frames) { speaker.mix(frames); });
        lock.lock();
        if (rate > 0 && link->speaker != nullptr && !stop.stop_requested()) {
            speaker.attach(rate);
            link->device->start();
            link->started = true;
            if (std::exchange(lost, false)) {
                log(LogLevel::Info, StageTag, "the sound device is back");
            }
            while (!link->changed.wait_for(lock, stop, patience.forLoss,
                                           [&] { return link->device->isLost(); })) {
                if (stop.stop_requested()) {
                    return; // The speaker has paused the device, and its device closes as the link goes.
                }
            }
            link->device->pause();
            link->started = false;
            speaker.detach();
            lost = true;
            log(LogLevel::Info, StageTag, "the sound device was lost: going on in silence");
            lock.unlock();
            link->device->close();
            lock.lock();
            continue; // Another may be there already.
        }
        if (rate == 0 && !std::exchange(warned, true) && !lost) {
            log(LogLevel::Warn, StageTag, "no sound device: going on in silence");
        }
        link->changed.wait_for(lock, stop, patience.forDevice, [] { return false; });
    }
}

void MixingSpeaker::attach(int rate) {
    const std::scoped_lock lock(mutex_);
    passUnheard();
    rate_ = rate;
    attached_ = true;
    for (auto& [id, voice] : voices_) {
        voice.fade = voice.begun ? 0 : voice.fade; // What the clock has taken part of comes in softly.
    }
}

void MixingSpeaker::detach() {
    const std::scoped_lock lock(mutex_);
    attached_ = false;
    unheardSince_ = Clock::now();
}

void MixingSpeaker::passUnheard() const {
    if (attached_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    const double frames =
        std::chrono::duration<double>(now - std::exchange(unheardSince_, now)).count() * rate_;
    for (auto next = voices_.begin(); next != voices_.end();) {
        Voice& voice = next->second;
        if (voice.stopped) {
            next = voices_.erase(next);
            continue;
        }
        ++next;
        voice.fade = voice.paused ? 0 : 1;
        voice.heardGain = voice.playback.gain;
        if (voice.paused || voice.over) {
            continue;
        }
        if (voice.stream) {
            // The music holds, and only ends where it would have.
            voice.unheard += stepOf(voice, voice.stream->rate()) * frames;
            voice.over = !voice.playback.loop &&
                         voice.unheard >= static_cast<double>(voice.stream->framesLeft()) - voice.position;
        } else if (const Clip& clip = *voice.clip; clip.decoded) {
            const auto count = static_cast<double>(clip.samples.size());
            voice.position += clip.rate > 0 ? stepOf(voice, clip.rate) * frames : count;
            voice.begun = true;
            if (voice.position >= count) {
                voice.over = !voice.playback.loop || count == 0 || clip.rate <= 0;
                voice.position = voice.over ? count : std::fmod(voice.position, count);
            }
        }
    }
}

void MixingSpeaker::start(SoundId id, const std::string& path, SoundKind kind, const Playback& playback) {
    auto stream = kind == SoundKind::Music ? std::make_shared<MusicStream>(path, playback.loop) : nullptr;
    const std::scoped_lock lock(mutex_);
    passUnheard();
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
    passUnheard();
    Voice& voice = voices_.at(id);
    voice.paused = paused;
    if (!voice.begun) {
        voice.fade = paused ? 0 : 1; // Nothing of it has been heard, to fade from.
    }
}

bool MixingSpeaker::isOver(SoundId id) const {
    const std::scoped_lock lock(mutex_);
    passUnheard();
    return voices_.at(id).over;
}

void MixingSpeaker::stop(SoundId id) {
    const std::scoped_lock lock(mutex_);
    passUnheard();
    const auto voice = voices_.find(id);
    if (voice == voices_.end()) {
        return;
    }
    if (!attached_ || !voice->second.begun || voice->second.over || voice->second.fade == 0) {
        voices_.erase(voice);
    } else {
        voice->second.stopped = true;
    }
}

void MixingSpeaker::mix(std::span<StereoFrame> frames) {
    std::ranges::fill(frames, StereoFrame{});
    const std::scoped_lock lock(mutex_);
    const float fadeStep = 1 / (FadeSeconds * static_cast<float>(rate_));
    for (auto next = voices_.begin(); next != voices_.end();) {
        Voice& voice = next->second;
        mixVoice(voice, frames, fadeStep);
        next = voice.stopped && (voice.fade == 0 || voice.over) ? voices_.erase(next) : std::next(next);
    }
    for (StereoFrame& frame : frames) {
        for (float& sample : frame) {
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
    }
}

/// A voice that pauses or stops is mixed only until it has faded.
void MixingSpeaker::mixVoice(Voice& voice, std::span<StereoFrame> frames, float fadeStep) {
    const bool fading = voice.paused || voice.stopped;
    if (voice.over || (fading && voice.fade == 0) || (voice.clip != nullptr && !voice.clip->decoded)) {
        return; // An effect begins when it has been decoded.
    }
    const float step = fading ? -fadeStep : fadeStep;
    const auto count =
        fading ? std::min(frames.size(), static_cast<std::size_t>(std::ceil(voice.fade / fadeStep)))
               : frames.size();
    voice.stream ? mixStream(voice, frames.first(count), step) : mixEffect(voice, frames.first(count), step);
    voice.heardGain = voice.playback.gain;
    voice.fade = std::clamp(voice.fade + step * static_cast<float>(count), 0.0f, 1.0f);
    voice.begun = true;
}

void MixingSpeaker::mixEffect(Voice& voice, std::span<StereoFrame> frames, float fadeStep) const {
    const Clip& clip = *voice.clip;
    const Sound sound{clip.samples, 1, voice.playback.loop};
    if (clip.samples.empty() || clip.rate <= 0 ||
        addResampled(sound, sound.frames(), voice.position, stepOf(voice, clip.rate), frames,
                     glideOf(voice.heardGain, voice.playback, 1, voice.fade, fadeStep)) < frames.size()) {
        voice.over = true;
    }
}

void MixingSpeaker::mixStream(Voice& voice, std::span<StereoFrame> frames, float fadeStep) {
    MusicStream& stream = *voice.stream;
    const double step = stepOf(voice, stream.rate());
    const auto wanted =
        static_cast<long>(std::ceil(voice.position + step * static_cast<double>(frames.size())));
    const long queued = stream.copyQueued(queuedSamples_, wanted + 2);
    // Until the track has ended, the last queued frame waits for the one that it leads to.
    const bool ended = stream.hasEnded(queued);
    const Sound sound{queuedSamples_, std::max(stream.channels(), 1), false};
    const std::size_t done =
        addResampled(sound, ended ? queued : queued - 1, voice.position, step, frames,
                     glideOf(voice.heardGain, voice.playback, sound.channels, voice.fade, fadeStep));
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
