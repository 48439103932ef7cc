#pragma once

// What the client's messages say. Each function throws EProtocolError for a malformed one.

#include "database/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvale::testdb {

struct TLoginMessage {
    std::uint32_t ProtocolVersion = 0;
    std::size_t PacketSize = 0;
    bool WindowsLogin = false;
    QString Host;
    QString User;
    QString Password;
    QString Application;
    QString Database;
};

struct TRemoteCall {
    QString Name;
    std::vector<TArgument> Arguments;
};

bool PreLoginAsksForMars(std::string_view body);
// It declines encryption.
std::string PreLoginAnswer(bool mars);

TLoginMessage ParseLogin(std::string_view body);
QString ParseBatch(std::string_view body);
std::vector<TRemoteCall> ParseRemoteCalls(std::string_view body);
// Returns the T-SQL that means the same.
QString ParseTransactionRequest(std::string_view body);

} // namespace korvale::testdb
