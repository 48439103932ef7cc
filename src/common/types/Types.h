#pragma once

// The enumerations, arrays and small records that the floors pass to each other.

#include "platform/StringList.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace korvale {

// A namespace can have only one meta-object, so each header that needs run-time names opens its own.
namespace types {
Q_NAMESPACE

// The departments (modules) of the business system.
enum class TnvDept { nvNone, nvOR, nvGM, nvTK, nvBR, nvLU, nvSV, nvPOS, nvVX };
Q_ENUM_NS(TnvDept)

enum class TFormsType { ftNoType, ftMDI, ftSDI };
Q_ENUM_NS(TFormsType)

enum class TFormsResize { fmrNormal, fmrScale, fmrProportional, fmrAspect, fmrPropAndAspect };
Q_ENUM_NS(TFormsResize)

enum class TExchangeKind { exkNone, exkRead, exkMerge, exkWrite };
Q_ENUM_NS(TExchangeKind)

} // namespace types

using types::TExchangeKind;
using types::TFormsResize;
using types::TFormsType;
using types::TnvDept;

using TnvArrayOfString = QStringList;
using TnvArrayOfVariant = QVariantList;
using TnvArrayOfTObject = QList<QObject*>; // not owned
using TnvComponentArray = QList<QObject*>; // not owned

// Blanks part items too, except between double quotes. `duplicates` counts only when sorting, and ignores case.
void DelimitedTextToArray(
    const QString& text, QChar delimiter, TDuplicates duplicates, TnvArrayOfString& array, bool sorted);

struct TFormExportData {
    QObject* Sender = nullptr;
    QString ExportFile;
    QString ExportKey;
    QString Report;

    void Clear() { *this = {}; }
};

} // namespace korvale
