/*
 * Declares one Execute overload per statement type for work on rows, so that the interpreter's
 * generic Run picks the code by the statement's type.
 */
#pragma once

// SELECT, INSERT, UPDATE, DELETE and TRUNCATE.

#include "database/engine/run/Context.h"

namespace korvale::testdb {

void Execute(TContext& context, const statements::TSelectRows& select);
void Execute(TContext& context, const statements::TInsert& insert);
void Execute(TContext& context, const statements::TUpdate& update);
void Execute(TContext& context, const statements::TDelete& deletion);
void Execute(TContext& context, const statements::TTruncate& truncate);

} // namespace korvale::testdb
