#pragma once

// Makes u"text"_s, "text"_L1 and "bytes"_ba available to everything in the namespace.

#include <QByteArray>
#include <QString>

namespace korvale {

using namespace Qt::StringLiterals;

} // namespace korvale
