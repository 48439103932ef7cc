/*
 * Checks that moving a THandle passes on the duty to release: two handles leave the scope, yet the
 * count is 1.
 */
#include "platform/Handle.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

void CountRelease(int* count)
{
    ++*count;
}

TEST(Handle, ReleasesOnceAfterAMove)
{
    int releases = 0;
    {
        THandle<int, CountRelease> first(&releases);
        const THandle<int, CountRelease> second = std::move(first);
    }
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace korvale
