#pragma once

// Shows, for as long as it lives, the cursor that says that rows are on their way.

#include <QCursor>
#include <QGuiApplication>

namespace korvale {

class TLookupCursor {
public:
    TLookupCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TLookupCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(TLookupCursor)
};

} // namespace korvale
