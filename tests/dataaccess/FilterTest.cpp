/*
 * Tests the text form in which filters are stored: reading it into an SQL condition with
 * parameters, writing criteria in it, and applying the result to a query. TVoFilter parses the
 * text and keeps the condition and its values in ParameterizedWhere; FormatFilterCriterion and
 * JoinFilterCriteria go the other way. Values are stored without escaping, so much of the testing
 * is about text that looks like the syntax around it.
 */
#include "dataaccess/filter/Filter.h"
#include "dataaccess/Support.h"

namespace korvale {
namespace {

using namespace fixtures;
using enum TVoComparisonOperator;
using enum TVoGenericDataType;

QVariantList ValuesOf(const TVoFilter& filter)
{
    QVariantList values;
    for (const TVoParam& param : filter.ParameterizedWhere.Params)
        values << param.Value;
    return values;
}

TEST(Filter, TurnsAStorageStringIntoAConditionAndItsValues)
{
    // Slovenian settings use a decimal comma, while the stored form keeps 1.5 and year-first dates
    // whatever the settings are.
    const TScopedFormatSettings slovenian;
    // A criterion with an unknown operator or type, a name that is no identifier, or a NULL it
    // cannot compare with is dropped, yet it still uses up its number: after three such, d gets
    // FilterParam4. An open end of a range is filled in, with the year 1900 below a date and
    // 2147483647 above an integer. A quote or bracket inside a value ends it only where a readable
    // criterion follows, so "x) AND (y" stays one value.
    const struct {
        QString Storage;
        QString Where;
        QVariantList Values;
    } cases[]{
        {{}, {}, {}},
        {u"(t.acName LIKE (gdtString) '%O'B\r\nx%')"_s, u"t.acName LIKE :FilterParam1"_s, {u"%O'B\r\nx%"_s}},
        {u"(a ~ (gdtInteger) 1) AND (b = (gdtWhat) 1) AND (c >= (gdtInteger) NULL) AND (d <= (gdtFloat) 1.5)"_s,
            u"d <= :FilterParam4"_s, {1.5}},
        {u"(a = (gdtBoolean) NULL) AND (b <> (gdtString) NULL) AND (c = (gdtBoolean) TRUE)"_s,
            u"a IS NULL AND b IS NOT NULL AND c = :FilterParam3"_s, {false}},
        {u"(d BETWEEN (gdtDateTime) NULL \bAND '2021-12-31 08:07:06')"_s,
            u"d BETWEEN :FilterParamLo1 AND :FilterParamHi1"_s,
            {EncodeDate(1900, 1, 1), EncodeDateTime(2021, 12, 31, 8, 7, 6)}},
        {u"(n BETWEEN (gdtInteger) -10 \bAND NULL)"_s, u"n BETWEEN :FilterParamLo1 AND :FilterParamHi1"_s,
            {-10, 2147483647}},
        // Nothing but an identifier becomes SQL.
        {u"(1=1;delete/**/t-- = (gdtInteger) 1) AND (a\tor\tb = (gdtString) NULL) AND (t. = (gdtInteger) 1)"_s, {}, {}},
        {u"(a = (gdtString) 'x) AND (y') AND (b = (gdtString) 'x') AND (y')"_s,
            u"a = :FilterParam1 AND b = :FilterParam2"_s, {u"x) AND (y"_s, u"x') AND (y"_s}},
        {u"(a = (gdtString) 'x') AND (1=1)or(b = (gdtString) 'y')"_s, u"a = :FilterParam1"_s, {u"x"_s}},
    };
    for (const auto& row : cases) {
        const TVoFilter filter(row.Storage);
        EXPECT_EQ(filter.ParameterizedWhere.Where, row.Where);
        EXPECT_EQ(ValuesOf(filter), row.Values) << qPrintable(row.Storage);
    }
}

TEST(Filter, WritesCriteriaInTheStoredForm)
{
    const TScopedFormatSettings slovenian;
    QStringList criteria;
    // Percent signs in the text are taken out before the operator adds its own: 5%O'B with coEnds
    // becomes %5O'B, and a lone % leaves an empty text without wildcards. A date at midnight is
    // written without a time.
    for (const TVoStoredCriterion& criterion :
        std::initializer_list<TVoStoredCriterion>{{u"a"_s, coEnds, gdtString, {u"5%O'B"_s}},
            {u"b"_s, coContains, gdtString, {u"%"_s}}, {u"c"_s, coBetween, gdtFloat, {1234.5, Null()}},
            {u"d"_s, coBetween, gdtDateTime, {EncodeDate(2021, 3, 1), EncodeDateTime(2021, 3, 2, 20, 7, 6)}},
            {u"e"_s, coEquals, gdtString, {u"x) AND (y"_s}}})
        criteria << FormatFilterCriterion(criterion);
    EXPECT_EQ(JoinFilterCriteria(criteria),
        u"(a ENDS (gdtString) '%5O'B') AND (b LIKE (gdtString) '') AND (c BETWEEN (gdtFloat) 1234.5 \bAND NULL)"
        " AND (d BETWEEN (gdtDateTime) '2021-03-01' \bAND '2021-03-02 20:07:06') AND (e = (gdtString) 'x) AND (y')"_s);
}

TEST(Filter, NoTextReadsBackAsAnythingButItself)
{
    for (const QString& text : {u"x') AND (acSecret LIKE (gdtString) 'a"_s, u"x') AND (n = (gdtInteger) bad) AND (y"_s,
             u"x) AND (acSecret = (gdtString) 'a"_s, u") AND (n = (gdtInteger) 1) AND ("_s, u"') AND (a) AND (b"_s,
             u"x \bAND NULL) AND (acSecret = (gdtString) 'a"_s, u"x \bAND "_s}) {
        // Each text stands in a pattern, at both ends of a range and in a plain comparison, so it
        // meets the "\bAND" separator as well as the end of a criterion. Three conditions and four
        // values must come back, no more and no fewer.
        const TVoFilter filter(JoinFilterCriteria({FormatFilterCriterion({u"a"_s, coContains, gdtString, {text}}),
            FormatFilterCriterion({u"b"_s, coBetween, gdtString, {text, text}}),
            FormatFilterCriterion({u"c"_s, coEquals, gdtString, {text}})}));
        EXPECT_EQ(filter.ParameterizedWhere.Where,
            u"a LIKE :FilterParam1 AND b BETWEEN :FilterParamLo2 AND :FilterParamHi2 AND c = :FilterParam3"_s);
        EXPECT_EQ(ValuesOf(filter), (QVariantList{u"%%1%"_s.arg(text), text, text, text})) << qPrintable(text);
    }
}

TEST(Filter, TellsOfItsColumnsCriteriaAndKeepsWhatPrecedesABadValue)
{
    TVoFilter filter(u"(a = (gdtInteger) 1)"_s);
    filter.DataSource = ItemsSource();
    QVariantList told;
    // With false the callback is told of the criteria and the filter's own condition stays as it
    // was. The unknown column is passed over, and the open lower end arrives as Null, not as a
    // filled-in bound.
    filter.ParseFilterStorage(u"(other = (gdtInteger) 1) AND (anPrice BETWEEN (gdtFloat) NULL \bAND 2)"_s, false,
        [&](const QString&, const QString& caption, auto, auto, const TVoValueArray& values) {
            told << caption << values;
        });
    EXPECT_EQ(told, (QVariantList{u"Cena"_s, Null(), 2.0}));
    EXPECT_EQ(filter.ParameterizedWhere.Where, u"a = :FilterParam1"_s);

    // With true the old condition is replaced. The bad value throws, but b, read before it, is
    // kept, as the clone shows.
    EXPECT_THROW(filter.ParseFilterStorage(u"(b = (gdtInteger) 2) AND (c = (gdtInteger) x)"_s, true), EConvertError);
    filter.CurRec.Fields = u"acCode"_s;
    const auto clone = filter.Clone();
    EXPECT_EQ(clone->ParameterizedWhere.Where, u"b = :FilterParam1"_s);
    EXPECT_EQ(ValuesOf(*clone), QVariantList{2});
    EXPECT_EQ(clone->CurRec.Fields, QString());
}

TEST(Filter, AppliesItselfToAQuery)
{
    TLookupDatabase database;
    TVoFilter filter(u"(adDate BETWEEN (gdtDateTime) '2016-03-31' \bAND NULL) AND (acName LIKE (gdtString) '%a%')"_s,
        u"anPrice desc"_s);
    filter.DataSource = ItemsSource();
    // A01 has number 1 and fits this segment, but its date of 12 March lies before the range, so
    // the "or" must not loosen the other conditions.
    filter.FixedWhereSegment = {u"anQId < 4 or anQId = 7"_s, {}, true};
    const auto query = database.NewQuery({});
    filter.ApplyTo(*query);
    QString codes;
    for (query->Open(); !query->Eof(); query->Next())
        codes += query->FieldByName(u"acCode"_s).AsString();
    EXPECT_EQ(codes, u"O01A02B01"_s);
}

} // namespace
} // namespace korvale
