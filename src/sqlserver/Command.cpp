#include "sqlserver/Command.h"

#include "common/sql/SqlLexer.h"
#include "platform/Literals.h"
#include "sqlserver/Errors.h"

namespace korvale {

TCommand TCommand::Bind(const QString& sql, const TParams& params)
{
    TCommand command;
    command.Sql = sql;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        const TParam* param = token.Kind == TSqlTokenKind::tkParameter ? params.FindParam(token.Name()) : nullptr;
        if (param) {
            // A driver puts a variable's name in the marker's place, which must not run into the word before it.
            const bool touchesWord = !command.Text.isEmpty() && command.Text.back().isLetterOrNumber();
            command.Text += touchesWord ? u" ?"_s : u"?"_s;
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
