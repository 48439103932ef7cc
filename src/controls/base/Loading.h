#pragma once

// The time in which a form's layout is built. Once it is over, controls that waited for all their properties to be
// set do their remaining work in Loaded.

#include <QObject>
#include <QPointer>

namespace korvale {

class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual void Loaded() = 0;
};

/// Calls Loaded on every control inside `root` and then on `root`, once in each one's life.
void FinishLoading(QObject& root);

/// Marks a component as being loaded while it exists.
class TLoadingScope {
public:
    explicit TLoadingScope(QObject& component);
    ~TLoadingScope();
    Q_DISABLE_COPY_MOVE(TLoadingScope)

private:
    QPointer<QObject> FComponent;
    bool FWasLoading;
};

bool IsLoading(const QObject& component);

} // namespace korvale
