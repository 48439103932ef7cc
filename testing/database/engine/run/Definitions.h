#pragma once

// CREATE, ALTER and DROP.

#include "database/engine/run/Context.h"

namespace korvale::testdb {

void Execute(TContext& context, const statements::TCreateTable& create);
void Execute(TContext& context, const statements::TCreateIndex& create);
void Execute(TContext& context, const statements::TCreateRoutine& create);
void Execute(TContext& context, const statements::TDrop& drop);

// Drops the table variables of a frame that ends, and unless it is a batch its temporary tables too.
void DropLocalTables(TContext& context, const TFrame& frame, bool isBatch) noexcept;

} // namespace korvale::testdb
