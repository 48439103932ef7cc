/*
 * Declares the parser that turns the tokens of one batch into a list of statements, on top of the
 * query and expression grammar it inherits. Each reader consumes its part of the text and returns
 * an action, and Statement() adds the line. Neither the counters here nor the declared variables
 * are reset by Batch(), so each batch needs a parser of its own.
 */
#pragma once

// The grammar of statements: control (Parser.cpp), data (ChangeParser.cpp) and definitions (DefinitionParser.cpp).

#include "database/engine/syntax/QueryParser.h"
#include "database/engine/syntax/Statement.h"

namespace korvale::testdb {

class TParser : public TQueryParser {
public:
    using TQueryParser::TQueryParser;

    TStatements Batch();
    // "@a int, @b varchar(10) = 'x' output", or nothing. Declares them.
    std::vector<TParameter> Parameters();

private:
    using TAction = statements::TAny;

    TStatement Statement();
    TAction Action();
    TStatements StatementsUntilEnd();
    TAction Begin();
    TAction If();
    TAction While();
    TAction Break();
    TAction Continue();
    TAction Return();
    TAction Declare();
    TAction Set();
    TAction SetOption();
    TAction Use();
    TAction Print();
    TAction RaiseError();
    TAction Throw();
    TAction WaitFor();
    TAction Commit();
    TAction Rollback();
    TAction Save();
    TAction Transaction(statements::TTransactionControl::TAction action);
    TAction Execute();
    TExpressionPtr SimpleValue();
    bool AtSimpleValue() const;

    TAction DataStatement();
    TAction Insert(std::vector<TCommonTable> with);
    TAction Update(std::vector<TCommonTable> with);
    TAction Delete(std::vector<TCommonTable> with);
    void Output(statements::TChange& change);
    void AffectedRows(statements::TChange& change, TQuery query);
    TAction Truncate();

    TAction Create();
    TAction Alter();
    TAction Drop();
    TAction CreateIndex();
    TTableDefinition TableDefinition(const TObjectName& name);
    void ColumnDefinition(TTableDefinition& table);
    // Returns false if no constraint starts here, so the caller can try something else.
    bool Constraint(TTableDefinition& table, const QString& column);
    TForeignKey References(const QStringList& columns);
    QStringList IndexColumns();
    // The flags are passed on in the result; whether the routine exists is not checked while
    // parsing.
    TAction Routine(bool mayExist, bool mustExist);
    void FunctionBody(TRoutine& function);
    TQueryPtr DefiningQuery();

    // Above zero while a WHILE is being read; BREAK and CONTINUE are refused at zero.
    int FLoopDepth = 0;
    // Includes nested statements and the one being read, so it is 1 during the first. Routine()
    // refuses a definition at a higher count.
    int FStatementCount = 0;
};

} // namespace korvale::testdb
