/*
 * Adds typed accessors for database forms over the key store that the base class provides. Getters
 * read a key through FlagOf or TextOf and setters store through SetVariable, so the class holds no
 * fields of its own. A second argument in a getter is the default that callers see while the key
 * is unset.
 */
#pragma once

// The parameters of a form that works on the database. Its document type counts when a singleton is matched.

#include "forms/exchange/DataExchgParam.h"

namespace korvale {

class TnvDataExchgParamDB : public TnvDataExchgParam {
    Q_OBJECT

public:
    explicit TnvDataExchgParamDB(QObject* owner = nullptr);

    bool DefaultFormNaming() const { return FlagOf(epDefaultFormNaming); }
    void SetDefaultFormNaming(bool value) { SetVariable(epDefaultFormNaming, value); }
    bool ReturnOnlyClass() const { return FlagOf(epReturnOnlyClass); }
    void SetReturnOnlyClass(bool value) { SetVariable(epReturnOnlyClass, value); }
    // This flag and the next have a getter but no setter here, so other code has to store them by
    // key.
    bool IsDocType() const { return FlagOf(epIsDocType); }
    bool IsDocTypeFinished() const { return FlagOf(epIsDocTypeFinished); }
    QString MpType() const { return TextOf(epMpType); }
    void SetMpType(const QString& value) { SetVariable(epMpType, value); }
    QString BudgetNACType() const { return TextOf(epBudgetNACType); }
    void SetBudgetNACType(const QString& value) { SetVariable(epBudgetNACType, value); }

    // The records

    QString MasterTable() const { return TextOf(epMasterTable); }
    void SetMasterTable(const QString& value) { SetVariable(epMasterTable, value); }
    QString Filter() const { return TextOf(epFilter); }
    void SetFilter(const QString& value) { SetVariable(epFilter, value); }
    QString FilterInt() const { return TextOf(epFilterInt); }
    void SetFilterInt(const QString& value) { SetVariable(epFilterInt, value); }
    // Reads as acKey until an order is given.
    QString OrderBy() const { return TextOf(epOrderBy, u"acKey"_s); }
    void SetOrderBy(const QString& value) { SetVariable(epOrderBy, value); }
    QString Subject() const { return TextOf(epSubject); }
    void SetSubject(const QString& value) { SetVariable(epSubject, value); }
    QString SubjectField() const { return TextOf(epSubjectField); }
    void SetSubjectField(const QString& value) { SetVariable(epSubjectField, value); }

    // What the form does with them when it opens

    bool MakeSQL() const { return FlagOf(epMakeSQL, true); }
    void SetMakeSQL(bool value) { SetVariable(epMakeSQL, value); }
    // On by default, so a caller that wants the tables left closed has to store false explicitly.
    bool OpenTables() const { return FlagOf(epOpenTables, true); }
    void SetOpenTables(bool value) { SetVariable(epOpenTables, value); }
    bool ApplyNavigatorFilter() const { return FlagOf(epApplyNavigatorFilter, true); }
    void SetApplyNavigatorFilter(bool value) { SetVariable(epApplyNavigatorFilter, value); }
    // Off by default, unlike ApplyNavigatorFilter, so it has to be requested.
    bool ApplyNavigatorParamKey() const { return FlagOf(epApplyNavigatorParamKey); }
    void SetApplyNavigatorParamKey(bool value) { SetVariable(epApplyNavigatorParamKey, value); }
    bool Move2Last() const { return FlagOf(epMove2Last, true); }
    void SetMove2Last(bool value) { SetVariable(epMove2Last, value); }
    bool NewDoc() const { return FlagOf(epNewDoc); }
    void SetNewDoc(bool value) { SetVariable(epNewDoc, value); }
    // Stored under epNewItem, which is the key to use in IsExchg or a match set.
    bool NewPos() const { return FlagOf(epNewItem); }
    void SetNewPos(bool value) { SetVariable(epNewItem, value); }

protected:
    // The constructor calls this version by its qualified name, so a class derived further has to
    // run its own additions from its own constructor.
    void DoInit() override;
};

} // namespace korvale
