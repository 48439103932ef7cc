// What a host may rely on when it lets the library into its process.

#include "windows/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>
#include <xmmintrin.h>

#include <thread>

namespace korvale {
namespace {

// The floating-point modes of a thread: x87 and SSE keep separate control words, and a host may
// have set either.
struct TControlWords {
    quint16 X87;
    unsigned Sse;

    bool operator==(const TControlWords&) const = default;
};

TControlWords ControlWords()
{
    // The low six bits of the SSE register record exceptions that have occurred. Ordinary
    // arithmetic sets them, so they are left out of the comparison.
    constexpr unsigned statusFlags = 0x3F;
    quint16 x87 = 0;
    asm volatile("fnstcw %0" : "=m"(x87));
    return {x87, _mm_getcsr() & ~statusFlags};
}

void SetControlWords(TControlWords words)
{
    // Pending x87 exceptions are cleared first; otherwise unmasking them would raise an old one at
    // a later instruction.
    asm volatile("fnclex; fldcw %0" : : "m"(words.X87));
    _mm_setcsr(words.Sse);
}

int ThreadCount()
{
    // The snapshot covers the threads of the whole system, so the loop counts those that belong to
    // this process.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{};
    // Thread32First fails unless the size is set.
    thread.dwSize = sizeof thread;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

KorvaleText SampleMark(const TLoadedLibrary& library)
{
    return KORVALE_EXPORT(library, CalcZoiFromKey)(L"1632000000147", 42434.5, 0.135);
}

TEST(Guest, MakesTheSameMarkUnderAnyFloatingPointModeAndLeavesTheModeAlone)
{
    constexpr TControlWords unmasked{0x1372, 0x1900};
    constexpr TControlWords singlePrecisionTowardsZero{0x0C7F, 0x7F80};
    const TControlWords own = ControlWords();
    for (const TControlWords host : {own, unmasked, singlePrecisionTowardsZero}) {
        // Loaded anew for each mode and before the mode is set, so the calls alone run under the
        // host's mode.
        const TLoadedLibrary library;
        SetControlWords(host);
        const KorvaleText mark = SampleMark(library);
        const TControlWords afterSuccess = ControlWords();
        // The failing path must restore the mode as well. NaN and infinity are passed because they
        // could trap while exceptions are unmasked.
        const KorvaleText none = KORVALE_EXPORT(library, CalcZoi)(L"", qQNaN(), L"", L"", L"", qInf(), 0);
        const TControlWords afterFailure = ControlWords();
        // The test's own mode returns before the checks, so that gtest and Qt do not run under the
        // host's. The modes to compare were read right after each call.
        SetControlWords(own);

        EXPECT_EQ(QString::fromWCharArray(mark), qEnvironmentVariable("KORVALE_TEST_MARK"));
        EXPECT_STREQ(none, L"");
        EXPECT_EQ(afterSuccess, host);
        EXPECT_EQ(afterFailure, host);
    }
}

// Leaves the library loaded in the process, which would break the unloading test. gtest runs
// suites in the order of their first test, so a suite of its own puts this one after both Guest
// tests.
TEST(SecondThread, IsServedAndKeepsTheLibraryLoaded)
{
    {
        const TLoadedLibrary library;
        QString mark;
        // Joining at once ensures that mark is written before it is read.
        std::thread([&] { mark = QString::fromWCharArray(SampleMark(library)); }).join();
        EXPECT_EQ(mark, qEnvironmentVariable("KORVALE_TEST_MARK"));
    }
    EXPECT_NE(GetModuleHandleW(L"Korvale.dll"), nullptr);
}

TEST(Guest, StartsNoThreadAndReallyUnloads)
{
    // Several rounds show that the library can be loaded again after unloading and leaves nothing
    // behind each time.
    for (int round = 0; round < 5; ++round) {
        const int threads = ThreadCount();
        {
            const TLoadedLibrary library;
            EXPECT_EQ(QString::fromWCharArray(SampleMark(library)), qEnvironmentVariable("KORVALE_TEST_MARK"))
                << qUtf8Printable(library.Error());
            // Not an exact match, since an unrelated thread may end in the meantime; only a higher
            // count is a failure.
            EXPECT_LE(ThreadCount(), threads);
        }
        EXPECT_EQ(GetModuleHandleW(L"Korvale.dll"), nullptr);
    }
}

} // namespace
} // namespace korvale
