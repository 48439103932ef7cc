#include "common/log/ErrorRow.h"

#include "common/log/LogPorts.h"
#include "common/ui/UserInterface.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/TypeName.h"

#include <QObject>

namespace korvale {

namespace {

void DescribeError(TLogRow& row, const std::exception& error)
{
    row.ExceptObject = ExceptionClassName(error);
    row.Error = ExceptionMessage(error);
}

void DescribeHandledError(TLogRow& row)
{
    try {
        if (const std::exception_ptr handled = std::current_exception())
            std::rethrow_exception(handled);
    } catch (const std::exception& error) {
        DescribeError(row, error);
    } catch (...) {
        // Nothing can be read from it, so the caller's description stands.
    }
}

// Datasets and scripts go by their exact class; their descendants give no detail.
void DescribeSender(TLogRow& row, const QObject& sender)
{
    row.SenderName = TypeName(typeid(sender));
    row.ObjectName = sender.objectName();

    const auto* statement = dynamic_cast<const ILogSqlSource*>(&sender);
    if (row.SenderName == u"TPelkoHelper")
        row.SenderProp = std::exchange(row.Operation, u"ExecStep"_s);
    else if (statement && row.SenderName == u"TnvDataset")
        row.SenderProp = u"TableName --> "_s + statement->LogUpdatingTable() + u"\r\nSQL --> "_s + statement->LogSQL();
    else if (statement && row.SenderName == u"TnvScript")
        row.SenderProp = u"SQL --> "_s + statement->LogSQL();
    else if (const auto* procedure = dynamic_cast<const ILogProcedureSource*>(&sender))
        row.SenderProp = u"SP name --> "_s + procedure->LogProcedureName();
}

} // namespace

TLogRow ErrorRow(const std::exception* error, const QObject* sender, const QString& operation, const QString& bugReport)
{
    TLogRow row;
    row.SenderName = u"<Unknown class>"_s;
    row.Operation = operation;
    if (error)
        DescribeError(row, *error);
    DescribeHandledError(row);
    try {
        row.FormName = UserInterface()->ActiveFormName();
        row.ControlName = UserInterface()->ActiveControlName();
        if (sender)
            DescribeSender(row, *sender);
    } catch (const std::exception& failure) {
        DescribeError(row, failure);
    }
    if (!bugReport.isEmpty())
        row.SenderProp += u"\r\nBug Report --> "_s + bugReport;
    return row;
}

} // namespace korvale
