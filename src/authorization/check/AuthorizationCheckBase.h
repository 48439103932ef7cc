#pragma once

// The state of the check service (the user, the cached lists, the dates, the reports), and the two steps of every
// check: resolving a request and giving the verdict on it. Any thread may call.

#include "authorization/check/CheckResponse.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace korvale {

class TEntities;
class TEntityCache;

class TnvAuthorizationCheckBase {
public:
    TnvAuthorizationCheckBase();
    virtual ~TnvAuthorizationCheckBase();
    Q_DISABLE_COPY_MOVE(TnvAuthorizationCheckBase)

    /// The host calls it once the default database is connected; until then a connected program is denied
    /// everything. The most used lists start to load in the background.
    void Prepare(int userId);
    /// Waits while the function tree is being loaded.
    bool IsPrepared() const;
    /// 0 until Prepare.
    int UserId() const;

    /// How a denial is reported on the calling thread. Each thread has its own, so that a silent check on one cannot
    /// take the message or the abort away from a check that another is making.
    TnvAuthResponse ResponseKind() const;
    void SetResponseKind(TnvAuthResponse kind);
    /// Every denial so far with its time, each in double quotes, with carriage returns between them.
    QString MessagesText() const;

    /// The highest of Select, Update and Delete that is granted; atpNone also for an unknown name. Reports nothing.
    virtual TnvAuthPermission CheckAuthPermission(
        const QString& funcAuth, const QString& value, TnvAuthEntity entity, TDateTime dateCheck = {}) = 0;
    virtual TnvAuthPermission CheckAuthPermission(
        const QString& funcAuth, TnvAuthEntity entity, TDateTime dateCheck = {}) = 0;
    /// Takes a name, or one of the letters "0", "R", "W" and "D".
    static TnvAuthPermission AuthPermissionStrToType(const QString& text);

    void ReadDBSettings();
    /// Forgets the lists and the settings that were read.
    void Clear();
    /// Clear, and the background loading starts again.
    void Refresh();
    /// Forgets the cached list of that kind, unless it is `entities` itself.
    void RefreshEntities(const TEntities& entities);

protected:
    static QString PermissionName(TnvAuthPermission permission);

    TnvCheckResponse ResolvePermission(
        const QString& value, const QString& valueSub, TnvAuthEntity kind, TDateTime date, const QString& permission);
    /// Reports a denial.
    bool Verdict(const TnvCheckResponse& response);

private:
    struct TDbSettings {
        bool AutoDateCtrlOnEntry = false;
        TDateTime AuthorDateIn; ///< The day of the last login.
        TDateTime ServerTime; ///< The server's time when it was asked,
        TDateTime LocalTime; ///< the computer's then,
        qint64 ReadAt = 0; ///< and the monotonic clock's.

        /// The server's date now, from its time then and the time since; null when the computer's clock has been set
        /// or has jumped since.
        std::optional<TDateTime> SQLDate() const;
    };

    static TDbSettings QueryDbSettings();
    void StartLoaders();
    bool DateVerdict(const TnvCheckResponse& response);
    bool DependsOnDates(const TnvCheckResponse& response);
    bool DatesAgree(const TnvCheckResponse& response);
    TDateTime RereadServerDate();
    QString FunctionTitle(const TnvCheckResponse& response) const;
    void ReportDenial(const QString& message);

    const std::shared_ptr<TEntityCache> FCache; ///< Shared with the loaders, which may outlive the service.
    std::atomic<bool> FReadFromDbNeeded = true;

    mutable std::mutex FLock; ///< For what follows.
    TDbSettings FSettings;
    QStringList FListMessages;
};

} // namespace korvale
