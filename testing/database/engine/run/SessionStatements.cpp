/*
 * Executes statements that act on the session instead of on tables: variables, options, messages,
 * errors, waits and transactions. SetOption carries out a few options and accepts others where the
 * value matches fixed behaviour. RAISERROR and THROW raise an ESqlError whose reach tells the
 * interpreter how much to end; milder messages go straight to the sink.
 */
#include "database/engine/run/SessionStatements.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Timestamp.h"

#include <QRegularExpression>

#include <condition_variable>

namespace korvale::testdb {
namespace {

using namespace statements;

constexpr int UserErrorNumber = 50000;
// Severity 10 is sent as a message, 11 is thrown as an error.
constexpr int HighestInformation = 10;

QString TextOf(TContext& context, const TExpression& expression, const QString& ifNull = {})
{
    const TValue value = context.Evaluate(expression, LongTextType);
    return IsNull(value) ? ifNull : std::get<QString>(value);
}

int IntegerOf(TContext& context, const TExpression& expression)
{
    // Goes through text, and toInt gives 0 for NULL or for text that isn't a whole number.
    return TextOf(context, expression).toInt();
}

QString FormatMessage(TContext& context, const TExpressions& arguments)
{
    // A placeholder with a width, such as %5d, doesn't match and is copied as it stands.
    static const QRegularExpression placeholder(u"%[%sdiu]"_s);
    const QString format = TextOf(context, *arguments[0]);
    QString text;
    qsizetype copied = 0;
    // Arguments 0 to 2 are the format, the severity and the state, so the values start at 3.
    std::size_t next = 3;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        text += format.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.captured() == u"%%")
            text += u'%';
        else
            text += next < arguments.size() ? TextOf(context, *arguments[next++], u"(null)"_s) : u"(null)"_s;
    }
    return text + format.mid(copied);
}

void SetOption(TContext& context, const QString& name, const TSetOption& set)
{
    // Names are compared exactly, so they must arrive in lower case.
    static constexpr std::pair<QStringView, bool TOptions::*> switches[] = {{u"nocount", &TOptions::NoCount},
        {u"xact_abort", &TOptions::AbortOnError}, {u"fmtonly", &TOptions::FormatOnly},
        {u"no_browsetable", &TOptions::Browse}};
    // The engine behaves as with these on, and with the next ones off.
    static constexpr QStringView alwaysOn[] = {u"ansi_nulls", u"ansi_padding", u"ansi_warnings", u"ansi_null_dflt_on",
        u"concat_null_yields_null", u"quoted_identifier"};
    static constexpr QStringView alwaysOff[] = {
        u"implicit_transactions", u"cursor_close_on_commit", u"numeric_roundabort", u"rowcount", u"noexec"};
    // Accepted with any value and ignored.
    static constexpr QStringView withoutEffect[] = {u"isolation", u"textsize", u"arithabort"};
    const auto among = [&](const auto& names) { return std::ranges::count(names, QStringView(name)) > 0; };

    for (const auto& [switchName, member] : switches) {
        if (name == switchName) {
            context.Options.*member = set.Value != 0;
            return;
        }
    }
    // A nonzero value is looked up in alwaysOff and zero in alwaysOn, so SET ROWCOUNT 5 is refused
    // while SET ROWCOUNT 0 passes. IdentityInsert holds one stored name, so turning it on for a
    // second table replaces the first.
    if (name == u"lock_timeout")
        context.Storage.LockTimeout = set.Value;
    else if (name == u"identity_insert")
        context.Options.IdentityInsert = set.Value ? context.RequireTable(set.Table)->StoredName : QString();
    else if (among(set.Value ? std::span<const QStringView>(alwaysOff) : alwaysOn))
        errors::Unsupported.Raise(u"This value of SET "_s + name.toUpper());
    else if (!among(alwaysOn) && !among(alwaysOff) && !among(withoutEffect))
        errors::UnknownOption.Raise(name);
}

} // namespace

void Execute(TContext& context, const TAssign& assign)
{
    const TArgument result = context.Evaluate(*assign.Value);
    context.Assign(*assign.Variable, result.Value, result.Type);
    context.Session.RowCount = 1;
}

void Execute(TContext& context, const TSetOption& set)
{
    for (const QString& name : set.Names)
        SetOption(context, name, set);
}

void Execute(TContext& context, const TUse& use)
{
    // Its own name and master are accepted, and both lead to the same catalog: just the name in
    // the login changes.
    if (!SameName(use.Database, context.Shared.Name) && !SameName(use.Database, u"master"))
        errors::UnknownDatabase.Raise(use.Database);
    context.Session.Login.Database = use.Database;
}

void Execute(TContext& context, const TPrint& print)
{
    context.Sink->Message({.Text = TextOf(context, *print.Value)});
}

void Execute(TContext& context, const TRaiseError& raise)
{
    const TMessage message{UserErrorNumber, IntegerOf(context, *raise.Arguments[1]),
        IntegerOf(context, *raise.Arguments[2]), FormatMessage(context, raise.Arguments)};
    // Reach Nothing keeps Report from ending the transaction, even with xact_abort on.
    if (message.Severity > HighestInformation)
        throw ESqlError(message, TReach::Nothing);
    context.Sink->Message(message);
}

void Execute(TContext& context, const TThrow& raise)
{
    const TExpressions& arguments = raise.Arguments;
    if (!arguments.empty()) {
        // The statement gives number, text and state, while the message takes number, severity,
        // state and text. The severity is fixed at 16.
        throw ESqlError(
            {IntegerOf(context, *arguments[0]), 16, IntegerOf(context, *arguments[2]), TextOf(context, *arguments[1])},
            TReach::Batch);
    }
    // Without arguments THROW repeats the error being handled, which is set while a CATCH body
    // runs.
    if (!context.Session.CaughtError)
        errors::Syntax.Raise(u"THROW"_s);
    throw ESqlError(*context.Session.CaughtError, TReach::Batch);
}

void Execute(TContext& context, const TWaitFor& wait)
{
    // A NULL delay waits for no time.
    const TValue delay = context.Evaluate(*wait.Delay, DateTimeType);
    const std::chrono::milliseconds duration(
        IsNull(delay) ? 0 : std::get<TTimestamp>(delay).Ticks / TicksPerMillisecond);
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this condition and its predicate stays false, so the wait ends at the
    // timeout or when cancellation is requested. The mutex guards no data; the wait just needs a
    // lock.
    std::condition_variable_any().wait_for(lock, context.Storage.Cancellation, duration, [] { return false; });
    // Turns a wait cut short into a cancelled request instead of a normal end.
    context.RequireNotCancelled();
}

void Execute(TContext& context, const TTransactionControl& control)
{
    using enum TTransactionControl::TAction;
    switch (control.Action) {
    case Begin:
        return context.Transaction.Begin(control.Name);
    case Commit:
        // COMMIT doesn't pass its name on, unlike the other actions.
        return context.Transaction.Commit();
    case Rollback:
        return context.Transaction.Rollback(control.Name);
    case Save:
        return context.Transaction.Save(control.Name);
    }
}

} // namespace korvale::testdb
