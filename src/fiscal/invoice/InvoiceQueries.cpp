/*
 * Answers the questions about an invoice with fixed SQL statements, all run through Open. Each
 * call creates its own dataset, so the methods share only the database reference and can be called
 * in any order. The document key is passed whole and cut up by position inside the SQL.
 */
#include "fiscal/invoice/InvoiceQueries.h"

#include "component/nvdatabase/Dataset.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

// Gives one row for each build from 600003 up that was started by the date. IsDocVersion looks
// only at whether there is a row, not at its values.
constexpr QStringView DocVersionSql = u"select anBuildNo, max(adStartDate) as adStartDate from tSV_SysUpgradeTimeLog "
                                      "where anBuildNo >= 600003 and adStartDate <= :cDate group by anBuildNo";

constexpr QStringView TaxNumberSql =
    u"SELECT s.acCode FROM tSV_SysParam as p INNER JOIN tTK_SetSubj as s ON s.acSubject = acOurCompany";

// For the key 2430000000123, characters 3 to 6 give the document type 3000.
constexpr QStringView IssuingPlaceSql =
    u"select acWorkPlace, acFiscalDevice from tSV_SetDocType where acDocType = SUBSTRING(:cKey, 3, 4)";

// The key is copied to @cKey so that the statement has a single parameter, as Open sets only the
// first. For 2430000000123 the neighbours end in 122 and 124. If the first has fiscal number 57,
// the prediction is 58; the later one, say 59, counts only when the earlier gives none, and also
// leads to 58.
constexpr QStringView FiscalNumberSql = uR"(
declare @cKey char(13), @nNumber int, @nPrevious int, @nNext int, @nPredicted int
set @cKey = :cKey
set @nNumber = cast(substring(@cKey, 7, 7) as int)

select @nPrevious = anFiscalNumber from tTK_MoveFiscalisation
where acKey = left(@cKey, 6) + right('000000000000' + cast(@nNumber - 1 as varchar(12)), 7)
select @nNext = anFiscalNumber from tTK_MoveFiscalisation
where acKey = left(@cKey, 6) + right('000000000000' + cast(@nNumber + 1 as varchar(12)), 7)
set @nPredicted = coalesce(@nPrevious + 1, @nNext - 1)

if exists (select 1 from tTK_MoveFiscalisation where acKey = @cKey)
    select anFiscalNumber, 'Original number' as acStatus from tTK_MoveFiscalisation where acKey = @cKey
else
    select @nPredicted as anFiscalNumber,
        case when @nPredicted is null then 'Predicted number' else 'Filled deleted number' end as acStatus
)";

// Where there is no row, the fields of the result read as empty.
std::unique_ptr<TnvDataset> Open(TnvDatabase& database, QStringView sql, const QVariant& parameter = {})
{
    auto query = database.CreateDataset();
    query->SetDontHandleException(true);
    query->SetSQL(sql.toString());
    // The default, an invalid variant, stands for a statement without parameters, such as
    // TaxNumberSql.
    if (parameter.isValid())
        query->Params()[0].SetValue(parameter);
    query->Open();
    return query;
}

} // namespace

bool TInvoiceQueries::IsDocVersion(TDateTime date) const
{
    // Refused before the query, since a plain "no" for such a date would silently leave the tax
    // number out of the mark.
    if (!date.IsValid())
        throw EConvertError(u"%1 is not a valid date and time"_s.arg(date.Value()));
    return !Open(FDatabase, DocVersionSql, date)->IsEmpty();
}

QString TInvoiceQueries::TaxNumber() const
{
    return Open(FDatabase, TaxNumberSql)->FieldByName(u"acCode"_s).AsString();
}

TIssuingPlace TInvoiceQueries::IssuingPlace(const QString& key) const
{
    // Held in a variable so that both fields come from one row and one round trip.
    const auto row = Open(FDatabase, IssuingPlaceSql, key);
    return {row->FieldByName(u"acWorkPlace"_s).AsString(), row->FieldByName(u"acFiscalDevice"_s).AsString()};
}

TFiscalNumber TInvoiceQueries::FiscalNumber(const QString& key) const
{
    const auto row = Open(FDatabase, FiscalNumberSql, key);
    return {row->FieldByName(u"anFiscalNumber"_s).AsInteger(), row->FieldByName(u"acStatus"_s).AsString()};
}

} // namespace korvale
