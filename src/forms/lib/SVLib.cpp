#include "forms/lib/SVLib.h"

#include "controls/dialogs/InputBox.h"
#include "platform/DateTimeText.h"

namespace korvale {

QString TnvSVConvert::DateToStr(const QString& format, TDateTime value, QChar dateSeparator)
{
    TFormatSettings settings = TFormatSettings::UserDefault();
    ChangeDateSeparator(dateSeparator, settings);
    return FormatDateTime(format, value, settings);
}

QString TnvSVDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    return TnvInputBox(nullptr, caption, prompt, defaultValue).Execute();
}

TnvSVLib& GetSVLib()
{
    static TnvSVLib shared;
    return shared;
}

} // namespace korvale
