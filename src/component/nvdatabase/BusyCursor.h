#pragma once

// The cursor that the main thread shows while it talks to the server. On other threads these do nothing.

#include <QtGlobal>

namespace korvale {

/// The calls pair up and nest; only the outermost pair changes the cursor.
void StartBusyCursor();
void StopBusyCursor() noexcept;

class TSqlBusyCursor {
public:
    TSqlBusyCursor() { StartBusyCursor(); }
    ~TSqlBusyCursor() { StopBusyCursor(); }
    Q_DISABLE_COPY_MOVE(TSqlBusyCursor)
};

} // namespace korvale
