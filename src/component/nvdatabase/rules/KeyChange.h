#pragma once

// A change of a key of a business table is carried to the rows that refer to it by a procedure of the database.
// Everything here runs on the dataset's own connection, and so inside the transaction of its post.

namespace korvale {

class TnvDataset;

/// Sets TagKeyChanged on the changed key fields that have a procedure, and on the dataset if there are any.
/// Reads the dataset's key-change map when it is first needed; an error there is raised, and the next call asks again.
void MarkChangedKeys(TnvDataset& dataSet);

/// Runs the procedures of the marked keys, if the dataset is editing a record.
void RunKeyChangeProcedures(TnvDataset& dataSet);

/// Whether a key that no procedure carries has changed; true also for a dataset without a map.
bool AllowRIUpdate(const TnvDataset& dataSet);

} // namespace korvale
