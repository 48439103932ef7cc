#pragma once

// A component for the length of a scope, which its owner, or code that it is handed to, may free before the scope ends.

#include <QPointer>

namespace korvale {

template <typename T>
class TScopedComponent {
public:
    explicit TScopedComponent(QObject* owner = nullptr)
        : FComponent(new T(owner))
    {
    }

    ~TScopedComponent() { delete FComponent.data(); }
    Q_DISABLE_COPY_MOVE(TScopedComponent)

    /// Null once it has been freed.
    T* Get() const { return FComponent.data(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    QPointer<T> FComponent;
};

} // namespace korvale
