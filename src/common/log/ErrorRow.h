#pragma once

// Describes an error and its circumstances as a row of the log.

#include "common/log/LogFile.h"

#include <exception>

QT_FORWARD_DECLARE_CLASS(QObject)

namespace korvale {

TLogRow ErrorRow(
    const std::exception* error, const QObject* sender, const QString& operation, const QString& bugReport);

} // namespace korvale
