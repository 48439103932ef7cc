#pragma once

// A reference to a component that becomes null when that component is freed.

#include <QObject>

namespace korvale {

class TComponentLink : public QObject {
    Q_OBJECT

public:
    explicit TComponentLink(QObject* owner = nullptr);

    QObject* Component() const { return FComponentRef; }
    void SetComponent(QObject* component);

protected:
    /// The component is being freed. An override calls the inherited one.
    virtual void Notification();

private:
    QObject* FComponentRef = nullptr;
    QMetaObject::Connection FFreeNotification;
};

} // namespace korvale
