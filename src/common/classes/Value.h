#pragma once

// Attaches a value and a linked object to any owner. Where several of an owner's fit, the last one counts.

#include "common/classes/Component.h"

#include <QPointer>
#include <QVariant>

#include <optional>

namespace korvale {

class TnvValue : public TNVComponent {
    Q_OBJECT

public:
    /// Null also once the linked object has been freed.
    static QObject* GetLink(const QObject* owner);
    /// Empties the value.
    static void SetLink(QObject* owner, QObject* link);

    /// Unassigned for a link that has no value.
    static QVariant GetValue(const QObject* owner, const QObject* link);
    static void SetValue(const QVariant& value, QObject* owner, QObject* link);

private:
    using TNVComponent::TNVComponent;

    static TnvValue* FindLast(const QObject* owner, std::optional<const QObject*> link);
    static void Store(TnvValue* existing, QObject* owner, QObject* link, const QVariant& value);

    QVariant FCustomValue;
    QPointer<QObject> FLink;
};

} // namespace korvale
