#pragma once

// Conversions between values and text under the helper's own format settings, which start as the user's.
// A null character given for a separator leaves that separator as it is.

#include "common/lib/LibBase.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"

namespace korvale {

class TnvConvert : public TnvLibBase {
public:
    TFormatSettings FormatSettings() const { return FFormatSettings; }
    void SetFormatSettings(const TFormatSettings& settings) { FFormatSettings = settings; }

    void ChangeNumSeparators(QChar thousand, QChar decimal);
    static void ChangeNumSeparators(QChar thousand, QChar decimal, TFormatSettings& settings);
    void ChangeDateSeparator(QChar separator);
    static void ChangeDateSeparator(QChar separator, TFormatSettings& settings);

    QString FormatNum(const QString& format, double number) const;

    // These go by the user's settings with the given separators. A text that is no number leaves `value` alone.
    static QString FormatNum(const QString& format, QChar thousand, QChar decimal, double number);
    static bool TextToFloat(QChar thousand, QChar decimal, const QString& text, double& value);
    static bool TextToFloat(QChar thousand, QChar decimal, const QString& text, TCurrency& value);

    static QString ToStr(bool value); // "T" or "F"
    static QString ToStrNum(bool value); // "1" or "0"
    static QString ToStr(int value);
    static QString ToStr(qint64 value);
    QString ToStr(double value) const;
    static int ToInt(const QString& text, int fallback);
    QString LongMonthName(TDateTime date) const;

    // Base64, with one Windows-1250 character for each byte. Decoding stops at the first foreign symbol, and gives
    // nothing for a length that is no multiple of four.
    static QString Encode(const QString& data);
    static QString Encode(const char* data, qsizetype length);
    static QString Decode(const QString& data);
    static QString Decode(const char* data, qsizetype length);

private:
    TFormatSettings FFormatSettings = TFormatSettings::UserDefault();
};

} // namespace korvale
