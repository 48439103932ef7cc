#pragma once

// The host's three lists of Name=Value settings. While a list is not installed, reads give their fallback and
// writes do nothing. A list's first line is its change mark: a change sets that line's value to "T".

#include "platform/StringList.h"

#include <QObject>

#include <memory>

namespace korvale {

namespace keytypes {
Q_NAMESPACE

enum class TIniKeyType { ktNone, ktUser, ktMachine, ktCompany };
Q_ENUM_NS(TIniKeyType)

} // namespace keytypes

using keytypes::TIniKeyType;

// Null removes the list. These three are safe on any thread; the host's own use of its list is not guarded.
void InstallKeyTypeList(TIniKeyType keyType, std::shared_ptr<TStringList> list);
QString GetKeyTypeValue(TIniKeyType keyType, const QString& name, const QString& fallback);

// The empty value keeps the old one up to its first "=", and removes the line when there is none. A name with "=", or
// a name or value with a line break, raises EArgumentException and changes nothing.
void SetKeyTypeValue(TIniKeyType keyType, const QString& name, const QString& value);

QString BoolToDigit(bool value);

} // namespace korvale
