#include "common/lib/Lib.h"

namespace korvale {

std::shared_ptr<TnvLib> GetLib(bool isPrivate)
{
    if (isPrivate)
        return std::make_shared<TnvLib>();
    static const auto shared = std::make_shared<TnvLib>();
    return shared;
}

TFormatSettings LibFormatSettings()
{
    return GetLib()->Convert().FormatSettings();
}

QChar LibThousandSeparator()
{
    return LibFormatSettings().ThousandSeparator;
}

QChar LibDecimalSeparator()
{
    return LibFormatSettings().DecimalSeparator;
}

} // namespace korvale
