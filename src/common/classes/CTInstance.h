#pragma once

// Holds a value and hands it out once, as the type that is asked for: a second read gives the fallback.
// The fallback also stands for a value that is empty or cannot be converted; no read raises.

#include "platform/Variant.h"

#include <QObject>

#include <functional>

namespace korvale {

class TCTInstance : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void SetValue(const QVariant& value);

    bool AsBoolean(bool fallback = false);
    QChar AsChar(QChar fallback = {});
    TCurrency AsCurrency(TCurrency fallback = {});
    /// What is neither a date nor a number gives 0.
    TDateTime AsDateTime(TDateTime fallback = {});
    double AsFloat(double fallback = 0);
    int AsInteger(int fallback = 0);
    QString AsString(const QString& fallback = {});
    QVariant AsVariant(const QVariant& fallback);

    // These two keep the value.
    QVariant AsVariant() const { return FValue; }
    bool IsEmpty() const;

    /// Called after each SetValue.
    std::function<void(TCTInstance& sender)> OnWrite;

private:
    QVariant Take() { return std::exchange(FValue, {}); }

    QVariant FValue;
};

/// That of LibFormatSettings.
QChar LibDateSeparator();

} // namespace korvale
