#include "sqlserver/Command.h"

#include "common/sql/SqlLexer.h"
#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/Errors.h"

namespace korvale {

namespace {

/// Whether it is how a datetime reads whose time, counted in three-hundredths of a second, is no whole millisecond.
bool IsRoundedDateTime(const QVariant& value)
{
    constexpr int firstYear = 1753;
    const std::optional<TDateTime> moment = TryVarToDateTime(value);
    if (!moment || !moment->IsValid() || moment->Date().year() < firstYear)
        return false;
    const int lastDigit = moment->Time().msec() % 10;
    return lastDigit == 3 || lastDigit == 7;
}

/// Drivers send every date and time as a datetime2. The server compares that with no time column, and never finds
/// it equal to a datetime that was rounded when it was read.
QString MarkerInCondition(const TParam& param)
{
    if (param.ParamType() == TParamType::ptUnknown || param.ParamType() == TParamType::ptInput) {
        if (param.DataType() == TFieldType::ftTime)
            return u"convert(time, ?)"_s;
        if (param.DataType() == TFieldType::ftDateTime && IsRoundedDateTime(param.Value()))
            return u"convert(datetime, ?)"_s;
    }
    return u"?"_s;
}

/// What follows these words is stored, or is an argument, which may not be an expression.
bool EndsConditions(const TSqlToken& token)
{
    return token.IsAnyWord({u"insert", u"update", u"exec", u"execute", u"call", u"waitfor"});
}

} // namespace

TCommand TCommand::Bind(const QString& sql, const TParams& params)
{
    TCommand command;
    command.Sql = sql;
    bool inCondition = false;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        inCondition = inCondition ? !EndsConditions(token)
                                  : token.IsAnyWord({u"where", u"join", u"having", u"when", u"if", u"while"});
        const TParam* param = token.Kind == TSqlTokenKind::tkParameter ? params.FindParam(token.Name()) : nullptr;
        if (param) {
            // A driver puts a variable's name in the marker's place, which must not run into the word before it.
            if (!command.Text.isEmpty() && command.Text.back().isLetterOrNumber())
                command.Text += u' ';
            command.Text += inCondition ? MarkerInCondition(*param) : u"?"_s;
            command.Params.push_back(*param);
        } else {
            command.Text += token.Text;
        }
    }
    return command;
}

QStringList ParamNames(const QString& sql)
{
    QStringList names;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (token.Kind == TSqlTokenKind::tkParameter && !names.contains(token.Name(), Qt::CaseInsensitive))
            names << token.Name();
    }
    return names;
}

TParams ParamsInOrder(const QString& sql, const QVariantList& values)
{
    TParams params;
    params.SetNames(ParamNames(sql));
    if (params.Count() != values.size()) {
        throw EDAError(
            0, u"The statement has %1 parameters, but %2 values were given"_s.arg(params.Count()).arg(values.size()));
    }
    for (int index = 0; index < params.Count(); ++index)
        params[index].SetValue(values[index]);
    return params;
}

} // namespace korvale
