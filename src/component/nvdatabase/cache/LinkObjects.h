#pragma once

// The objects of callers that are tied to a cached dataset or to a copy, so that their copies can be found again.

#include <QObjectList>
#include <QPointer>

namespace korvale {

class ILinkObjectSupport {
public:
    virtual ~ILinkObjectSupport() = default;

    /// An object that is already linked moves to the end. One that is destroyed is linked no more.
    void LinkObjectAdd(QObject* object)
    {
        FLinkObjects.removeIf([&](const QPointer<QObject>& linked) { return !linked || linked == object; });
        if (object)
            FLinkObjects << object;
    }

    void LinkObjectAdd(const QObjectList& objects)
    {
        for (QObject* object : objects)
            LinkObjectAdd(object);
    }

    bool LinkObjectExists(const QObject* object) const { return LinkObjects().contains(object); }

    QObjectList LinkObjects() const
    {
        QObjectList alive(FLinkObjects.begin(), FLinkObjects.end());
        alive.removeAll(nullptr);
        return alive;
    }

private:
    QList<QPointer<QObject>> FLinkObjects;
};

} // namespace korvale
