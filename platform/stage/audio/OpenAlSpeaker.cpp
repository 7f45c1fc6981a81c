#include "platform/stage/audio/OpenAlSpeaker.hpp"

#include "platform/stage/base/Log.hpp"

#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr std::chrono::milliseconds RefillInterval{500};

ALuint makeSource(const Playback& playback) {
    ALuint source = AL_NONE;
    alGenSources(1, &source);
    alSourcef(source, AL_PITCH, playback.pitch);
    alSourcef(source, AL_GAIN, playback.gain);

    // On a circle in front of the listener, so that panning leaves the loudness alone.
    const float pan = std::clamp(playback.pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    return source;
}

/// When all sources are taken, a sound gets none and counts as over.
ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// Where there is no device, the system's sound libraries each write lines of their own on standard error.
ALCdevice* openDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    if (errors >= 0 && logLevel() >= LogLevel::Warn) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* const device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    return device;
}

} // namespace

std::unique_ptr<Speaker> Speaker::open() {
    // Without the sends of effect slots, which the stage never makes and which hold memory in every voice.
    constexpr ALCint Attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return OpenAlSpeaker::on(openDeviceQuietly(), Attributes);
}

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::on(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    ALCcontext* const context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlSpeaker>(context);
}

OpenAlSpeaker::OpenAlSpeaker(ALCcontext* context)
    : context_(context), decoder_([this](const std::stop_token& stop) { decodeUntil(stop); }) {}

OpenAlSpeaker::~OpenAlSpeaker() {
    decoder_.request_stop();
    decoder_.join();
    for (const auto& [id, voice] : voices_) {
        alDeleteSources(1, &voice.source);
    }
    voices_.clear();
    for (const auto& [path, clip] : clips_) {
        const ALuint buffer = clip.buffer.value_or(AL_NONE);
        alDeleteBuffers(1, &buffer);
    }
    ALCdevice* const device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
}

void OpenAlSpeaker::start(SoundId id, const std::string& path, SoundKind kind, const Playback& playback) {
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_[id] = {.source = makeSource(playback)};
    if (kind == SoundKind::Music) {
        voice.stream = std::make_unique<MusicStream>(path, playback.loop);
    } else {
        voice.clip = &request(path);
        alSourcei(voice.source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    }
    update(voice);
}

void OpenAlSpeaker::setGain(SoundId id, float gain) {
    const std::scoped_lock lock(mutex_);
    alSourcef(voices_.at(id).source, AL_GAIN, gain);
}

void OpenAlSpeaker::setPaused(SoundId id, bool paused) {
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_.at(id);
    voice.paused = paused;
    update(voice);
}

bool OpenAlSpeaker::isOver(SoundId id) const {
    const std::scoped_lock lock(mutex_);
    const Voice& voice = voices_.at(id);
    if (voice.stream) {
        update(voice);
        return voice.stream->isOver();
    }
    return voice.clip->buffer == ALuint{AL_NONE} || stateOf(voice.source) == AL_STOPPED;
}

void OpenAlSpeaker::stop(SoundId id) {
    const std::scoped_lock lock(mutex_);
    alDeleteSources(1, &voices_.at(id).source);
    voices_.erase(id);
}

void OpenAlSpeaker::waitForDecoder() const {
    std::unique_lock lock(mutex_);
    queueChanged_.wait(lock, [this] { return undecoded_.empty(); });
    updateAll();
}

const OpenAlSpeaker::Clip& OpenAlSpeaker::request(const std::string& path) {
    const auto [entry, isNew] = clips_.try_emplace(path, Clip{path, {}});
    if (isNew) {
        undecoded_.push_back(&entry->second);
        queueChanged_.notify_all();
    }
    return entry->second;
}

void OpenAlSpeaker::decodeUntil(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (queueChanged_.wait_for(lock, stop, RefillInterval, [this] { return !undecoded_.empty(); })) {
            Clip& clip = *undecoded_.front();
            lock.unlock();
            const ALuint buffer = SoundFile(clip.path, 1).decode(); // Only one channel can be panned.
            lock.lock();

            clip.buffer = buffer;
            undecoded_.pop_front();
            queueChanged_.notify_all();
        }
        updateAll();
    }
}

void OpenAlSpeaker::updateAll() const {
    for (const auto& [id, voice] : voices_) {
        update(voice);
    }
}

/// Brings the source into the state that the voice asks for, as far as its clip allows.
void OpenAlSpeaker::update(const Voice& voice) {
    // Read first: a stream that runs dry after the refill would start again with what it has played.
    const ALint state = stateOf(voice.source);
    if (voice.stream && !voice.paused) {
        voice.stream->refill(voice.source);
    }
    const ALuint buffer = voice.clip != nullptr ? voice.clip->buffer.value_or(AL_NONE) : AL_NONE;
    if (voice.paused) {
        alSourcePause(voice.source);
    } else if (state == AL_PAUSED || (state != AL_PLAYING && voice.stream && voice.stream->isReady())) {
        alSourcePlay(voice.source);
    } else if (state == AL_INITIAL && buffer != AL_NONE) {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(voice.source);
    }
}

} // namespace stage
