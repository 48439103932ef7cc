/*
 * Extends the parameter list with what a data set needs: key fields and values, a filter text,
 * text criteria and the transfer of values into a statement's parameters. ApplyTo matches by name,
 * so the names in the SQL and in this list must agree. AddTextCriterion both adds a parameter and
 * returns the SQL that refers to it, choosing between LIKE and a regular expression.
 */
#include "dataaccess/query/ParamsEx.h"

#include "common/hooks/RedirectedFunctions.h"
#include "dataaccess/sql/FieldNames.h"
#include "platform/Text.h"
#include "platform/Variant.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

namespace {

// The exchange comes last in the test, so the flag is set only when a value is really converted. A
// second call then finds it set and leaves the value alone, which makes repeated ApplyTo calls
// harmless.
void GiveKeyItsCentury(TVoParam& param)
{
    if (!IsDocumentKeyField(param.Name) || VarIsEmptyOrNull(param.Value)
        || std::exchange(param.SpecialOrderLoaded, true))
        return;
    QString key = VarToStr(param.Value);
    // A key with hyphens is in its display form and must be turned back into the stored key before
    // the century is added.
    if (SameText(param.Name, u"acKey") && key.contains(u'-'))
        key = GetRedirectedFunctions().GetKeyFromKeyView(key);
    param.Value = TVoSQLOrderBy::GetKeyValue4Filter(key);
}

/// These releases of Oracle are searched with a regular expression, if the pattern makes a valid one.
bool NeedsRegExp(TVoSQLEngine engine, const QString& serverVersion, const QString& pattern)
{
    // Versions are compared as texts: "9.2" sorts after "11.2" and "10.2" before "11.1.0.7.0", so
    // both are left out.
    return engine == TVoSQLEngine::seOracle && serverVersion >= u"11.1.0.7.0"_s && serverVersion < u"11.2"_s
        && pattern.count(u'(') == pattern.count(u')') && pattern.count(u'[') == pattern.count(u']');
}

} // namespace

// The names stand in the same order as the values from KeyValues, so the two can be used as a
// pair.
QString TVoParamsEx::KeyFields() const
{
    QStringList names;
    for (const TVoParam& param : *this)
        names << param.FieldName;
    return names.join(u';');
}

QVariantList TVoParamsEx::KeyValues() const
{
    QVariantList values;
    for (const TVoParam& param : *this)
        values << param.Value;
    return values;
}

QVariantList TVoParamsEx::KeyValuesTrimmed() const
{
    QVariantList values = KeyValues();
    for (QVariant& value : values) {
        // Only texts are trimmed; numbers, dates and Null keep their type.
        if (VarIsStr(value))
            value = TrimRight(VarToStr(value));
    }
    return values;
}

QString TVoParamsEx::BuildFilterString() const
{
    QStringList criteria;
    for (const TVoParam& param : *this)
        criteria << param.FieldName + u" LIKE "_s + QuotedStr(VarToStr(param.Value));
    return criteria.join(u" OR ");
}

void TVoParamsEx::ApplyTo(TParams& params, bool isDocType)
{
    for (TParam& target : params) {
        QVariant value;
        // The pointer leads into this list, so a converted key stays converted here as well.
        if (TVoParam* param = FindParam(target.Name())) {
            if (isDocType)
                GiveKeyItsCentury(*param);
            value = param->Value;
        } else if (OnParamValueRequired) {
            OnParamValueRequired(target.Name(), value);
        }
        // A parameter that neither the list nor the handler supplies is set to Null, so no value
        // from an earlier run remains.
        target.SetValue(VarIsEmpty(value) ? Null() : value);
    }
}

void TVoParamsEx::ApplyToDataSet(TCustomMSDataSet& dataSet, bool isDocType)
{
    ApplyTo(dataSet.Params(), isDocType);
}

QString TVoParamsEx::AddTextCriterion(const QString& fieldName, const QString& comparison, const QString& serverVersion,
    TVoSQLEngine engine, QString pattern)
{
    if (NeedsRegExp(engine, serverVersion, pattern))
        return AddRegExpCriterion(fieldName, comparison, std::move(pattern));
    // Oracle has no default escape character for LIKE, so the clause must name the one that
    // EscapedForLike puts in.
    const QString criterion = u"%1 %2 :%3"_s.arg(fieldName, comparison, AddParam({}, fieldName, pattern).Name);
    return engine == TVoSQLEngine::seOracle ? criterion + uR"( escape '\')"_s : criterion;
}

QString TVoParamsEx::AddRegExpCriterion(const QString& fieldName, const QString& comparison, QString pattern)
{
    const QString word = Trim(comparison).toUpper();
    // REGEXP_LIKE is a condition in itself, so LIKE vanishes and NOT LIKE leaves only its NOT.
    const QString prefix = word.startsWith(u"LIKE") ? u" "_s : word.startsWith(u"NOT LIKE") ? u" NOT "_s : QString();
    QString start = uR"(\(?)"_s;
    QString end = uR"(\)?)"_s;
    pattern.remove(u"[]"_s);
    // A missing "%" at either end anchors that end. "abc%" becomes the parameter "abc" between
    // '^\(?' and '\)?', so the text may also begin with a parenthesis.
    if (pattern.startsWith(u'%'))
        pattern.front() = u' ';
    else
        start.prepend(u'^');
    if (pattern.endsWith(u'%'))
        pattern.back() = u' ';
    else
        end.append(u'$');
    // Trim removes the blanks that replaced the outer "%", and "_" becomes ".", the regular
    // expression for any one character.
    const QString name = AddParam({}, fieldName, Trim(pattern).replace(u'_', u'.')).Name;
    return u"%1REGEXP_LIKE(%2, %3|| :%4||%5)"_s.arg(prefix, fieldName, QuotedStr(start), name, QuotedStr(end));
}

} // namespace korvale
