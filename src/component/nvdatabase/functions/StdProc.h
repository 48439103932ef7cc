#pragma once

// Routines that the forms, the authorization check and the fiscal client share.
// The served-country test, IsCountry, stands with the settings that it reads.

#include "common/DeploymentSettings.h"
#include "dataset/DataSet.h"

namespace korvale {

class TnvDatabase;

// Both leave alone a dataset that is null, closed or already in the wanted state. Errors go to LogErrorAndReraise.
void PostTable(TDataSet* dataSet);
void EditTable(TDataSet* dataSet);

void LogError(const Exception& error, const QObject* sender, const QString& operation, const QString& report = {});

/// Raises anew: a silent abort for one, an EDAError with the same code, and for any other a plain Exception.
[[noreturn]] void LogErrorAndReraise(const Exception& error, const QObject* sender, const QString& operation);

// The text of the first value found; empty when there is none. Without a table, `field` is an expression.
// Every argument is SQL, never a user's text. The last two ask the default database, if there is one.
QString GetValueInTable(
    TnvDatabase& database, const QString& field, const QString& table, const QString& orderBy, const QString& where);
QString GetValueInTableOrdered(
    const QString& field, const QString& table, const QString& where, const QString& orderBy);
QString GetValueInTableWhere(const QString& field, const QString& table, const QString& where);

/// Fills at the end.
QString FixLengthText(const QString& text, int length, QChar fill, bool cut);
/// "7" gives "7000"; the empty text stays empty.
QString FixLengthZero4(const QString& text);

/// With its trailing separator.
QString GetSystemTempPath();
QString GetHelpBaseURL();

// Where messages meant for developers go: nowhere, but a breakpoint here catches them all.
void DeveloperMessage(int kind, const QObject* sender, const QString& text);
void DeveloperError(const QString& text);

} // namespace korvale
