#pragma once

// A component with a running number, from which it can make a name that no other has.

#include <QObject>

namespace korvale {

/// The name of the object's class without its namespace. During construction, that of the class being constructed.
QString ClassNameOf(const QObject& object);

/// Whether the object's destruction has come to the freeing of its components.
bool IsDestroying(const QObject& object);

class TNVComponent : public QObject {
    Q_OBJECT

public:
    explicit TNVComponent(QObject* owner = nullptr);

    /// The first component of the process has 1.
    int MyClassId() const { return FClassId; }

    /// "TnvValue_TFormX_"; "Nil" stands for a missing owner.
    QString GetNamePrefix() const;
    void SetUniqueName();

private:
    int FClassId;
};

} // namespace korvale
