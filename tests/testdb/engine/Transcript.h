/*
 * Gives the engine tests a database, a session and a sink that turns results into comparable text.
 * A script passes from the fixture to RunBatches, which cuts it into batches and runs them with a
 * single TTranscript as the sink. Rows and messages are appended to the same list in the order of
 * arrival, so Text also shows whether an error came before or after a row. The other members keep
 * the details that the text leaves out.
 */
#pragma once

// Runs T-SQL straight on the engine and writes the answer as one line:
// "," between values, "|" between rows, and "!" before an error's number.

#include "database/Server.h"

#include <gtest/gtest.h>

namespace korvale::testdb {

struct TTranscript : IResultSink {
    void Columns(std::span<const TColumn> columns) override { LastColumns.assign(columns.begin(), columns.end()); }

    void Row(std::span<const TValue> values) override
    {
        QStringList texts;
        for (const TValue& value : values)
            texts += ValueText(value);
        Lines += texts.join(u',');
        // Called once the row is in Lines, so the hook can already see it. An empty std::function
        // would throw if it were called.
        if (OnRow)
            OnRow();
    }

    void Done(TStatementKind, std::optional<std::int64_t> rowCount) override { Counts.push_back(rowCount); }

    void Message(const TMessage& message) override
    {
        // Severities up to 10 are informational, such as the output of print, and appear as their
        // plain text.
        Lines += message.Severity > 10 ? u'!' + QString::number(message.Number) : message.Text;
        Messages.push_back(message);
    }

    void TransactionChanged(TTransactionChange change) override { Changes.push_back(change); }
    // Requesting a stop on Stop is how a test cancels a running batch through this sink.
    std::stop_token Cancellation() const override { return Stop.get_token(); }

    QString Text() const { return Lines.join(u'|'); }

    QStringList Lines;
    std::vector<TColumn> LastColumns;
    std::vector<std::optional<std::int64_t>> Counts;
    std::vector<TMessage> Messages;
    std::vector<TTransactionChange> Changes;
    std::function<void()> OnRow;
    std::stop_source Stop;
};

// Batches are separated by " GO ".
inline TTranscript RunBatches(ISession& session, const char* script)
{
    // Shared by the batches, so their answers join into one text and a batch that fails does not
    // keep the next from running.
    TTranscript transcript;
    // The separator is matched exactly: upper case, with a space on both sides. A GO next to a
    // line break stays in the batch.
    for (const QString& batch : QString::fromUtf8(script).split(u" GO "_s))
        session.RunBatch(batch, transcript);
    return transcript;
}

struct TScriptCase {
    const char* Script;
    const char* Answer;
};

class TEngineTest : public testing::Test {
protected:
    // Each call opens a further session on the same database, for tests that need more than
    // FSession.
    std::unique_ptr<ISession> Open() { return FDatabase->OpenSession({.User = u"ana"_s, .Database = u"business"_s}); }
    TTranscript Send(const char* script) { return RunBatches(*FSession, script); }
    std::string Answer(const char* script) { return Send(script).Text().toStdString(); }

    // In order, on the one session.
    void ExpectAnswers(std::initializer_list<TScriptCase> cases)
    {
        for (const auto& [script, expected] : cases) {
            const TTranscript answer = Send(script);
            // A mismatch also prints the script and the first message, since the answer itself
            // shows just an error's number.
            EXPECT_EQ(answer.Text().toStdString(), expected)
                << script << '\n'
                << (answer.Messages.empty() ? "" : answer.Messages.front().Text.toStdString());
        }
    }

    // Must stay before FSession, whose initialiser calls Open on it; the session is then also
    // destroyed before its database. Both are new for each test, as gtest builds a fixture object
    // per test.
    std::unique_ptr<IDatabase> FDatabase = CreateDatabase(u"business"_s);
    std::unique_ptr<ISession> FSession = Open();
};

} // namespace korvale::testdb
