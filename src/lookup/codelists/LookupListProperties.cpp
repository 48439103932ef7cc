/*
 * Translates between keys, texts and record numbers of a combo box's list dataset. DisplayText()
 * goes from key to record to text, ParseText() the other way, and both scan the same records that
 * the grid shows. ListField() guards these paths: with a closed list or a missing field they find
 * nothing instead of failing. A data link reports a change of the dataset as a change of the
 * settings.
 */
#include "lookup/codelists/LookupListProperties.h"

#include "dataset/DataLink.h"
#include "lookup/codelists/LookupListEdit.h"
#include "platform/Text.h"

namespace korvale {

using enum TDropDownListStyle;

namespace {

/// Other rows are other settings: the editors show their values anew.
class TListLink final : public TDataLink {
public:
    explicit TListLink(TEditProperties& properties)
        : FProperties(properties)
    {
    }

private:
    void ActiveChanged() override { DataSetChanged(); }
    void DataSetChanged() override { Q_EMIT FProperties.Changed(); }
    // Moving the dataset changes no row, so it is not reported; otherwise each move in SyncMode
    // would count as changed settings.
    void DataSetScrolled() override { }

    TEditProperties& FProperties;
};

} // namespace

TLookupListProperties::TLookupListProperties()
    : FLink(std::make_unique<TListLink>(*this))
{
}

// Defined here, where TDataLink is complete, because the unique_ptr in the header knows it only by
// a forward declaration.
TLookupListProperties::~TLookupListProperties() = default;

TCustomEdit* TLookupListProperties::CreateEditor(QWidget* parent)
{
    return new TLookupListEdit(Shared(this), parent);
}

void TLookupListProperties::Assign(const TEditProperties& source)
{
    using T = TLookupListProperties;
    TDropDownEditProperties::Assign(source);
    CopyFrom(source, &T::KeyFieldNames, &T::ListColumns, &T::ListFieldIndex, &T::DropDownListStyle, &T::ListOptions,
        &T::DropDownRows, &T::DropDownAutoSize, &T::IncrementalFiltering, &T::OnBeforeDrawCell, &T::OnSortingChanged);
    // The source is shared, not copied, and comes last, so its change is announced when the other
    // settings are in place.
    if (const auto* same = dynamic_cast<const T*>(&source))
        SetListSource(same->ListSource());
}

TDataSource* TLookupListProperties::ListSource() const
{
    return FLink->DataSource();
}

void TLookupListProperties::SetListSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    Q_EMIT Changed();
}

TDataSet* TLookupListProperties::ListDataSet() const
{
    return FLink->DataSet();
}

QString TLookupListProperties::ListFieldNames() const
{
    QStringList names;
    for (const TLookupListColumn& column : *ListColumns)
        names << column.FieldName;
    return names.join(u';');
}

void TLookupListProperties::SetListFieldNames(const QString& fieldNames)
{
    // Blank names are skipped: "acCode; ;acName" gives two columns. Captions and widths of the
    // former columns are lost.
    QList<TLookupListColumn> columns;
    for (const QString& name : fieldNames.split(u';')) {
        if (!IsBlank(name))
            columns.append({Trim(name)});
    }
    // Assigned in one go, so nobody sees a half-built list of columns.
    ListColumns = columns;
}

QList<TLookupListColumn> TLookupListProperties::ShownColumns() const
{
    return ListColumns->isEmpty() ? QList{TLookupListColumn{KeyFieldNames}} : *ListColumns;
}

TField* TLookupListProperties::ListField(const QString& fieldName) const
{
    const TDataSet* list = ListDataSet();
    return list && list->Active() ? list->FindField(fieldName) : nullptr;
}

QString TLookupListProperties::TextFieldName() const
{
    // An index without a column falls back to the key field, so the text is then the key itself.
    return ListColumns->value(ListFieldIndex, {KeyFieldNames}).FieldName;
}

int TLookupListProperties::RecordCount() const
{
    if (!ListField(KeyFieldNames))
        return 0;
    // Fetches the rest first, so that the numbers from 1 to the count cover the whole list, for
    // searching as well as for showing.
    if (!ListDataSet()->Fetched())
        ListDataSet()->FetchRemaining();
    return ListDataSet()->RecordCount();
}

QVariant TLookupListProperties::KeyAt(int recNo) const
{
    const TField* key = ListField(KeyFieldNames);
    return key ? ListDataSet()->ValueAt(recNo, *key) : Null();
}

QString TLookupListProperties::TextAt(int recNo) const
{
    const TField* field = ListField(TextFieldName());
    return field ? ListDataSet()->DisplayTextAt(recNo, *field) : QString();
}

int TLookupListProperties::FindKey(const QVariant& key) const
{
    // An empty or null key stands for no record and is not searched for.
    return ListField(KeyFieldNames) && !VarIsEmptyOrNull(key) ? ListDataSet()->FindRecNo(KeyFieldNames, key) : 0;
}

int TLookupListProperties::FindText(const QString& text, bool orBeginning) const
{
    // An exact match wins at once, then the first that differs only in case, then the first
    // beginning. With "Abel", "ab", "AB" the text "AB" finds record 3, "Ab" record 2, and "a" with
    // `orBeginning` record 1.
    int sameButForCase = 0;
    int beginning = 0;
    // Every text starts with the empty one, so that finds nothing rather than the first record.
    for (int recNo = 1, count = text.isEmpty() ? 0 : RecordCount(); recNo <= count; ++recNo) {
        const QString candidate = TextAt(recNo);
        if (candidate == text)
            return recNo;
        if (!sameButForCase && SameText(candidate, text))
            sameButForCase = recNo;
        if (!beginning && orBeginning && candidate.startsWith(text, Qt::CaseInsensitive))
            beginning = recNo;
    }
    return sameButForCase ? sameButForCase : beginning;
}

QString TLookupListProperties::DisplayText(const QVariant& value) const
{
    if (const int recNo = FindKey(value))
        return TextAt(recNo);
    // A key without a record is shown only if free text is allowed or the text is the key anyway.
    // Otherwise the editor stays blank instead of showing a bare key where a name belongs.
    const bool isOwnText = *DropDownListStyle == lsEditList || SameText(TextFieldName(), *KeyFieldNames);
    return isOwnText ? TDropDownEditProperties::DisplayText(value) : QString();
}

std::optional<QVariant> TLookupListProperties::ParseText(const QString& text) const
{
    // With free text a beginning is not completed: "Ab" stays "Ab" even if "Abel" is listed. The
    // other styles turn it into the key of "Abel".
    const bool takesAnyText = *DropDownListStyle == lsEditList;
    if (const int recNo = FindText(text, !takesAnyText))
        return KeyAt(recNo);
    // Empty text is a valid entry, the null value, whereas std::nullopt below means that the text
    // gives no value at all.
    if (text.isEmpty())
        return Null();
    return takesAnyText ? std::optional<QVariant>(text) : std::nullopt;
}

} // namespace korvale
