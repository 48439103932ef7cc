/*
 * Builds matchers that run a callable and check the class of its exception along with the code,
 * part of the message or a yes-or-no property; throwing nothing does not match.
 */
#pragma once

// Matchers for the errors of the client.

#include "sqlserver/Errors.h"

#include <gmock/gmock.h>

namespace korvale::fixtures {

inline auto FailsWithCode(int code)
{
    return ::testing::Throws<EDAError>(::testing::Property(&EDAError::ErrorCode, code));
}

inline auto FailsWithText(const char* text)
{
    return ::testing::ThrowsMessage<EDatabaseError>(::testing::HasSubstr(text));
}

inline auto FailsAs(bool (EMSError::*kind)() const)
{
    return ::testing::Throws<EMSError>(::testing::Property(kind, true));
}

} // namespace korvale::fixtures
