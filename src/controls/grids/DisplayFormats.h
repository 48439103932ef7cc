#pragma once

// The process-wide display formats of numbers, amounts, dates and times. For the user-interface thread.

#include "dataset/FieldType.h"

#include <memory>

class QIODevice;

namespace korvale {

class TDataSet;
class TField;

/// An empty format stands for the default, which is what its getter gives.
class InvDisplayFormatsBase {
public:
    virtual ~InvDisplayFormatsBase() = default;

    /// Lines of "name=value", for the formats that are not empty.
    virtual void LoadFromStream(QIODevice& stream) = 0;
    virtual void SaveToStream(QIODevice& stream) const = 0;

    virtual QString GetFloatFormat() const = 0;
    virtual void SetFloatFormat(const QString& format) = 0;
    virtual QString GetCurrencyFormat() const = 0;
    virtual void SetCurrencyFormat(const QString& format) = 0;
    virtual QString GetIntegerFormat() const = 0;
    virtual void SetIntegerFormat(const QString& format) = 0;
    virtual QString GetDateFormat() const = 0;
    virtual void SetDateFormat(const QString& format) = 0;
    virtual QString GetTimeFormat() const = 0;
    virtual void SetTimeFormat(const QString& format) = 0;
    virtual QString GetDateTimeFormat() const = 0;
};

class InvDisplayFormatsData : public InvDisplayFormatsBase {
public:
    /// `fallback` for a type that has no format.
    virtual QString FormatForFieldType(TFieldType type, const QString& fallback) const = 0;
    virtual QString FormatForField(const TField& field) const = 0;

    /// A number's format as Excel takes it where the comma is the decimal separator; empty for its general format.
    virtual QString FormatForExcel(const QString& format, TFieldType type) const = 0;
    virtual void RestoreDefaults() = 0;
};

class InvDisplayFormats : public InvDisplayFormatsData {
public:
    virtual void CopyFrom(const InvDisplayFormats& other) = 0;
    virtual void FormatDatasetFields(TDataSet& dataSet, bool alsoIntegers) const = 0;
};

class TnvDisplayFormats final : public InvDisplayFormats {
public:
    void LoadFromStream(QIODevice& stream) override;
    void SaveToStream(QIODevice& stream) const override;

    QString GetFloatFormat() const override;
    void SetFloatFormat(const QString& format) override { FFloatFormat = format; }
    QString GetCurrencyFormat() const override;
    void SetCurrencyFormat(const QString& format) override { FCurrencyFormat = format; }
    QString GetIntegerFormat() const override;
    void SetIntegerFormat(const QString& format) override { FIntegerFormat = format; }
    QString GetDateFormat() const override;
    void SetDateFormat(const QString& format) override { FDateFormat = format; }
    QString GetTimeFormat() const override;
    void SetTimeFormat(const QString& format) override { FTimeFormat = format; }
    QString GetDateTimeFormat() const override;

    QString FormatForFieldType(TFieldType type, const QString& fallback) const override;
    QString FormatForField(const TField& field) const override;
    QString FormatForExcel(const QString& format, TFieldType type) const override;
    void RestoreDefaults() override { *this = {}; }

    void CopyFrom(const InvDisplayFormats& other) override;
    void FormatDatasetFields(TDataSet& dataSet, bool alsoIntegers) const override;

private:
    static auto StoredFormats();

    QString FFloatFormat;
    QString FCurrencyFormat;
    QString FIntegerFormat;
    QString FDateFormat;
    QString FTimeFormat;
};

std::shared_ptr<InvDisplayFormats> GetDisplayFormats();

/// A number or a date by its mask; any other value, and any value without a mask, as plain text.
QString FormatByMask(const QVariant& value, const QString& mask);

} // namespace korvale
