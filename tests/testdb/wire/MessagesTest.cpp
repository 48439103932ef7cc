/*
 * Feeds hand-written remote calls to ParseRemoteCalls and checks the value that comes out or the
 * refusal. CallWith puts the same beginning before each case, so a case spells out just the type
 * and value of a single argument.
 */
#include "database/wire/Messages.h"

#include "database/wire/Bytes.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale::testdb {

namespace {

// A call of sp_executesql with one unnamed argument.
std::string CallWith(const char* typeAndValue)
{
    // fromHex skips the spaces, which merely group the digits.
    return QByteArray::fromHex("04000000 FFFF 0A00 0000 00 00"_ba + typeAndValue).toStdString();
}

// The forms that the clients in the other tests never send.
TEST(MessagesTest, ReadsTheOlderArgumentTypes)
{
    const std::pair<const char*, TValue> cases[] = {
        {"38 FEFFFFFF", std::int64_t(-2)},
        {"6E 08 08 FFFFFFFF F0D8FFFF", TDecimal{-10'000, 4}},
        {"6F 08 08 FEFFFFFF 02000000", TTimestamp{-2, 70'000}},
        {"6F 04 04 0100 0200", TTimestamp{1, 120 * TTimestamp::TicksPerSecond}},
        {"A7 0A00 2404D00000 0200 E89A", u"čš"_s},
        {"63 FEFFFF7F 2404D00000 FFFFFFFF", TValue()},
    };
    // at(0) throws if the parser returns no call or no argument, and the bytes are printed to tell
    // which case failed.
    for (const auto& [bytes, value] : cases)
        EXPECT_TRUE(ParseRemoteCalls(CallWith(bytes)).at(0).Arguments.at(0).Value == value) << bytes;
}

TEST(MessagesTest, RefusesMalformedArguments)
{
    // The exception must be EProtocolError itself; another type, such as an out-of-range error,
    // fails the case.
    for (const char* bytes : {"", "F3", "26 03 03 010203", "26 04 04 0102", "6A 11 27 00 00", "2A 08 00",
             "6A 11 26 00 12 01 0000000000000000000000000000000000", "A5 FFFF 0100000000000000 FFFFFF7F 00"})
        EXPECT_THROW(ParseRemoteCalls(CallWith(bytes)), EProtocolError) << bytes;
}

} // namespace

} // namespace korvale::testdb
