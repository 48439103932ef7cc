#pragma once

// The base of the helper facades and their helpers, and the slot in which a facade keeps a helper.

#include <QtGlobal>

#include <memory>
#include <mutex>

namespace korvale {

class TnvLibBase {
public:
    TnvLibBase() = default;
    virtual ~TnvLibBase() = default;
    Q_DISABLE_COPY_MOVE(TnvLibBase)
};

// Creates the helper when it is first asked for, on any thread. Only the caller of Get needs the helper's header.
template <typename THelper>
class TLazyHelper {
public:
    THelper& Get()
    {
        const std::scoped_lock lock(FLock);
        if (!FHelper)
            FHelper = std::make_unique<THelper>();
        return static_cast<THelper&>(*FHelper);
    }

private:
    std::mutex FLock;
    std::unique_ptr<TnvLibBase> FHelper;
};

} // namespace korvale
