#pragma once

// The trace file: one line of JSON for each request, written before the request is answered.

#include "database/Server.h"

#include <QFile>

namespace korvale::testdb {

class TTrace {
public:
    // Throws std::runtime_error if the file cannot be written.
    explicit TTrace(const QString& path);

    void Write(const TRequest& request);

private:
    QFile FFile;
};

} // namespace korvale::testdb
