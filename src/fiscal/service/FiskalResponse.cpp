/*
 * Gives the error text of a response, either the first error or the whole list.
 */
#include "fiscal/service/FiskalResponse.h"

#include "platform/Text.h"

namespace korvale {

QString TFiskalResponse::Error(bool onlyFirst, const QString&) const
{
    // FError can be empty while the list is not, since AddError fills only the list.
    if (onlyFirst)
        return FError.isEmpty() ? ErrorArray.value(0) : FError;
    return Trim(ErrorArray.join(u'\r'));
}

} // namespace korvale
