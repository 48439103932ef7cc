#pragma once

// The statements that only touch the session: SET, USE, PRINT, RAISERROR, THROW, WAITFOR and transaction control.

#include "database/engine/run/Context.h"

namespace korvale::testdb {

void Execute(TContext& context, const statements::TAssign& assign);
void Execute(TContext& context, const statements::TSetOption& set);
void Execute(TContext& context, const statements::TUse& use);
void Execute(TContext& context, const statements::TPrint& print);
void Execute(TContext& context, const statements::TRaiseError& raise);
void Execute(TContext& context, const statements::TThrow& raise);
void Execute(TContext& context, const statements::TWaitFor& wait);
void Execute(TContext& context, const statements::TTransactionControl& control);

} // namespace korvale::testdb
