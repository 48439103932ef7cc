#include "database/engine/Errors.h"

namespace korvale::testdb {

void TErrorKind::RaiseWith(const QStringList& texts) const
{
    // One pass, so that a "%2" inside a value stays as it is.
    QString text;
    for (const char16_t* next = Text; *next; ++next) {
        if (*next == u'%')
            text += texts.value(*++next - u'1');
        else
            text += QChar(*next);
    }
    throw ESqlError({.Number = Number, .Severity = Severity, .Text = text}, Reach);
}

} // namespace korvale::testdb
