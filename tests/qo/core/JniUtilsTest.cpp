/*
 * Checks how native code reaches Java: what failed lookups return and log, how a thread gets its
 * JNI environment and loses it again, and whether local references are given back. Most tests run
 * on the host's working VM, while the last one swaps in a VM that refuses every thread. The VM
 * pointer is shared by the whole process, so that test has to put the real one back.
 */
#include "qo/core/jni/JniUtils.hpp"

#include "qo/core/PluginManager.hpp"
#include "tests/support/qo/HostTest.hpp"
#include "tests/support/qo/JavaVm.hpp"

#include <set>
#include <thread>

namespace qo::core {
namespace {

using namespace testing;

using Jni = support::HostTest;

// A failed lookup yields the empty value of the return type, null or false, and one log line that
// names what was sought. The start of each line is left open.
TEST_F(Jni, AMissingClassOrMethodIsLoggedAndGivesNothing) {
    EXPECT_EQ(JniUtils::callStaticObjectMethod("no/Such", "get", "()Ljava/lang/Object;").get(), nullptr);
    EXPECT_FALSE(JniUtils::callStaticBooleanMethod("com/qo/ThreadKt", "absent", "()Z"));

    EXPECT_THAT(
        log.take("qo_x"),
        ElementsAre(EndsWith(": can not find class no/Such"),
                    EndsWith(": can not find static method absent in com/qo/ThreadKt with signature ()Z")));
}

TEST_F(Jni, ANewThreadIsAttachedByItsFirstCallAndDetachedWhenItEnds) {
    JNIEnv* const env = JniUtils::getEnv();
    jobject javaThread = nullptr;
    std::thread([&] {
        const auto self =
            JniUtils::callStaticObjectMethod("java/lang/Thread", "currentThread", "()Ljava/lang/Thread;");
        EXPECT_NE(self.env(), env);
        // Local references die when their thread is detached, so only a global one can carry the
        // thread object out to the test, which must delete it.
        javaThread = self.env()->NewGlobalRef(self.get());
    }).join();

    const JniLocal type(env, env->GetObjectClass(javaThread));
    {
        // The checker has a scope of its own, so it is gone before the next JNI call is made.
        const JniExceptionChecker checker(env);
        // To Java a native thread counts as alive for as long as it is attached, so false here
        // shows that ending the thread detached it.
        EXPECT_FALSE(env->CallBooleanMethod(javaThread, env->GetMethodID(type.get(), "isAlive", "()Z")));
    }
    env->DeleteGlobalRef(javaThread);
}

/// The VM hands the slots of deleted references out again, so without a leak few distinct ones are ever seen.
TEST_F(Jni, CallsLeaveNoLocalReferencesBehind) {
    // The pointers are kept only to be counted. Their references are already deleted when the
    // statement ends, so they must not be used as strings.
    std::set<jstring> slots;
    for (int call = 0; call < 1000; ++call) {
        PluginManager::getBridge().call("Platform_isTablet", "text");
        slots.insert(JniUtils::toJavaString("probe").get());
    }
    // Leaking one reference per round would give about 1000 distinct slots; 200 leaves room for
    // the VM's own way of reusing them.
    EXPECT_LT(slots.size(), 200);
}

TEST_F(Jni, TheFixtureHearsOfAMisuse) {
    JNIEnv* const env = JniUtils::getEnv();
    const auto method = JniUtils::getStaticMethodInfo("com/qo/ThreadKt", "qo_isMainThread", "()Z");
    // Calling through the raw environment skips the check for a pending exception, so the JNI call
    // on the next line is the misuse that must be reported.
    env->CallStaticBooleanMethod(method->owner.get(), method->id);
    JniUtils::toJavaString("made before checking for an exception");

    EXPECT_THAT(support::takeJniWarnings(), Not(IsEmpty()));
}

/// A VM that gives the answers it is told to, which a real one cannot be made to.
struct RefusingVm : JavaVM {
    // A JavaVM is just a pointer to its function table, so pointing the base at a table of our own
    // redirects its calls. The functions get the VM as a plain JavaVM pointer and cast it back to
    // reach the answer and the counter. Entries that are not set stay null and must not be called.
    explicit RefusingVm(jint answer) : JavaVM{&table}, getEnvAnswer(answer) {
        table.GetEnv = [](JavaVM* vm, void**, jint) {
            ++static_cast<RefusingVm*>(vm)->timesAsked;
            return static_cast<RefusingVm*>(vm)->getEnvAnswer;
        };
        table.AttachCurrentThread = [](JavaVM*, void**, void*) { return JNI_ERR; };
    }

    JNIInvokeInterface_ table{};
    jint getEnvAnswer;
    int timesAsked = 0;
};

// Each case needs a new thread, because a thread's environment is looked up once: two calls are
// made, yet GetEnv is asked one time and one line is logged. Only JNI_EDETACHED leads on to an
// attempt to attach, which this VM refuses as well.
TEST(JniEnvironment, AThreadThatGetsNoneSaysWhyOnceAndMakesNoCalls) {
    support::LogCapture log;
    JavaVM* const realVm = JniUtils::getVm();
    for (const auto& [answer, problem] :
         {std::pair{JNI_EVERSION, ": JNI interface version 1.4 not supported!"},
          {JNI_EDETACHED, ": failed to get the environment using AttachCurrentThread!"},
          {JNI_ERR, ": failed to get the environment using GetEnv!"}}) {
        RefusingVm vm(answer);
        // The VM has to be swapped before the thread starts, since the first call on that thread
        // does the lookup.
        JniUtils::setVm(&vm);
        std::thread([] {
            EXPECT_EQ(JniUtils::toJavaString("text").get(), nullptr);
            EXPECT_FALSE(JniUtils::callStaticBooleanMethod("com/qo/ThreadKt", "qo_isMainThread", "()Z"));
        }).join();

        EXPECT_EQ(vm.timesAsked, 1);
        EXPECT_THAT(log.take("qo_x"), ElementsAre(EndsWith(problem)));
    }
    JniUtils::setVm(realVm);
}

} // namespace
} // namespace qo::core
