/*
 * Checks sound from the request to play down to the rendered samples. Most tests have no device:
 * they wait for the decoder and then call mix() themselves, so time passes by the frames asked for
 * and not by the clock. Sounds writes the tones they play, and ThreadedAudio puts Audio on top of
 * a speaker that the test can still reach. The device tests use StandInDevice, which the test
 * switches on, loses and pulls frames from, or a server that never answers.
 */
#include "platform/stage/audio/Audio.hpp"

#include "platform/stage/audio/MixingSpeaker.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/MuteServer.hpp"
#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>
#include <sndfile.hh>
#include <thread>

namespace stage {
namespace {

using namespace testing;

using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr float ToneHertz = 440;
// Peaks below this count as silence. It is a five-hundredth of the tone's own peak of 0.5.
constexpr float Silent = 0.001f;

/// Looks every millisecond until `holds`, for longer than even a busy machine takes.
bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!holds() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more, so that what came true during the last sleep still counts. This also
    // happens after a success, so `holds` must stay true once it has been.
    return holds();
}

// Takes the larger magnitude of both sides, so a swing to -0.5 counts as 0.5. No frames give 0.
float loudest(std::span<const StereoFrame> frames) {
    float peak = 0;
    for (const auto [left, right] : frames) {
        peak = std::max({peak, std::abs(left), std::abs(right)});
    }
    return peak;
}

/// The largest change from one frame to the next.
float steepest(std::span<const StereoFrame> frames) {
    float step = 0;
    // Starts at the second frame, so an empty span or a single frame gives 0. Each side is
    // compared with itself, and a difference between left and right does not count.
    for (std::size_t frame = 1; frame < frames.size(); ++frame) {
        for (std::size_t side = 0; side < 2; ++side) {
            step = std::max(step, std::abs(frames[frame][side] - frames[frame - 1][side]));
        }
    }
    return step;
}

struct Sounds : Test {
    Sounds() {
        writeTone("mono.mp3", 1);
        writeTone("stereo.mp3", 2);
    }

    /// One second of it.
    void writeTone(const char* name, int channels) const {
        std::vector<float> samples;
        for (int frame = 0; frame < Rate; ++frame) {
            const float phase = 2 * std::numbers::pi_v<float> * ToneHertz * static_cast<float>(frame) / Rate;
            // Interleaved: a frame's value goes in once per channel. Halving the sine gives the
            // peak of 0.5 that the tests expect.
            samples.insert(samples.end(), channels, std::sin(phase) / 2);
        }
        // writef counts frames and not samples, so Rate is one second for one channel or two. The
        // temporary handle closes the file at the end of the statement, before anything plays it.
        SndfileHandle(root.path() / name, SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, channels,
                      Rate)
            .writef(samples.data(), Rate);
    }

    support::LogCapture log;
    support::TempFolder root;
    // Declared after root, whose path it takes.
    FileSystem files{root.path()};
};

/// The real decoder thread and mixer, rendering into memory.
struct ThreadedAudio : Sounds {
    struct Heard {
        float left = 0;
        float right = 0;
        float hertz = 0;
    };

    // Audio owns the speaker. The plain pointer kept here lets the tests mix and wait, and is good
    // as long as audio lives.
    std::unique_ptr<Speaker> openSpeaker() {
        auto opened = std::make_unique<MixingSpeaker>(Rate);
        speaker = opened.get();
        return opened;
    }

    // Waits for the decoder first, so the result does not hang on how the threads happen to run.
    // The whole length is asked of one mix() call: 20 seconds are 882000 frames at once.
    std::vector<StereoFrame> render(float seconds) const {
        speaker->waitForDecoder();
        std::vector<StereoFrame> frames(static_cast<std::size_t>(seconds * Rate));
        speaker->mix(frames);
        return frames;
    }

    /// The peaks and the pitch of the second tenth of a second from now, when changes have settled.
    Heard listen() const {
        constexpr float Tenth = 0.1f;
        render(Tenth);
        Heard heard;
        float previous = 0;
        for (const auto [left, right] : render(Tenth)) {
            heard.left = std::max(heard.left, left);
            heard.right = std::max(heard.right, right);
            // Each rise of the left side through zero is one wave, worth 1 / 0.1 = 10 Hz: 44 rises
            // give 440. With steps of 10 Hz, the pitch can only be checked roughly, hence the
            // tolerance of 15.
            heard.hertz += previous < 0 && left >= 0 ? 1 / Tenth : 0;
            previous = left;
        }
        return heard;
    }

    // Has to stay above audio: openSpeaker() sets it while audio is being initialized, and
    // declared later it would be reset to null afterwards.
    MixingSpeaker* speaker = nullptr;
    Audio audio{openSpeaker()};
};

TEST_F(ThreadedAudio, AnEffectIsHeardWithItsPitchPanGainAndVolume) {
    // Stops each effect before the next starts, so that no two are heard together.
    const auto heardWith = [&](const Playback& playback) {
        const SoundId id = audio.playEffect("stereo.mp3", playback);
        const Heard heard = listen();
        audio.stopEffect(id);
        return heard;
    };
    const Heard plain = heardWith({});
    EXPECT_GT(plain.left, 0.2f);
    EXPECT_NEAR(plain.right, plain.left, 0.01);
    EXPECT_NEAR(plain.hertz, ToneHertz, 15);
    EXPECT_NEAR(heardWith({.pitch = 1.5f}).hertz, ToneHertz * 1.5f, 15);

    const Heard left = heardWith({.pan = -1});
    EXPECT_GT(left.left, 10 * left.right);
    const Heard right = heardWith({.pan = 1});
    EXPECT_GT(right.right, 10 * right.left);
    EXPECT_NEAR(right.right, left.left, 0.01);

    // Music at 0 must leave effects alone. The gain of 0.5 and the volume of 0.5 multiply to a
    // quarter of the plain peak.
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0.5f);
    EXPECT_NEAR(heardWith({.gain = 0.5f}).left, plain.left / 4, 0.01);
}

TEST_F(ThreadedAudio, ALoopGoesOnUntilItsOwnIdIsStopped) {
    const SoundId once = audio.playEffect("mono.mp3");
    // Longer than the one-second tone, so the effect is over. The volume set next must not bring
    // it back.
    render(1.5f);
    audio.setEffectsVolume(1);
    EXPECT_LT(listen().left, Silent);

    const SoundId loop = audio.playEffect("mono.mp3", {.loop = true});
    // Neither the id of an effect long over nor NoSound may touch the loop.
    audio.stopEffect(once);
    audio.stopEffect(NoSound);
    render(2.5f);
    EXPECT_GT(listen().left, 0.2f);
    audio.stopEffect(loop);
    EXPECT_LT(listen().left, Silent);
}

TEST_F(ThreadedAudio, MusicPausesResumesFollowsItsVolumeAndEnds) {
    // Replaced at once by the next track. Were this loop still going, the music would not be over
    // at the end of the test.
    audio.playMusic("mono.mp3", true);
    audio.playMusic("stereo.mp3", false);
    audio.pauseMusic();
    // Twice the track's length, so music that ran on while paused would have nothing left to
    // resume.
    render(2);
    EXPECT_LT(listen().left, Silent);
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.resumeMusic();
    EXPECT_NEAR(listen().left, 0.5f, 0.05);
    audio.setMusicVolume(0);
    EXPECT_LT(listen().left, Silent);
    EXPECT_TRUE(audio.isMusicPlaying());
    // With the two listens of 0.2 s each, this makes 1.4 s since the resume, past the end of the
    // track. Until then, silent music still counts as playing.
    render(1);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(ThreadedAudio, LoopingMusicOutlastsWhatWasDecodedAheadAndAStall) {
    audio.playMusic("stereo.mp3", true);
    // render() waits for the decoder before it mixes and not during it, so 20 seconds in one call
    // can outrun what is decoded. The music must be back at its level when listened to afterwards.
    for (const float seconds : {1.3f, 2.0f, 20.0f, 1.0f}) {
        render(seconds);
        EXPECT_NEAR(listen().left, 0.5f, 0.05) << seconds;
    }
}

TEST_F(ThreadedAudio, SuspendingHoldsEverySoundAndLeavesPausedMusicPaused) {
    // The effect is on the left only and the music on both sides, so the right side tells whether
    // the music is heard.
    audio.playEffect("mono.mp3", {.pan = -1});
    audio.playMusic("stereo.mp3", true);
    listen();
    audio.setSuspended(true);
    // Twice the effect's length: it is heard below only if its time stood still too.
    render(2);
    EXPECT_LT(listen().left, Silent);

    audio.pauseMusic();
    audio.setSuspended(false);
    const Heard heard = listen();
    EXPECT_GT(heard.left, 0.2f);
    EXPECT_LT(heard.right, 0.05f);
}

TEST_F(ThreadedAudio, BadFilesAreReportedAndFinishedEffectsMakeRoom) {
    root.write("junk.mp3", "no sound");
    EXPECT_EQ(audio.playEffect("missing.mp3"), NoSound);
    // At pitch 50 the tone lasts 1 / 50 = 0.02 s, so each round's 0.03 s outlasts it and its place
    // must come free. The junk file is played 400 times, but reported once.
    for (int time = 0; time < 400; ++time) {
        audio.playEffect("junk.mp3");
        audio.playEffect("mono.mp3", {.pitch = 50});
        render(0.03f);
    }
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("missing.mp3"), HasSubstr("junk.mp3")));
    audio.playEffect("mono.mp3");
    EXPECT_GT(listen().left, 0.2f);
}

TEST_F(ThreadedAudio, APitchThatIsNoPositiveNumberIsRefusedAndOneTooLowIsBounded) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    for (const float pitch : {0.0f, -1.0f, -Infinite, Infinite, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(audio.playEffect("mono.mp3", {.pitch = pitch}), NoSound) << pitch;
        render(0.1f);
    }
    EXPECT_THAT(log.take(LogLevel::Error), Each(HasSubstr("mono.mp3")));

    // Four octaves down, its second lasts sixteen.
    const SoundId slow = audio.playEffect("mono.mp3", {.pitch = 1e-30f});
    // Still going after 15 s and over after 17. Without a lower bound, a pitch of 1e-30 would
    // never get there.
    render(15);
    EXPECT_FALSE(speaker->isOver(slow));
    render(2);
    EXPECT_TRUE(speaker->isOver(slow));
}

TEST_F(ThreadedAudio, AnEffectIsDecodedWhenItIsFirstPlayed) {
    root.write("junk.mp3", "no sound");
    // Preloading a bad file says nothing. The complaint comes with the first play, since only then
    // is the file decoded.
    audio.preloadEffect("junk.mp3");
    speaker->waitForDecoder();
    EXPECT_THAT(log.take(AssetTag), IsEmpty());
    audio.playEffect("junk.mp3");
    speaker->waitForDecoder();
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("junk.mp3")));
}

TEST_F(Sounds, MusicAtAnotherRateIsHeardAtItsPitchWithoutASeamWhereTheDeviceAsksInSmallParts) {
    constexpr int DeviceRate = 48000;
    constexpr std::size_t FramesPerCall = 1024;
    MixingSpeaker speaker(DeviceRate);
    speaker.start(1, (root.path() / "stereo.mp3").string(), SoundKind::Music, {.loop = true});
    speaker.waitForDecoder();

    std::vector<StereoFrame> heard;
    // 48000 / 1024 makes 46 calls, or 47104 frames. That covers the stretch examined below, which
    // ends at frame 43200.
    for (std::size_t call = 0; call < DeviceRate / FramesPerCall; ++call) {
        std::vector<StereoFrame> frames(FramesPerCall);
        speaker.mix(frames);
        heard.insert(heard.end(), frames.begin(), frames.end());
    }
    // Between the encoder's silences at the start and the end, over the first decoded part's end.
    const std::span tone(heard.begin() + DeviceRate / 10, heard.begin() + 9 * DeviceRate / 10);
    float crossings = 0;
    float steepest = 0;
    for (std::size_t frame = 1; frame < tone.size(); ++frame) {
        crossings += tone[frame - 1][0] < 0 && tone[frame][0] >= 0 ? 1 : 0;
        steepest = std::max(steepest, std::abs(tone[frame][0] - tone[frame - 1][0]));
    }
    // The stretch lasts 0.8 s, so 440 Hz means 352 rises, and the tolerance of 5 Hz is 4 of them.
    EXPECT_NEAR(crossings / 0.8f, ToneHertz, 5);
    // A tone of 0.5 moves at most 2 pi f / rate x 0.5 from one frame to the next.
    EXPECT_LT(steepest, 1.2f * std::numbers::pi_v<float> * ToneHertz / DeviceRate);
}

TEST_F(Sounds, ALoopingTrackCutShortIsSaidToBeOffOnlyOnce) {
    const auto whole = std::filesystem::file_size(root.path() / "stereo.mp3");
    std::filesystem::copy_file(root.path() / "stereo.mp3", root.path() / "cut.mp3");
    std::filesystem::resize_file(root.path() / "cut.mp3", whole / 2);
    MixingSpeaker speaker(Rate);
    // Begun before the sound starts, since the decoder's thread may write at any moment after
    // that.
    testing::internal::CaptureStderr();
    speaker.start(1, (root.path() / "cut.mp3").string(), SoundKind::Music, {.loop = true});
    std::vector<StereoFrame> frames(Rate / 10);
    // Four seconds in all, so the track goes round about eight times, each a chance to repeat the
    // message.
    for (int tenth = 0; tenth < 40; ++tenth) { // Half a second a time round.
        speaker.waitForDecoder();
        speaker.mix(frames);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GT(loudest(frames), 0.2f);
    // Splitting at a word gives one part more than the word occurs, so the distance less one
    // counts the messages.
    EXPECT_LE(std::ranges::distance(std::views::split(said, std::string_view("Xing"))) - 1, 1) << said;
}

TEST_F(Sounds, PauseResumeAndStopFadeWithStepsNoLargerThanTheMusicsOwn) {
    constexpr std::size_t FramesPerCall = 777; // So that each change falls mid-wave.
    MixingSpeaker speaker(Rate);
    speaker.start(1, (root.path() / "stereo.mp3").string(), SoundKind::Music, {.loop = true});
    speaker.waitForDecoder();
    std::vector<StereoFrame> heard;
    /// With the frame before, from which the first steps.
    const auto play = [&](float seconds) {
        // The index of the last frame heard so far, or 0 when there is none. After the first 0.1
        // s, for instance, 6 calls have given 6 x 777 = 4662 frames, and the next stretch starts
        // at 4661.
        const std::size_t from = std::max<std::size_t>(heard.size(), 1) - 1;
        for (std::size_t frames = 0; frames < static_cast<std::size_t>(seconds * Rate);
             frames += FramesPerCall) {
            heard.resize(heard.size() + FramesPerCall);
            // The span is taken anew each time, because resizing may move the frames.
            speaker.mix(std::span(heard).last(FramesPerCall));
        }
        return std::vector(heard.begin() + static_cast<std::ptrdiff_t>(from), heard.end());
    };
    play(0.1f); // The encoder's silence.
    const float own = steepest(play(0.2f));
    speaker.setPaused(1, true);
    const auto paused = play(0.1f);
    speaker.setPaused(1, false);
    const auto resumed = play(0.1f);
    speaker.stop(1);
    const auto stopped = play(0.1f);

    // Each stretch includes the frame before the change, so a click at the very moment of the
    // change is measured too.
    EXPECT_LT(steepest(paused), own * 1.1f);
    EXPECT_LT(steepest(resumed), own * 1.1f);
    EXPECT_LT(steepest(stopped), own * 1.1f);
    // Within a few milliseconds.
    EXPECT_LT(loudest(std::span(paused).subspan(Rate / 50)), Silent);
    // Skips 44100 / 50 = 882 frames, or 20 ms. By then each fade must be over: at the full 0.5
    // after a resume, at silence after a pause or a stop.
    EXPECT_NEAR(loudest(std::span(resumed).subspan(Rate / 50)), 0.5f, 0.05f);
    EXPECT_LT(loudest(std::span(stopped).subspan(Rate / 50)), Silent);
}

/// Opened or not as the test says, and asked for frames by the test.
class StandInDevice final : public SoundDevice {
public:
    // Shared between the test and the device, which the speaker owns. The flags and counts are
    // atomic because the speaker's thread uses them while the test does, and fill is guarded by
    // the mutex.
    struct State {
        std::atomic<bool> there = false;
        std::atomic<bool> lost = false;
        std::atomic<bool> started = false;
        std::atomic<int> opened = 0;
        std::atomic<int> looks = 0;
        std::mutex mutex;
        Fill fill;

        // Asks for frames as a device would, but on the test's thread and only when called. It
        // needs an open() that succeeded before, since that is what sets fill.
        std::vector<StereoFrame> heard(float seconds) {
            std::vector<StereoFrame> frames(static_cast<std::size_t>(seconds * Rate));
            const std::scoped_lock lock(mutex);
            fill(frames);
            return frames;
        }
    };

    explicit StandInDevice(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Gives the rate, or 0 when there is no device. Every try counts as a look, but only a success
    // counts as opened and clears the loss.
    int open(Fill fill) override {
        ++state_->looks;
        if (!state_->there) {
            return 0;
        }
        const std::scoped_lock lock(state_->mutex);
        state_->fill = std::move(fill);
        state_->lost = false;
        ++state_->opened;
        return Rate;
    }

    void start() override { state_->started = true; }
    void pause() override { state_->started = false; }
    bool isLost() const override { return state_->lost; }
    // Also clears started, which is how the test sees that a lost device was let go of.
    void close() override { state_->started = false; }

private:
    std::shared_ptr<State> state_;
};

/// The thread that opens the device, and opens it again.
using DeviceThread = Sounds;

TEST_F(DeviceThread, WhileThereIsNoDeviceSoundsEndByTheClockAndADeviceIsTakenWhenThereIsOne) {
    const auto device = std::make_shared<StandInDevice::State>();
    MixingSpeaker speaker(std::make_unique<StandInDevice>(device), {.forLoss = 1ms, .forDevice = 1ms});
    const std::string tone = (root.path() / "mono.mp3").string();
    const auto endsByTheClock = [&](SoundId id) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(eventually([&] { return speaker.isOver(id); })) << id;
        return std::chrono::steady_clock::now() - start;
    };

    speaker.openDevice();
    // Several looks have failed by now, and still there may be only one warning.
    ASSERT_TRUE(eventually([&] { return device->looks > 3; }));
    EXPECT_THAT(log.take(LogLevel::Warn), ElementsAre(HasSubstr("no sound device")));
    speaker.start(1, tone, SoundKind::Effect, {});
    // Nobody asks for frames, yet the one-second tone must take about its real length and not end
    // at once.
    EXPECT_GT(endsByTheClock(1), 0.9s);

    device->there = true;
    ASSERT_TRUE(eventually([&] { return device->started.load(); }));
    speaker.start(2, tone, SoundKind::Effect, {});
    speaker.waitForDecoder();
    device->heard(0.5f);
    // The device took half a second of the tone. If the clock counted as well, this sleep would
    // finish it.
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(speaker.isOver(2)); // The device's time, and not the clock's.

    // Cleared before the loss is declared. Otherwise the device could be opened again before the
    // test sees it stopped.
    device->there = false;
    device->lost = true;
    ASSERT_TRUE(eventually([&] { return !device->started; }));
    // Half a second of the tone was left, and it goes on by the clock from there.
    EXPECT_GT(endsByTheClock(2), 0.4s);
    // Started while there is no device, and must be heard from the one that comes next.
    speaker.start(3, tone, SoundKind::Effect, {.loop = true});

    device->there = true;
    ASSERT_TRUE(eventually([&] { return device->started.load(); }));
    EXPECT_EQ(device->opened, 2);
    EXPECT_GT(loudest(device->heard(0.5f)), 0.2f);
    EXPECT_THAT(log.take(LogLevel::Warn), IsEmpty());
}

TEST_F(DeviceThread, ASoundServerThatNeverAnswersHoldsUpNeitherTheSoundsNorTheirEnd) {
    const support::MuteServer server;
    const support::ScopedVariable drivers("SDL_AUDIODRIVER", "pulseaudio");
    const support::ScopedVariable address("PULSE_SERVER", server.address().c_str());
    {
        auto opened = std::make_unique<MixingSpeaker>(SoundDevice::systemDefault());
        // Taken before the speaker moves into audio, which owns it from then on.
        MixingSpeaker& speaker = *opened;
        Audio audio(std::move(opened));
        testing::internal::CaptureStderr();
        audio.openDevice();
        ASSERT_TRUE(eventually([&] { return server.connections() > 0; }));
        std::fputs("beside the sound\n", stderr); // Only the sound libraries are quieted.
        std::fflush(stderr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("beside the sound"));
        const SoundId effect = audio.playEffect("mono.mp3");
        // The connection is still waiting for an answer, so the effect has to end without a
        // device. Leaving the block then destroys audio, which must return although the server
        // never speaks.
        EXPECT_TRUE(eventually([&] { return speaker.isOver(effect); }));
    }
    EXPECT_TRUE(server.isHeld()); // Let go of, still waiting.
}

TEST_F(Sounds, WithoutADeviceThereIsOneWarningAndTheGameSeesNoDifference) {
    // The library reads its choice of drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in a process of its own, which the threadsafe style starts afresh, so a choice of
    // drivers made by earlier tests does not count.
    const auto playWithoutDevice = [&] {
        const support::ScopedVariable drivers("SDL_AUDIODRIVER", "none");
        Audio audio;
        audio.openDevice();
        audio.playMusic("stereo.mp3", true);
        const bool played = audio.playEffect("mono.mp3") != NoSound && audio.isMusicPlaying();
        support::LogCapture::Lines warnings;
        // The lines are gathered outside the function, so it stays true on the extra call that
        // eventually() makes.
        eventually([&] {
            std::ranges::move(log.take(LogLevel::Warn), std::back_inserter(warnings));
            return !warnings.empty();
        });
        // _Exit runs no destructors, so this process has to remove its folder itself.
        std::filesystem::remove_all(root.path());
        // The exit code carries the result: the number of warnings, or 99 if the game could tell
        // the difference. The expected 1 thus means that both sounds were accepted with a single
        // warning.
        std::_Exit(played ? static_cast<int>(warnings.size()) : 99);
    };
    EXPECT_EXIT(playWithoutDevice(), ExitedWithCode(1), "");
}

} // namespace
} // namespace stage
