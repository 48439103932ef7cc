/*
 * Writes requests to a file as JSON objects, one to a line. The constructor empties the file and
 * keeps it open; Write then builds an object from a request, with ToJson converting the argument
 * values, and appends it.
 */
#include "database/program/Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvale::testdb {

namespace {

// In the order of TRequestKind.
constexpr std::array KindNames{"batch", "rpc", "transaction", "attention"};

// Null, integers and floating-point numbers become their JSON counterparts; a value of another
// kind goes out as the text that ValueText gives.
QJsonValue ToJson(const TValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return QJsonValue::Null;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return qint64(*integer);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return ValueText(value);
}

} // namespace

TTrace::TTrace(const QString& path)
    : FFile(path)
{
    // Appending lets a reader empty the file between two requests.
    if (!FFile.open(QIODevice::Append | QIODevice::Truncate | QIODevice::Unbuffered))
        throw std::runtime_error(u"Cannot write %1: %2"_s.arg(path, FFile.errorString()).toStdString());
}

void TTrace::Write(const TRequest& request)
{
    QJsonObject line{
        {u"connection"_s, request.Connection},
        {u"kind"_s, QLatin1StringView(KindNames.at(std::size_t(request.Kind)))},
        {u"sql"_s, request.Sql},
    };
    if (request.Kind == TRequestKind::Procedure) {
        QJsonArray parameters;
        for (const TArgument& argument : request.Arguments)
            parameters.append(QJsonObject{{u"name"_s, argument.Name}, {u"value"_s, ToJson(argument.Value)}});
        line.insert(u"procedure", request.Procedure);
        line.insert(u"parameters", parameters);
    }
    // Compact JSON holds no line break, so a request stays on one line, and the unbuffered file
    // needs no flush before a reader can see it.
    FFile.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace korvale::testdb
