/*
 * Checks how a command line becomes options and how a bad one is refused. The refusals go through
 * run(), whose application fails the test if it is ever launched, so each of them has to end
 * before the launch. expectRefusal() ties the exit status to a complaint of exactly one line: 2
 * for a mistake in the arguments, 1 for a display or a data folder that cannot be had.
 */
#include "platform/stage/app/Desktop.hpp"
#include "platform/stage/app/Options.hpp"
#include "platform/stage/storage/DataFolder.hpp"
#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>

namespace stage {
namespace {

using Arguments = std::vector<std::string>;
using testing::HasSubstr;

struct NeverLaunched : Application {
    bool onLaunch() override {
        ADD_FAILURE() << "The application was launched";
        return false;
    }
};

int run(const Arguments& arguments) {
    NeverLaunched application;
    return runOnDesktop(application, {"Probe", "probe", "."}, arguments);
}

// The capture holds all of stderr, so a line that a library prints beside the complaint fails the
// count as well.
void expectRefusal(const Arguments& arguments, int status, const std::string& words) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(arguments), status) << words;
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaint, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
}

TEST(CommandLine, ValuesFollowASpaceOrAnEqualsSign) {
    // Only the first equals sign separates: the value "a=b c" keeps its own sign and its space.
    const Options options =
        Options::parse(Arguments{"--size", "1280x720", "--data-dir=a=b c", "--log", "debug"});
    EXPECT_EQ(options.size, (Extent{1280, 720}));
    EXPECT_EQ(options.dataFolder, "a=b c");
    EXPECT_EQ(options.logLevel, LogLevel::Debug);
}

TEST(CommandLine, HelpListsTheOptionsAndStartsNothing) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(
        testing::internal::GetCapturedStdout(),
        testing::AllOf(HasSubstr("--size WxH"), HasSubstr("--data-dir DIR"), HasSubstr("--log LEVEL")));
}

TEST(CommandLine, AMistakeGetsOneLine) {
    // In turn: no height at all, an empty one, a third number, a negative, a zero, and a width
    // beyond 32 bits.
    for (const char* size : {"800", "800x", "800x600x2", "-800x600", "800x0", "99999999999x600"}) {
        expectRefusal({"--size", size}, 2, "--size takes");
    }
    expectRefusal({"--log", "loud"}, 2, "--log takes");
    expectRefusal({"--data-dir"}, 2, "--data-dir needs a value");
    expectRefusal({"--fast"}, 2, "Unknown option --fast");
}

TEST(CommandLine, NoDisplayOrNoDataFolderGetsOneLine) {
    const support::TempFolder folder;
    const support::ScopedVariable noDriver("SDL_VIDEODRIVER", nullptr);
    const support::ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    // With no session bus named, looking for the display starts one: the forked child shares the data
    // folder's lock until it exits, and under load the next run could find the folder still locked.
    const support::ScopedVariable noBusStarted("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    // The cast gives both entries one type, without which the list could not be deduced.
    for (const char* display : {static_cast<const char*>(nullptr), "nonsense"}) {
        const support::ScopedVariable x11("DISPLAY", display);
        expectRefusal({"--data-dir", folder.path()}, 1, "display");
    }
    // A plain file stands where a parent folder is needed.
    expectRefusal({"--data-dir", folder.write("file", "") / "below"}, 1, "file/below");

    // Has to live through the next run, which must find the folder taken.
    const DataFolder firstCopy(folder.path());
    expectRefusal({"--data-dir", folder.path()}, 1, "already");
}

} // namespace
} // namespace stage
