/*
 * Splits a script into batches, runs them in order in one session and gathers the rows of all of
 * them in a single sink, which also keeps the first error for RunScript to throw.
 */
#include "database/Script.h"

#include "database/Server.h"

#include <QRegularExpression>

namespace korvale::testdb {

namespace {

class TTextSink final : public IResultSink {
public:
    void Columns(std::span<const TColumn>) override { }
    void Done(TStatementKind, std::optional<std::int64_t>) override { }
    void TransactionChanged(TTransactionChange) override { }
    // A default token can never be stopped, so a script runs to its end or its first error.
    std::stop_token Cancellation() const override { return {}; }

    void Row(std::span<const TValue> values) override
    {
        std::ranges::transform(values, std::back_inserter(Rows.emplace_back()), ValueText);
    }

    void Message(const TMessage& message) override
    {
        // Messages up to severity 10 are informational and do not end the script.
        if (message.Severity > 10 && !FirstError)
            FirstError = message;
    }

    QList<QStringList> Rows;
    std::optional<TMessage> FirstError;
};

} // namespace

QList<QStringList> RunScript(ISession& session, const QString& script)
{
    const QRegularExpression separator(uR"((?im)^[ \t]*go[ \t]*(?:--.*)?\r?$)"_s);
    TTextSink sink;
    qsizetype linesBefore = 0;
    for (const QString& batch : script.split(separator)) {
        if (!batch.trimmed().isEmpty())
            session.RunBatch(batch, sink);
        if (const std::optional<TMessage>& error = sink.FirstError) {
            const qsizetype line = linesBefore + error->Line;
            throw std::runtime_error(
                u"Line %1: error %2: %3"_s.arg(line).arg(error->Number).arg(error->Text).toStdString());
        }
        linesBefore += batch.count(u'\n');
    }
    return sink.Rows;
}

} // namespace korvale::testdb
