#pragma once

// Whoever a provider notifies may close it, open it again or destroy it. A watch that was made before the
// notification tells afterwards whether the work in hand may go on.

#include <QPointer>

namespace korvale {

class TVoOpenWatch {
public:
    /// `fetchId` is a field of `provider`.
    TVoOpenWatch(const QObject& provider, const qint64& fetchId)
        : FProvider(&provider)
        , FPresentId(fetchId)
        , FWatchedId(fetchId)
    {
    }

    /// The provider lives, and the field has not changed.
    bool Holds() const { return FProvider && FPresentId == FWatchedId; }

private:
    QPointer<const QObject> FProvider;
    const qint64& FPresentId;
    qint64 FWatchedId;
};

} // namespace korvale
