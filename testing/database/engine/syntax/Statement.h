/*
 * Holds parsed statements as plain data, with no behaviour of its own. Each kind of statement is a
 * struct in `statements`, TAny is the variant over them, and TStatement adds the source line.
 * Blocks, branches, loops and routines contain lists of TStatement, which makes the tree
 * recursive.
 */
#pragma once

// The syntax tree of statements.

#include "database/engine/syntax/Query.h"

#include <optional>

namespace korvale::testdb {

// Declared ahead because the structs below hold TStatements while TStatement itself needs them
// complete. A std::vector member may have an incomplete element type; a direct TStatement member
// would not compile here.
struct TStatement;
using TStatements = std::vector<TStatement>;

struct TParameter {
    QString Name;
    TSqlType Type;
    // Null until a default is set, so test it before use.
    TExpressionPtr Default = {};
    bool Output = false;
};

struct TColumnDefinition {
    QString Name;
    TSqlType Type = {};
    bool Nullable = true;
    bool Identity = false;
    TExpressionPtr Default = {};
};

enum class TIndexKind { PrimaryKey, UniqueKey, Unique, Plain };

struct TIndex {
    QString Name;
    // There is no default here: an aggregate initialiser that leaves Kind out gives PrimaryKey,
    // the enumerator with value 0.
    TIndexKind Kind;
    QStringList Columns;
};

struct TForeignKey {
    QStringList Columns;
    TObjectName Parent = {};
    QStringList ParentColumns = {};
    QString Actions = {}; // " ON DELETE CASCADE" and the like
};

struct TTableDefinition {
    TObjectName Object = {};
    std::vector<TColumnDefinition> Columns = {};
    std::vector<TIndex> Indexes = {};
    std::vector<TForeignKey> ForeignKeys = {};
    TExpressions Checks = {};
    // Seed and step are held once for the table, while the column is marked by
    // TColumnDefinition::Identity, so they can describe one identity column.
    std::int64_t IdentitySeed = 1;
    std::int64_t IdentityStep = 1;
};

enum class TObjectKind { Table, View, Procedure, ScalarFunction, TableFunction };

// A view, procedure or function.
struct TRoutine {
    TObjectKind Kind = TObjectKind::Procedure;
    TObjectName Object = {};
    std::vector<TParameter> Parameters = {};
    TSqlType Returns = {};
    // Copying a TRoutine copies this list of statements, but Query is a shared pointer and both
    // copies then refer to one query.
    TStatements Body;
    TQueryPtr Query = {};
    QStringList ColumnNames = {};
};

namespace statements {

struct TBlock {
    TStatements Body;
};

struct TIf {
    TExpressionPtr Condition;
    TStatements Then;
    // A missing ELSE and an empty one look the same here: an empty list.
    TStatements Else;
};

struct TWhile {
    TExpressionPtr Condition;
    TStatements Body;
};

struct TTry {
    TStatements Body;
    TStatements Handler;
};

struct TBreak { };
struct TContinue { };

struct TReturn {
    TExpressionPtr Value;
};

// No field holds an operator, so for a compound form such as `@n += 2` Value must already be the
// whole new value, not just the 2.
struct TAssign {
    TExpressionPtr Variable;
    TExpressionPtr Value;
};

struct TSetOption {
    QStringList Names; // in lower case
    // One value serves the whole list in Names, as in `SET a, b ON`.
    int Value = 0; // 1 and 0 for ON and OFF
    TObjectName Table = {}; // of IDENTITY_INSERT
};

struct TUse {
    QString Database;
};

struct TPrint {
    TExpressionPtr Value;
};

struct TRaiseError {
    TExpressions Arguments;
};

struct TThrow {
    TExpressions Arguments;
};

struct TWaitFor {
    TExpressionPtr Delay;
};

struct TTransactionControl {
    enum class TAction { Begin, Commit, Rollback, Save };

    TAction Action;
    QString Name;
};

struct TExecute {
    struct TActual {
        QString Name;
        TExpressionPtr Value;
        bool Output = false;
    };

    TObjectName Procedure = {};
    // The procedure is given either by name or through a variable. The struct does not enforce the
    // choice, so check this pointer before relying on Procedure.
    TExpressionPtr ProcedureVariable = {};
    TExpressionPtr StatusVariable = {};
    std::vector<TActual> Arguments = {};
};

struct TSelectRows {
    TQueryPtr Query;
};

// What INSERT, UPDATE and DELETE share.
struct TChange {
    TObjectName Target = {};
    QStringList Columns = {};
    // For INSERT the rows, or nothing for DEFAULT VALUES. For the others one select that finds the rows;
    // its items are the new values of Columns.
    TQueryPtr Source = {};
    std::vector<TSelectItem> Output = {};
    TObjectName OutputTarget = {};
    QStringList OutputColumns = {};
};

// Three empty types let the variant tell the statements apart, while code that takes a `const
// TChange&` can serve them all. The fields belong to a base, so designated initialisers cannot
// name them directly.
struct TInsert : TChange { };
struct TUpdate : TChange { };
struct TDelete : TChange { };

struct TTruncate {
    TObjectName Table;
};

struct TCreateTable {
    TTableDefinition Definition;
};

struct TCreateIndex {
    TObjectName Table;
    TIndex Index;
};

struct TCreateRoutine {
    // Shared and const, so a holder can keep the routine after the statement tree is gone, and
    // nobody can change it under another holder.
    std::shared_ptr<const TRoutine> Routine;
    bool MayExist = false;
    bool MustExist = false;
};

struct TDrop {
    QString Noun; // "table", "view", "procedure" or "function"
    std::vector<TObjectName> Objects = {};
    bool IfExists = false;
};

using TAny = std::variant<TBlock, TIf, TWhile, TTry, TBreak, TContinue, TReturn, TAssign, TSetOption, TUse, TPrint,
    TRaiseError, TThrow, TWaitFor, TTransactionControl, TExecute, TSelectRows, TInsert, TUpdate, TDelete, TTruncate,
    TCreateTable, TCreateIndex, TCreateRoutine, TDrop>;

} // namespace statements

struct TStatement {
    statements::TAny Action;
    // Counts from 1, as TToken::Line does.
    int Line = 1;
};

} // namespace korvale::testdb
