// A user's filter is kept as one line of text in the database, and so is what the filter dialog saves around it.
// Any such text reads into a filter and into the dialog's rows. A criterion that is read writes out and reads in as
// itself, and texts that a user enters, whatever they hold, come back from the line that stores them.

#include "FuzzSupport.h"
#include "dataaccess/filter/Filter.h"
#include "lookup/filter/GroupBox.h"
#include "lookup/filter/SavedFilter.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QApplication>

#include <array>

using namespace korvale;

namespace {

using enum TVoComparisonOperator;

constexpr std::array Comparisons{
    coEquals, coDiffers, coContains, coStarts, coEnds, coBetween, coGTOrEquals, coLTOrEquals};

bool Same(const std::optional<TVoStoredCriterion>& read, const TVoStoredCriterion& expected)
{
    return read && read->FieldName == expected.FieldName && read->Comparison == expected.Comparison
        && read->DataType == expected.DataType && read->Values == expected.Values;
}

// A criterion as read, written and read again is what it was after the first reading.
void ReadStorage(const QString& storage)
{
    TVoFilter filter;
    filter.DataSource.SQL = u"select acCode, acName from tHE_SetItem"_s;
    try {
        filter.ParseFilterStorage(storage, true, [](auto&&...) {});
    } catch (const Exception&) {
    }
    for (const QString& group : SplitFilterStorage(storage)) {
        try {
            const auto criterion = ParseFilterCriterion(group);
            if (!criterion)
                continue;
            const auto again = ParseFilterCriterion(u'(' + FormatFilterCriterion(*criterion) + u')');
            fuzz::Require(again.has_value(), "a criterion that was read is written so that it reads");
            const auto third = ParseFilterCriterion(u'(' + FormatFilterCriterion(*again) + u')');
            fuzz::Require(Same(third, *again), "a criterion reads back as it was written");
        } catch (const Exception&) {
        }
    }
}

// Each part of the text is a text that a user entered, compared as the byte before it says.
void StoreEnteredTexts(QByteArrayView bytes)
{
    QList<TVoStoredCriterion> entered;
    QStringList criteria;
    for (const QByteArray& part : fuzz::SplitAtNuls(bytes, 4)) {
        if (part.isEmpty())
            continue;
        const auto comparison = Comparisons[static_cast<uint8_t>(part[0]) % Comparisons.size()];
        QStringList texts = QString::fromUtf8(part.sliced(1)).split(u'\x1f');
        TVoStoredCriterion criterion{u"acName"_s, comparison, TVoGenericDataType::gdtString, {}};
        for (qsizetype index = 0; index < (comparison == coBetween ? 2 : 1); ++index)
            criterion.Values << texts.value(index);
        criteria << FormatFilterCriterion(criterion);
        for (QVariant& value : criterion.Values)
            value = FilterTextPattern(value.toString(), comparison);
        entered << criterion;
    }
    const QStringList groups = SplitFilterStorage(JoinFilterCriteria(criteria));
    fuzz::Require(groups.size() == entered.size(), "a stored line has a group for each criterion");
    for (qsizetype index = 0; index < groups.size(); ++index)
        fuzz::Require(Same(ParseFilterCriterion(groups[index]), entered[index]), "entered texts read back");
}

// The filter dialog reads a storage string into a row of editors for each criterion on a column, and writes what the
// rows hold. What it writes reads into the same rows again.
QString ThroughDialogRows(const QString& storage)
{
    TVoFilter filter;
    filter.DataSource.Columns = {
        u"acCode|acName|anPrice|adDate|anQty|abActive"_s, u"Šifra|Naziv|Cena|Datum|Kol.|Aktiven"_s, {}, {}, {}};
    TVoGroupBox rows;
    try {
        filter.ParseFilterStorage(
            storage, false, [&](auto& field, auto& caption, auto comparison, auto type, auto& values) {
                rows.AddFilterCriterion({field, comparison, type, values}, caption);
            });
    } catch (const Exception&) {
    }
    return rows.ToStorageString();
}

void ReadIntoDialog(const QString& storage)
{
    const QString written = ThroughDialogRows(storage);
    fuzz::Require(ThroughDialogRows(written) == written, "what the filter dialog writes reads back into it", written);
}

void ReadSaved(const QString& text)
{
    const TVoSavedFilter saved = TVoSavedFilter::FromText(text);
    const TVoSavedFilter again = TVoSavedFilter::FromText(saved.ToText());
    fuzz::Require(again.Storage == saved.Storage && again.SearchField == saved.SearchField
            && again.GridLayout == saved.GridLayout,
        "a saved filter reads back");
    ReadStorage(saved.Storage);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // For the dialog's rows, for as long as the process runs.
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t mode = input.Byte();
    switch (mode % 4) {
    case 0:
        ReadStorage(QString::fromUtf8(input.Rest()));
        break;
    case 1:
        ReadSaved(QString::fromUtf8(input.Rest()));
        break;
    case 2:
        ReadIntoDialog(QString::fromUtf8(input.Rest()));
        break;
    default:
        StoreEnteredTexts(input.Rest());
        break;
    }
    return 0;
}
