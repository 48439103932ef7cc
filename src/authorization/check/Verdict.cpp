// The verdict on a resolved request: the comparison of the dates, and the report of a denial.

#include "authorization/check/AuthorizationCheckBase.h"
#include "authorization/storage/ProcedureCall.h"
#include "common/log/Log.h"
#include "common/ui/UserInterface.h"
#include "component/nvdatabase/Dataset.h"
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/DelimitedText.h"
#include "platform/Format.h"

namespace korvale {

namespace {

// The places take the permission's caption, the note on an expired period and the function's
// title, in that order.
constexpr QStringView NotAuthorized = u"Za to operacijo niste avtorizirani (%s)! %s\r%s";
constexpr QStringView PeriodIsOver = u" (Dokumenta ne morete več spreminjati!)";
constexpr QStringView LoginDateDiffers =
    u"Sistemski datum računalnika se ne ujema z datumom zadnje prijave v program!\r"
    "Datum zadnje prijave: %s, Sistemski datum: %s\r"
    "Preverite datume in se še enkrat prijavite!";
constexpr QStringView ServerDateDiffers = u"Datum (%s) na strežniku se razlikuje od datuma (%s) na računalniku!";

class TRaisingQuery : public TnvDataset {
public:
    explicit TRaisingQuery(const QString& sql)
        : TnvDataset(RightsDatabase())
    {
        // A failed query has to arrive as an exception, because DateVerdict and FunctionTitle
        // decide in their catch blocks how to go on.
        SetDontHandleException(true);
        SetSQL(sql);
    }
};

} // namespace

bool TnvAuthorizationCheckBase::Verdict(const TnvCheckResponse& response)
{
    // Cleared and Requested both pass: no permission was found that could refuse the request.
    if (response.FIsLoaded != TnvCheckResponse::Decided)
        return true;
    // Runs before the outcome is looked at, so the settings are read for a denied request too; its
    // result counts only for a granted one.
    const bool dateVerdict = DateVerdict(response);
    if (response.FGrantedPeriod)
        return dateVerdict;
    const QStringView note = response.FGranted ? PeriodIsOver : QStringView();
    ReportDenial(Format(NotAuthorized, response.FPermissionCaption, note, FunctionTitle(response)));
    return false;
}

bool TnvAuthorizationCheckBase::DateVerdict(const TnvCheckResponse& response)
{
    const bool dependsOnDates = DependsOnDates(response);
    try {
        if (FReadFromDbNeeded)
            ReadDBSettings();
    } catch (const Exception& error) {
        // A request that does not depend on the dates goes on without the settings.
        // FReadFromDbNeeded stays set after the failure, so the next verdict tries to read them
        // again.
        if (dependsOnDates)
            throw;
        AddToLogError(error, nullptr, u"ReadDBSettings"_s);
    }
    return !dependsOnDates || DatesAgree(response);
}

/// A wrong clock matters only to a user who may write.
bool TnvAuthorizationCheckBase::DependsOnDates(const TnvCheckResponse& response)
{
    // Relies on the enumerators rising from select through update to delete. A request for select
    // ends at the first comparison without a lookup; one for update also counts when the user
    // holds delete.
    const TnvAuthPermission asked = AuthPermissionStrToType(response.FAuthPermissionStr);
    return asked >= TnvAuthPermission::atpUpdate
        && CheckAuthPermission(response.FAuthFunc, response.FValue, response.FAuthEntity, response.FAuthDate) >= asked;
}

bool TnvAuthorizationCheckBase::DatesAgree(const TnvCheckResponse& response)
{
    const TDateTime today = Today();
    // Copied so that the lock is free during the queries and dialogs below; ReportDenial and
    // RereadServerDate take it themselves.
    const TDbSettings settings = [this] {
        const std::lock_guard lock(FLock);
        return FSettings;
    }();

    // A period of 0 days counts as a period, -1 does not. Without a document date the login date
    // is not compared, but the server date still is.
    const bool periodApplies = response.FPeriod >= 0 && response.FAuthDate != TDateTime();
    if (settings.AutoDateCtrlOnEntry && periodApplies && settings.AuthorDateIn != today) {
        ReportDenial(Format(LoginDateDiffers, DateToStr(settings.AuthorDateIn), DateToStr(today)));
        return false;
    }
    // The date read days ago would let through a computer whose clock is set back to that day.
    const TDateTime serverDate = settings.SQLDate() == today ? today : RereadServerDate();
    if (serverDate == today)
        return true;
    ReportDenial(Format(ServerDateDiffers, DateToStr(serverDate), DateToStr(today)));
    return false;
}

TnvAuthorizationCheckBase::TDbSettings TnvAuthorizationCheckBase::QueryDbSettings()
{
    TRaisingQuery query(u"Select\r"
                        "  dbo.fSV_UserGetCurrentUserId() as anUserId,\r"
                        "  (Select acAutoDateCtrlOnEntry from tSV_SysParam) as acAutoDateCtrlOnEntry,\r"
                        "  (Select adAuthorDateIn from tSV_SysParam) as adAuthorDateIn,\r"
                        "  GETDATE() as adServerDate"_s);
    // Server, local and monotonic time are taken together, since SQLDate treats them as one
    // moment.
    query.Open();
    return {
        .AutoDateCtrlOnEntry = query.FieldByName(u"acAutoDateCtrlOnEntry"_s).AsString() == u"T",
        .AuthorDateIn = DateOf(query.FieldByName(u"adAuthorDateIn"_s).AsDateTime()),
        .ServerTime = query.FieldByName(u"adServerDate"_s).AsDateTime(),
        .LocalTime = Now(),
        .ReadAt = MonotonicMSecs(),
    };
}

std::optional<TDateTime> TnvAuthorizationCheckBase::TDbSettings::SQLDate() const
{
    // The few seconds by which the time is corrected now and then are no jump.
    constexpr qint64 toleranceMSecs = 60'000;
    const qint64 elapsed = MonotonicMSecs() - ReadAt;
    // The local clock must have advanced as far as the monotonic one. If 30 minutes have elapsed
    // but the clock shows 150 more, the gap of 120 exceeds the one-minute tolerance. The empty
    // result equals no day, so DatesAgree asks the server again.
    if (std::abs(MSecsBetween(LocalTime, Now()) - elapsed) > toleranceMSecs)
        return std::nullopt;
    // Carries the server's time forward without a query: read at 23:50, it gives the next day once
    // 20 minutes have elapsed.
    return DateOf(ServerTime.AddMSecs(elapsed));
}

void TnvAuthorizationCheckBase::ReadDBSettings()
{
    // The query runs outside the lock, and the flag is cleared only once it has succeeded.
    const TDbSettings settings = QueryDbSettings();
    const std::lock_guard lock(FLock);
    FSettings = settings;
    FReadFromDbNeeded = false;
}

TDateTime TnvAuthorizationCheckBase::RereadServerDate()
{
    const TDbSettings read = QueryDbSettings();
    const std::lock_guard lock(FLock);
    // The three times are replaced as a set, because SQLDate computes with all of them. The login
    // date and its switch keep the values read earlier.
    FSettings.ServerTime = read.ServerTime;
    FSettings.LocalTime = read.LocalTime;
    FSettings.ReadAt = read.ReadAt;
    return DateOf(read.ServerTime);
}

QString TnvAuthorizationCheckBase::FunctionTitle(const TnvCheckResponse& response) const
{
    if (response.FAuthEntity != TnvAuthEntity::ateAuthorization)
        return response.FEntityTitle + u" - "_s + response.FAuthFunc;
    try {
        TRaisingQuery query(u"SELECT dbo.fSV_AuthorGetTree(:UserId, :Function)"_s);
        query.SetParam(u"UserId"_s, UserId());
        query.SetParam(u"Function"_s, response.FAuthFunc);
        query.Open();
        return query.Fields()[0].AsString();
    } catch (const Exception& error) {
        // The title only adorns the message, so a failure here must not take the place of the
        // denial; the bare key serves instead.
        AddToLogError(error, nullptr, u"ReturnAuthorFuncName"_s);
        return response.FAuthFunc;
    }
}

void TnvAuthorizationCheckBase::ReportDenial(const QString& message)
{
    using enum TnvAuthResponse;
    // Read once: the events that run while the dialog is open make checks of their own, with other kinds.
    const TnvAuthResponse kind = ResponseKind();
    {
        // The lock ends with this block, before the dialog opens, since checks made meanwhile may
        // report denials and need it.
        const std::lock_guard lock(FLock);
        FListMessages << FormatDateTime(u"YYYY-MM-DD hh:mm:ss", Now()) + u"; "_s + message;
    }
    if (kind == atrVerbose || kind == atrVerboseAbort) {
        UserInterface()->MessageDialog(message, TMsgDlgType::mtError, TMsgDlgBtn::mbOK, 0);
        // Puts back the kind that checks made during the dialog may have changed.
        SetResponseKind(kind);
    }
    // By now the message is recorded and, if verbose, shown. Abort raises, so in these two kinds
    // the caller gets no false.
    if (kind == atrSilentAbort || kind == atrVerboseAbort)
        Abort();
}

QString TnvAuthorizationCheckBase::MessagesText() const
{
    const std::lock_guard lock(FLock);
    return JoinDelimitedText(FListMessages, {.Delimiter = u'\r'});
}

} // namespace korvale
