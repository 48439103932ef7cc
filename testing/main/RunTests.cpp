#include "main/RunTests.h"

#include <QString>

#include <gmock/gmock.h>

#include <iostream>

namespace korvale::fixtures {

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The off-screen platform remarks on each window-manager service that it lacks.
    if (message.startsWith(u"This plugin does not support"))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

} // namespace

int RunTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(FailOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}

} // namespace korvale::fixtures

namespace {

// Unless TZ names the zone, glibc reads it anew at every conversion to local time, freeing and allocating under a
// lock that ThreadSanitizer does not see. A fixed zone also makes every test program's local time the same. UTC is
// only the default: a developer who sets TZ runs the tests in that zone.
const bool TimeZoneIsFixed = !qEnvironmentVariableIsEmpty("TZ") || qputenv("TZ", "UTC");

} // namespace

// The sanitizers ask for their settings here, so a test program behaves the same however it is started.
extern "C" {

[[gnu::visibility("default")]] const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

[[gnu::visibility("default")]] const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1";
}

// Only what is not instrumented: ThreadSanitizer sees the allocations of these libraries but not their atomics and
// locks, nor the locks of Qt Core beneath an event that crosses threads.
[[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return
        // Qt Core's own locks and atomics.
        "called_from_lib:libQt6Core.so\n"
        // The fetch thread's wake event is allocated in TVoFetchThread::Post and reaches the user's thread through
        // Qt Core's queue of posted events, under a QMutex, which is an atomic and a futex inside Qt Core: that is
        // not instrumented, so the sanitizer sees no hand-over, with the line above or without it. The keyboard
        // hook's application-wide event filter (TVoKeyboardHook::eventFilter) then takes the event's type, which
        // seems to race with the allocation.
        "race:^QEvent::type() const$\n"
        // Qt Gui's painter hands parts of an image to threads of its own, and frees their buffers there.
        "called_from_lib:libQt6Gui.so\n"
        // GLib, beneath Qt's event dispatcher and on those threads too, keeps memory of each thread in its own locks.
        "called_from_lib:libglib-2.0.so\n"
        // FreeTDS unlocks a mutex that it does not hold when it is asked to cancel a statement that has just ended.
        "mutex:^SQLCancel$\n";
}
}
