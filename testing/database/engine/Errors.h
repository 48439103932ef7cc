/*
 * Turns a failure inside the engine into an exception that carries both the message for the client
 * and how far the failure reaches. Each entry of the errors table pairs a number, a severity and a
 * reach with a text template; Raise converts its arguments to strings and passes them to
 * RaiseWith, which fills the template and throws an ESqlError. Arguments have to follow the
 * numbers of the placeholders, not their position in the sentence, as neither function checks
 * their count or meaning.
 */
#pragma once

// The engine's errors, with SQL Server's numbers, severities and texts.

#include "database/Engine.h"
#include "platform/Literals.h"

#include <QStringList>

#include <exception>

namespace korvale::testdb {

// How much an error ends when nothing catches it.
enum class TReach {
    Nothing, // RAISERROR, which not even XACT_ABORT heeds
    Statement,
    Scope, // the procedure, or else the batch
    Batch,
    Transaction, // the batch, with a rollback
};

class ESqlError : public std::exception {
public:
    ESqlError(TMessage message, TReach reach)
        : Message(std::move(message))
        , Reach(reach)
    {
    }

    // The text is fixed, so a handler that catches std::exception alone learns neither the number
    // nor the real text. Both are in Message.
    const char* what() const noexcept override { return "T-SQL error"; }

    TMessage Message;
    TReach Reach;
    // Starts as false because RaiseWith sets just the number, severity and text. It tells a
    // handler whether the position still has to be filled in.
    bool Located = false; // the message has its line and procedure
};

// The client has cancelled the request.
class ECancelled : public std::exception { };

// An aggregate without constructors, so the table below can be constexpr and written as brace
// lists. The order of the fields is therefore the order within each entry, and the compiler would
// not notice a number and a severity that were swapped.
struct TErrorKind {
    int Number;
    int Severity;
    TReach Reach;
    // Zero-terminated, with a percent sign and one digit from 1 to 9 for each argument. RaiseWith
    // consumes the character after the sign whatever it is, so "%10" would be argument 1 followed
    // by a zero. There is no escape for a literal percent sign, and a text must not end in one.
    const char16_t* Text;

    // Each argument goes through a QString constructor, which does not format numbers, so a count
    // or a size must arrive as text, for instance from QString::number. Without arguments the list
    // is empty, which suits the texts that have no placeholder.
    template <typename... TTexts>
    [[noreturn]] void Raise(const TTexts&... texts) const
    {
        RaiseWith(QStringList{QString(texts)...});
    }

    // A placeholder with no matching entry in the list becomes an empty string instead of failing:
    // InvalidColumn raised with an empty list reads "Invalid column name ''."
    [[noreturn]] void RaiseWith(const QStringList& texts) const;
};

namespace errors {

using enum TReach;

// clang-format off
constexpr TErrorKind Syntax{102, 15, Scope, u"Incorrect syntax near '%1'."};
constexpr TErrorKind UnclosedQuote{105, 15, Scope, u"Unclosed quotation mark after the character string '%1'."};
constexpr TErrorKind OrderPosition{108, 16, Scope, u"The ORDER BY position number %1 is out of range of the number of items in the select list."};
constexpr TErrorKind OrderNotInUnion{104, 16, Scope, u"ORDER BY items must appear in the select list if the statement contains a UNION, INTERSECT or EXCEPT operator."};
constexpr TErrorKind NotFirstInBatch{111, 15, Scope, u"'%1' must be the first statement in a query batch."};
constexpr TErrorKind UnclosedComment{113, 15, Scope, u"Missing end comment mark '*/'."};
constexpr TErrorKind SubqueryWidth{116, 16, Scope, u"Only one expression can be specified in the select list when the subquery is not introduced with EXISTS."};
constexpr TErrorKind PositionAfterName{119, 15, Scope, u"After the form '@name = value' has been used, all subsequent parameters must be passed in the form '@name = value'."};
constexpr TErrorKind TypeSize{131, 15, Scope, u"The size (%1) given to the type '%2' is not allowed."};
constexpr TErrorKind VariableTwice{134, 15, Scope, u"The variable name '%1' has already been declared. Variable names must be unique within a query batch or stored procedure."};
constexpr TErrorKind OutsideLoop{135, 15, Scope, u"Cannot use a %1 statement outside the scope of a WHILE statement."};
constexpr TErrorKind UndeclaredVariable{137, 15, Scope, u"Must declare the scalar variable \"%1\"."};
constexpr TErrorKind MixedAssignment{141, 15, Scope, u"A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations."};
constexpr TErrorKind OrderNotInDistinct{145, 15, Scope, u"ORDER BY items must appear in the select list if SELECT DISTINCT is specified."};
constexpr TErrorKind MisplacedAggregate{147, 15, Scope, u"The aggregate '%1' may only appear in a select list, a HAVING clause or an ORDER BY clause."};
constexpr TErrorKind DatePartName{155, 15, Scope, u"'%1' is not a recognized datepart option."};
// Differs from Syntax in its number as well as its wording, so whoever raises it has to know
// whether the offending word is a keyword.
constexpr TErrorKind SyntaxAtKeyword{156, 15, Scope, u"Incorrect syntax near the keyword '%1'."};
constexpr TErrorKind OrderColumnTwice{169, 15, Scope, u"A column has been specified more than once in the order by list. Columns in the order by list must be unique."};
constexpr TErrorKind ArgumentCount{174, 15, Scope, u"The %1 function requires %2 argument(s)."};
constexpr TErrorKind UnknownBuiltIn{195, 15, Scope, u"'%1' is not a recognized built-in function name."};
// Shares its number with UnknownBuiltIn, so only the text tells an unknown option from an unknown
// function.
constexpr TErrorKind UnknownOption{195, 15, Scope, u"'%1' is not a recognized SET option."};
// A call that does not fit its procedure ends just the statement; ArgumentTwice, TooManyArguments,
// UnknownParameter and NotAnOutput have the same reach.
constexpr TErrorKind MissingArgument{201, 16, Statement, u"Procedure or function '%1' expects parameter '%2', which was not supplied."};
constexpr TErrorKind UnionWidth{205, 16, Scope, u"All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal number of expressions in their target lists."};
constexpr TErrorKind TypeClash{206, 16, Scope, u"Operand type clash: %1 is incompatible with %2"};
constexpr TErrorKind InvalidColumn{207, 16, Scope, u"Invalid column name '%1'."};
constexpr TErrorKind InvalidObject{208, 16, Scope, u"Invalid object name '%1'."};
constexpr TErrorKind AmbiguousColumn{209, 16, Scope, u"Ambiguous column name '%1'."};
constexpr TErrorKind ValueCount{213, 16, Scope, u"Column name or number of supplied values does not match table definition."};
// The limit is written into the text and not filled in, so it has to agree with the depth at which
// this is raised.
constexpr TErrorKind Nesting{217, 16, Transaction, u"Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32)."};
// Text that cannot be read as a date costs the whole transaction, whereas DateRange ends only the
// statement. The choice between the two decides whether earlier work in the transaction survives.
constexpr TErrorKind BadDate{241, 16, Transaction, u"Conversion failed when converting date and/or time from character string."};
constexpr TErrorKind DateRange{242, 16, Statement, u"The conversion of a %1 data type to a %2 data type resulted in an out-of-range value."};
// Takes the source type, the value and the target type, in that order: "varchar", "12x" and "int"
// give "Conversion failed when converting the varchar value '12x' to data type int."
constexpr TErrorKind BadInteger{245, 16, Transaction, u"Conversion failed when converting the %1 value '%2' to data type %3."};
constexpr TErrorKind ImplicitConversion{257, 16, Scope, u"Implicit conversion from data type %1 to %2 is not allowed. Use the CONVERT function to run this query."};
constexpr TErrorKind NoTableForStar{263, 16, Scope, u"Must specify table to select from."};
constexpr TErrorKind ColumnAssignedTwice{264, 16, Scope, u"The column name '%1' is specified more than once in the SET clause or column list of an INSERT."};
constexpr TErrorKind BadStyle{281, 16, Transaction, u"%1 is not a valid style number when converting between a date and a character string."};
constexpr TErrorKind LegacyComparison{306, 16, Scope, u"The text, ntext, and image data types cannot be compared or sorted, except when using IS NULL or LIKE operator."};
constexpr TErrorKind FunctionArguments{313, 16, Scope, u"An incorrect number of arguments was supplied for the procedure or function %1."};
constexpr TErrorKind ConstantOrder{408, 16, Scope, u"A constant expression was encountered in the ORDER BY list."};
constexpr TErrorKind SubqueryRows{512, 16, Statement, u"Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , >, >= or when the subquery is used as an expression."};
// The third argument is the kind of statement, which forms a sentence of its own: "INSERT" gives
// "INSERT fails."
constexpr TErrorKind NullValue{515, 16, Statement, u"Cannot insert the value NULL into column '%1', table '%2'; column does not allow nulls. %3 fails."};
constexpr TErrorKind ExplicitConversion{529, 16, Scope, u"Explicit conversion from data type %1 to %2 is not allowed."};
constexpr TErrorKind Recursion{530, 16, Statement, u"The statement terminated. The maximum recursion %1 has been exhausted before statement completion."};
constexpr TErrorKind BadLength{537, 16, Transaction, u"Invalid length parameter passed to the LEFT or SUBSTRING function."};
constexpr TErrorKind IdentityInsert{544, 16, Statement, u"Cannot insert explicit value for identity column in table '%1' when IDENTITY_INSERT is set to OFF."};
// The schema is part of the text, so the table is passed by its bare name. "INSERT", "FOREIGN KEY"
// and "Orders" end in the table "dbo.Orders".
constexpr TErrorKind Constraint{547, 16, Statement, u"The %1 statement conflicted with the %2 constraint. The conflict occurred in table \"dbo.%3\"."};
constexpr TErrorKind NoTransactionToSave{628, 16, Transaction, u"Cannot issue SAVE TRANSACTION when there is no active transaction."};
constexpr TErrorKind UnknownDatabase{911, 16, Scope, u"Database '%1' does not exist. Make sure that the name is entered correctly."};
constexpr TErrorKind AliasTwice{1013, 16, Scope, u"The name \"%1\" is exposed more than once in the FROM clause. Use correlation names to distinguish the objects."};
constexpr TErrorKind BadTop{1014, 15, Scope, u"A TOP, OFFSET or FETCH clause contains an invalid value."};
constexpr TErrorKind OrderInSubquery{1033, 15, Scope, u"The ORDER BY clause is invalid in views, inline functions, derived tables, subqueries, and common table expressions, unless TOP, OFFSET or FOR XML is also specified."};
constexpr TErrorKind LockTimeout{1222, 16, Statement, u"Lock request time out period exceeded."};
constexpr TErrorKind DuplicateForIndex{1505, 16, Statement, u"The CREATE UNIQUE INDEX statement terminated because a duplicate key was found for the object name 'dbo.%1' and the index name '%2'."};
// The index is argument 1 although the text names the table first. This keeps the first three
// arguments in the same order as for DuplicateKey: index or constraint, table, key value.
constexpr TErrorKind DuplicateIndexRow{2601, 14, Statement, u"Cannot insert duplicate key row in object 'dbo.%2' with unique index '%1'. The duplicate key value is (%3)."};
// The kind of constraint is argument 4 although it comes first in the text. "PK_A", "A", "1" and
// "PRIMARY KEY" give "Violation of PRIMARY KEY constraint 'PK_A'", then object 'dbo.A' and the key
// value (1).
constexpr TErrorKind DuplicateKey{2627, 14, Statement, u"Violation of %4 constraint '%1'. Cannot insert duplicate key in object 'dbo.%2'. The duplicate key value is (%3)."};
constexpr TErrorKind ColumnTwice{2705, 16, Scope, u"Column names in each table must be unique. Column name '%1' in table '%2' is specified more than once."};
constexpr TErrorKind ObjectExists{2714, 16, Scope, u"There is already an object named '%1' in the database."};
constexpr TErrorKind UnknownType{2715, 16, Scope, u"Cannot find data type %1."};
// A missing procedure ends only the calling statement, whereas a missing table, raised as
// InvalidObject, ends the procedure or batch around it.
constexpr TErrorKind UnknownProcedure{2812, 16, Statement, u"Could not find stored procedure '%1'."};
// The lowest severity in the table, yet still above 10, so RunScript treats it as an error and
// stops there.
constexpr TErrorKind CannotDrop{3701, 11, Statement, u"Cannot drop the %1 '%2', because it does not exist or you do not have permission."};
// A COMMIT or ROLLBACK without a transaction ends no more than itself, while a SAVE without one,
// NoTransactionToSave, reaches as far as an error can.
constexpr TErrorKind CommitWithoutBegin{3902, 16, Statement, u"The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."};
constexpr TErrorKind RollbackWithoutBegin{3903, 16, Statement, u"The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."};
constexpr TErrorKind Referenced{3726, 16, Statement, u"Could not remove the table's rows because they are referenced by a FOREIGN KEY constraint."};
constexpr TErrorKind UnboundIdentifier{4104, 16, Scope, u"The multi-part identifier \"%1\" could not be bound."};
constexpr TErrorKind UnknownFunction{4121, 16, Scope, u"Cannot find the user-defined function or aggregate \"%1\", or the name is ambiguous."};
constexpr TErrorKind NotACondition{4145, 15, Scope, u"An expression of non-boolean type specified in a context where a condition is expected, near '%1'."};
constexpr TErrorKind UnknownSavepoint{6401, 16, Statement, u"Cannot roll back %1. No transaction or savepoint of that name was found."};
// The maximum is fixed in the text, as the 1000 rows are in TooManyRows, so neither takes an
// argument.
constexpr TErrorKind TooManyParameters{8003, 16, Scope, u"The incoming request has too many parameters. The server supports a maximum of 2100 parameters."};
constexpr TErrorKind IdentityUpdate{8102, 16, Scope, u"Cannot update identity column '%1'."};
constexpr TErrorKind BadNumber{8114, 16, Transaction, u"Error converting data type %1 to %2."};
// A result too large for its type ends the statement, while BadNumber, for a value that cannot be
// converted, also rolls the transaction back.
constexpr TErrorKind Overflow{8115, 16, Statement, u"Arithmetic overflow error converting expression to data type %1."};
constexpr TErrorKind OperandType{8117, 16, Scope, u"Operand data type %1 is invalid for %2 operator."};
constexpr TErrorKind NotGrouped{8120, 16, Scope, u"Column '%1' is invalid because it is not contained in either an aggregate function or the GROUP BY clause."};
constexpr TErrorKind DivideByZero{8134, 16, Statement, u"Divide by zero error encountered."};
constexpr TErrorKind ArgumentTwice{8143, 16, Statement, u"Parameter '%1' was supplied multiple times."};
constexpr TErrorKind TooManyArguments{8144, 16, Statement, u"Procedure or function %1 has too many arguments specified."};
constexpr TErrorKind UnknownParameter{8145, 16, Statement, u"%1 is not a parameter for procedure %2."};
constexpr TErrorKind Truncation{8152, 16, Statement, u"String or binary data would be truncated."};
constexpr TErrorKind UnnamedColumn{8155, 16, Scope, u"No column name was specified for a column of '%1'."};
constexpr TErrorKind DerivedColumnTwice{8156, 16, Scope, u"The column '%1' was specified multiple times for '%2'."};
constexpr TErrorKind NotAnOutput{8162, 16, Statement, u"The formal parameter \"%1\" was not declared as an OUTPUT parameter, but the actual parameter passed in requested output."};
constexpr TErrorKind BadUniqueIdentifier{8169, 16, Transaction, u"Conversion failed when converting from a character string to uniqueidentifier."};
constexpr TErrorKind TooManyRows{10738, 15, Scope, u"The number of row value expressions in the INSERT statement exceeds the maximum allowed number of 1000 row values."};
// The argument opens the sentence, so it should read as its subject: "MERGE" gives "MERGE is not
// supported by korvale-testdb."
constexpr TErrorKind Unsupported{40517, 16, Scope, u"%1 is not supported by korvale-testdb."};
// Wraps a failure of the storage beneath the engine, whose own description goes at the end as the
// argument. Like Unsupported, it ends the procedure or batch without asking for a rollback.
constexpr TErrorKind Storage{40518, 16, Scope, u"The storage of korvale-testdb failed: %1"};
// clang-format on

} // namespace errors

} // namespace korvale::testdb
