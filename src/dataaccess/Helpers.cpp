/*
 * Checks and compares values for the lookup data layer, and reads its clock.
 */
#include "dataaccess/Helpers.h"

#include "dataaccess/Errors.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Variant.h"

namespace korvale {

QString CopySingleLineString(const QString& source)
{
    // Only the part before the first character 0 is checked; a carriage return after it does no
    // harm.
    const QString copy = source.section(QChar(0), 0, 0);
    if (copy.contains(u'\r'))
        throw EVoError(u"String value cannot contain CRLF characters."_s);
    return copy;
}

bool VariantsEqual(const QVariant& left, const QVariant& right)
{
    // Swapped so that the number is on the left; the second call cannot swap again.
    if (VarIsStr(left) && VarIsNumeric(right))
        return VariantsEqual(right, left);
    if (VarIsNumeric(left) && VarIsStr(right))
        return TryStrToFloat(VarToStr(right)) == VarToFloat(left);
    return VarSameValue(left, right);
}

qint64 MillisecondTicks()
{
    return MonotonicMSecs();
}

} // namespace korvale
