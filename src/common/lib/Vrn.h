#pragma once

// Conversions of variants that never raise. A value is empty when its text form, trimmed, is: Null and
// Unassigned are empty, 0 is not.

#include "common/lib/LibBase.h"

#include <QVariant>

namespace korvale {

class TnvVrn : public TnvLibBase {
public:
    static bool IsEmpty(const QVariant& value, bool trim = true);
    static bool IsString(const QVariant& value);

    // The fallback stands for a value that is empty or cannot be converted.
    static QString ToStr(const QVariant& value, const QString& fallback = {});
    static int ToInt(const QVariant& value, int fallback = 0);
    static double ToFloat(const QVariant& value, double fallback = 0);

    // The first value that is not empty.
    static QVariant Coalesce(const QVariantList& values, const QVariant& fallback = {});
};

} // namespace korvale
