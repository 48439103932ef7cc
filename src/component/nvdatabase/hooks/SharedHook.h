#pragma once

// An event that one thread may assign while others fire it.

#include <functional>
#include <mutex>

namespace korvale {

template <typename Signature>
class TSharedHook {
public:
    using THandler = std::function<Signature>;

    TSharedHook& operator=(THandler handler)
    {
        const std::scoped_lock lock(FLock);
        FHandler.swap(handler);
        return *this;
    }

    /// A copy to call; empty while the hook is unset.
    THandler Handler() const
    {
        const std::scoped_lock lock(FLock);
        return FHandler;
    }

    explicit operator bool() const { return static_cast<bool>(Handler()); }

private:
    mutable std::mutex FLock;
    THandler FHandler;
};

} // namespace korvale
