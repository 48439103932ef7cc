#pragma once

// One request to the server: a text with a "?" for each parameter, and how its results are to be read.

#include "dataset/Params.h"

#include <vector>

namespace korvale {

/// How the texts of a result are read.
struct TTextReading {
    bool TrimFixedChar = true;
    bool TrimVarChar = false;
    /// If not, a memo comes as its stored bytes, taken for Windows-1250. A memo may hold compressed data, and
    /// FreeTDS cannot translate the five bytes that the code page leaves undefined.
    bool TranslateMemos = true;
};

struct TCommand {
    /// `sql` with a marker for each `:name` that is in `params`, outside literals, quoted names and comments.
    static TCommand Bind(const QString& sql, const TParams& params);

    QString Sql; ///< As the caller wrote it, for the monitor.
    QString Text;
    std::vector<TParam> Params; ///< One for each marker, in their order.
    int Timeout = 0; ///< Seconds; 0 waits without limit.
    TTextReading TextReading;
    QObject* Sender = nullptr;
};

/// The names of the parameters in `sql`, each once, in the order of their first use.
QStringList ParamNames(const QString& sql);

/// Parameters for `sql` that take `values` in that order. Throws EDAError when the counts differ.
TParams ParamsInOrder(const QString& sql, const QVariantList& values);

} // namespace korvale
