#pragma once

// One column of a dataset: its value in the current record, and how that value is shown and entered.
// One class serves every data type; see FieldType.h for what the types hold.

#include "dataset/FieldDefs.h"
#include "dataset/TypedValue.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QIODevice;

namespace korvale {

class TDataSet;

enum class TFieldKind { fkData, fkCalculated, fkLookup };

/// Where a lookup field finds its value: in `ResultField` of the record of `DataSet` whose `LookupKeyFields`
/// equal this record's `KeyFields`.
struct TFieldLookup {
    QPointer<TDataSet> DataSet;
    QString KeyFields;
    QString LookupKeyFields;
    QString ResultField;
};

class TField final : public QObject, public TTypedValue {
    Q_OBJECT

public:
    /// Fields are made by their dataset: see TDataSet::AddField.
    TField(TDataSet& dataSet, TFieldDef definition, TFieldKind kind);

    TDataSet& DataSet() const { return FDataSet; }
    const TFieldDef& Definition() const { return FDefinition; }
    const QString& FieldName() const { return FDefinition.Name; }
    /// While the dataset is open only the case of the name may change.
    void SetFieldName(const QString& name);
    TFieldType DataType() const override { return FDefinition.DataType; }
    TFieldKind FieldKind() const { return FKind; }
    int Size() const { return FDefinition.Size; }
    int Precision() const { return FDefinition.Precision; }
    /// The position among the dataset's fields.
    int Index() const;
    /// The column of the row store, and the index of the field's definition; -1 when closed or not a data field.
    int Column() const { return FColumn; }

    bool IsBlob() const { return IsBlobType(DataType()); }
    bool IsNumeric() const { return IsNumericType(DataType()); }
    bool IsDateTime() const { return IsDateTimeType(DataType()); }

    bool Required() const { return FDefinition.Required; }
    void SetRequired(bool required) { FDefinition.Required = required; }
    bool ReadOnly() const { return FDefinition.ReadOnly; }
    void SetReadOnly(bool readOnly) { FDefinition.ReadOnly = readOnly; }
    /// A data field that is not read-only, in a dataset that can be modified.
    bool CanModify() const;
    const QString& Origin() const { return FDefinition.Origin; }
    void SetOrigin(const QString& origin) { FDefinition.Origin = origin; }
    qint64 Tag() const { return FTag; }
    void SetTag(qint64 tag) { FTag = tag; }

    const TFieldLookup& Lookup() const { return FLookup; }
    void SetLookup(const TFieldLookup& lookup) { FLookup = lookup; }
    TDataSet* LookupDataSet() const;
    void SetLookupDataSet(TDataSet* dataSet);

    /// The caption; the field name unless one was set.
    QString DisplayLabel() const;
    void SetDisplayLabel(const QString& label);
    /// In characters; follows from the type and size unless one was set.
    int DisplayWidth() const;
    void SetDisplayWidth(int width);
    /// Numbers are aligned right unless an alignment was set.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    /// A FormatFloat mask for numbers, a FormatDateTime mask for dates and times.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    /// The FormatFloat mask of a number while it is edited.
    const QString& EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& format);
    const QString& EditMask() const { return FEditMask; }
    void SetEditMask(const QString& mask);

    /// The value in the current record; Null when there is none. A blob is read through the dataset's blob stream.
    QVariant Value() const override;
    /// The dataset must be in edit or insert state. Throws when the value does not convert or is too long.
    void SetValue(const QVariant& value);
    bool IsNull() const override;
    /// Sets Null.
    void Clear();
    /// The value as stored: for a blob, what its stream wrote, and so what travels to the server.
    QVariant NewValue() const;
    /// The stored value before the edit began or, with cached updates, since they were last applied. Null in a new
    /// record.
    QVariant OldValue() const;
    /// Whether `NewValue` differs from `OldValue`.
    bool ValueChanged() const;
    /// Whether the field has been written since the edit began, even with the value it had.
    bool Modified() const;

    /// The text for an editor, through `OnGetText`.
    QString Text() const;
    /// Takes a text from an editor, through `OnSetText`.
    void SetText(const QString& text);
    /// The text for a label or a grid cell, through `OnGetText`.
    QString DisplayText() const;
    /// `value` in this field's display or edit format.
    QString FormatValue(const QVariant& value, bool forDisplay) const;

    /// Blob content, through the dataset's blob stream. Loading takes a seekable stream from its start.
    void SaveToStream(QIODevice& target) const;
    void LoadFromStream(QIODevice& source);
    qint64 BlobSize() const;

    /// Runs with the new value in place; by throwing it refuses the value, and the previous one returns.
    std::function<void(TField&)> OnValidate;
    std::function<void(TField&)> OnChange;
    std::function<QString(const TField&, bool forDisplay)> OnGetText;
    std::function<void(TField&, const QString& text)> OnSetText;

private:
    friend class TDataSet;

    void SetTypedValue(TFieldType type, const QVariant& value) override;
    QVariant Converted(const QVariant& value) const;
    QString FormatNumber(const QVariant& value, bool forDisplay) const;
    QByteArray ReadBlob() const;
    void WriteBlob(const QVariant& value);
    template <typename T>
    void ChangeLayout(T& property, const T& value);

    TDataSet& FDataSet;
    TFieldDef FDefinition;
    TFieldKind FKind;
    int FColumn = -1;
    /// A calculated or lookup field's place among the computed values of a record.
    int FComputedIndex = -1;
    bool FAutomatic = false;
    bool FValidating = false;
    bool FVisible = true;
    qint64 FTag = 0;
    int FDisplayWidth = 0;
    Qt::Alignment FAlignment;
    QString FDisplayLabel;
    QString FDisplayFormat;
    QString FEditFormat;
    QString FEditMask;
    TFieldLookup FLookup;
};

} // namespace korvale
