#pragma once

// Which ODBC driver to use, and the family whose habits it has.

#include <QString>
#include <QStringList>

namespace korvale::odbc {

enum class TDriverFamily {
    Microsoft,
    MicrosoftLegacy, ///< The one that comes with Windows, which predates the (max) types.
    FreeTds, ///< Also any driver that is not recognised, since its quoting is the most careful.
};

struct TDriver {
    explicit TDriver(const QString& name);

    QString Name;
    TDriverFamily Family;
};

QStringList InstalledDrivers();

/// The newest of Microsoft's drivers among `installed`, or else FreeTDS.
QString BestDriver(const QStringList& installed);

} // namespace korvale::odbc
