#pragma once

// A document as a converter sees it: values addressed by paths.

#include <QStringList>
#include <QVariant>

namespace korvale {

class InvConvertDevice {
public:
    virtual ~InvConvertDevice() = default;

    virtual QVariant ReadValue(const QString& path, const QString& attribute) = 0;
    virtual void WriteValue(const QString& path, const QVariant& value, const QString& attribute) = 0;
    virtual void WriteNode(const QString& path) = 0;
    virtual int NodeCount(const QString& path) = 0;
    virtual bool NodeExists(const QString& path) = 0;

    // Appends the path and the text of every value at and below the path; attributes as "path;name".
    virtual void ReadValues(const QString& path, QStringList& names, QStringList& values) = 0;
    virtual QString DocumentText() = 0;
};

} // namespace korvale
