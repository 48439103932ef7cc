#include "forms/timing/MeasureTime.h"

#include "common/classes/Component.h"
#include "common/lib/Shell.h"
#include "common/lib/Vrn.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/StoredProc.h"
#include "controls/helpers/ParentForms.h"
#include "forms/host/Frame.h"
#include "forms/timing/DatabaseLogger.h"
#include "platform/Clock.h"
#include "platform/Owner.h"
#include "platform/Text.h"
#include "platform/Thread.h"

namespace korvale {

namespace {

using enum TMeasureTimeKind;

constexpr QStringView CurrentRecordName = u"Name_TMeasureTime_543386632_";
constexpr double MSecsInDay = 86'400'000;

struct TTimingState {
    QList<QPointer<TMeasureTime>> Monitors;
    QPointer<TMeasureTime> LastCreated;
};

TTimingState& State()
{
    static TTimingState state;
    return state;
}

bool IsActive(const QObject* control)
{
    return control && std::ranges::any_of(State().Monitors, [](const auto& monitor) { return !monitor.isNull(); });
}

void TimeStatements(bool isOn)
{
    if (TnvDatabase* database = DatabaseLogger() ? FindDefaultDatabase() : nullptr)
        database->LogProcedure = isOn ? &TMeasureTime::LogSQL : nullptr;
}

QString NewGuid()
{
    QString guid;
    TnvShell::CreateGUIDStr(guid);
    return guid;
}

QString ParamsText(const TParams& params)
{
    QStringList lines;
    for (const TParam& param : params)
        lines.append(param.Name() + u'=' + TnvVrn::ToStr(param.Value()));
    return lines.join(LineBreak);
}

} // namespace

TMeasureGUID::TMeasureGUID(QObject* owner)
    : QObject(owner)
    , FGUID(NewGuid())
{
}

TMeasureTime::TMeasureTime(QObject* owner, TMeasureTimeKind kind)
    : TMeasureTimeBase(owner)
    , FMeasureTimeKind(kind)
{
    setObjectName(CurrentRecordName.toString());
    InitializeVariables();
    TMeasureTime::Clear();
    if (kind == mtkMonitor) {
        State().Monitors.removeAll(nullptr);
        State().Monitors.append(this);
    }
    State().LastCreated = this;
}

void TMeasureTime::InitializeVariables()
{
    QObject* owner = parent();
    if (!owner)
        return;
    if (dynamic_cast<InvFrame*>(owner)) {
        FMessageAdd = u"Okvir(%1): "_s.arg(ClassNameOf(*owner));
        if (TForm* form = GetOwnerForm(owner, false)) {
            owner = form;
            FOwnerHandle = form->effectiveWinId();
        }
    }
    FOwnerClassName = ClassNameOf(*owner);
    FOwnerName = owner->objectName().isEmpty() ? FOwnerClassName.mid(1) : owner->objectName();
}

void TMeasureTime::Clear()
{
    FTimeStart = FTimeEnd = Now();
    FIsStopped = false;
    FInnerDelayStart.reset();
    FInnerDelay = 0;
}

TMeasureTime* TMeasureTime::Current(const QObject* control)
{
    const TDateTime searchStart = Now();
    for (auto* record :
        control->findChildren<TMeasureTime*>(CurrentRecordName.toString(), Qt::FindDirectChildrenOnly)) {
        if (record->FMeasureTimeKind != mtkMeasure)
            continue;
        record->SetInnerDelay(searchStart);
        record->SetInnerDelay(Now());
        return record;
    }
    return nullptr;
}

void TMeasureTime::StopClock()
{
    if (!std::exchange(FIsStopped, true))
        FTimeEnd = Now();
}

void TMeasureTime::Close()
{
    StopClock();
    setObjectName(QString());
}

void TMeasureTime::FinishChain()
{
    Close();
    // A monitor may free the control, and the chain with it, or another monitor.
    QPointer<TMeasureTime> record = this;
    for (auto monitors = State().Monitors; record && !monitors.isEmpty();) {
        const QPointer<TMeasureTime> monitor = monitors.takeLast();
        try {
            if (monitor)
                monitor->AllInstancesNotification(*record);
        } catch (...) {
            State().Monitors.removeAll(monitor);
        }
    }
    while (record)
        delete std::exchange(record, record->FPrev).data();
}

TMeasureTime* TMeasureTime::Start(QObject* control, const QString& message, TDateTime timeStart, bool isVisible)
{
    TimeStatements(true);
    if (!IsActive(control))
        return nullptr;
    BeginGUID(control);
    const QPointer<QObject> owner = control;
    if (TMeasureTime* current = Current(control))
        current->FinishChain();
    if (!owner)
        return nullptr;

    auto* record = new TMeasureTime(owner, mtkMeasure);
    record->FMessage = message;
    record->FIsVisible = isVisible;
    if (timeStart.Value() > 0)
        record->FTimeStart = timeStart;
    return record;
}

TMeasureTime* TMeasureTime::Add(QObject* control, const QString& message, TMeasureTimeAddId id, bool isVisible)
{
    if (!IsActive(control))
        return nullptr;
    TMeasureTime* previous = Current(control);
    if (previous)
        previous->Close();
    TMeasureTime* record = Start(control, message, {}, isVisible);
    record->FMeasureTimeAddId = id;
    record->FPrev = previous;
    return record;
}

void TMeasureTime::ContinueWithSameAsPrevious(QObject* control)
{
    const TMeasureTime* current = IsActive(control) ? Current(control) : nullptr;
    if (const TMeasureTime* previous = current ? current->Prev() : nullptr)
        Add(control, previous->FMessage, previous->FMeasureTimeAddId, previous->FIsVisible);
}

void TMeasureTime::Finish(QObject* control)
{
    if (IsActive(control) && Current(control))
        Add(control, u"FINISH"_s, TMeasureTimeAddId::mtiNone, false)->FinishChain();
    TimeStatements(false);
}

TMeasureTime* TMeasureTime::AddSQL(QObject* sender, const QString& event, const QString& sql, int /*ticks*/)
{
    const TMeasureTime* last = State().LastCreated;
    if (!last || last->FMeasureTimeKind != mtkMeasure)
        return nullptr;
    TMeasureTime* record = Add(last->parent(), last->FMessage, last->FMeasureTimeAddId, true);
    if (!record)
        return nullptr;
    record->SetInnerDelay(Now());
    record->FMessageStore = sql;
    if (event.startsWith(u"After", Qt::CaseInsensitive)) {
        // It stays the current record, or the next step would begin a chain of its own.
        record->StopClock();
        record->LogSQLTiming(sender);
    }
    record->SetInnerDelay(Now());
    return record;
}

void TMeasureTime::LogSQL(QObject& sender, const QString& event, int /*groupId*/, quint16 ticks, const QString& sql)
{
    if (IsMainThread())
        AddSQL(&sender, event, sql, ticks);
}

void TMeasureTime::LogSQLTiming(QObject* sender) const
{
    if (!DatabaseLogger())
        return;
    TSQLTiming timing{.Message = MessageStr(),
        .OwnerName = FOwnerName,
        .OwnerClassName = FOwnerClassName,
        .OwnerCaption = OwnerCaption(),
        .StepId = static_cast<int>(FMeasureTimeAddId),
        .DurationTotal = DurationTotal(),
        .Duration = FPrev ? FPrev->Duration() : 0,
        .SQL = FMessageStore};
    if (sender)
        timing.Sender = Trim(u"%1 [%2]"_s.arg(sender->objectName(), ClassNameOf(*sender)));
    if (auto* procedure = qobject_cast<TnvStoredProc*>(sender))
        timing.Params = ParamsText(procedure->Params());
    if (auto* dataset = qobject_cast<TnvDataset*>(sender)) {
        timing.Params = ParamsText(dataset->Params());
        if (!FPrev)
            timing.SQL = (dataset->Active() ? u"Active: "_s : QString()) + dataset->SQL();
    }
    DatabaseLogger()->LogSQLTiming(std::move(timing));
}

QString TMeasureTime::ReturnGUID(QObject* object)
{
    if (!object)
        return NewGuid();
    TForm* form = GetOwnerForm(object, true);
    QObject* holder = form ? form : object;
    const auto* guid = holder->findChild<TMeasureGUID*>(QString(), Qt::FindDirectChildrenOnly);
    return (guid ? guid : new TMeasureGUID(holder))->GUID();
}

void TMeasureTime::BeginGUID(QObject* control)
{
    if (IsActive(control))
        ReturnGUID(control);
}

QString TMeasureTime::OwnerCaption() const
{
    const auto* form = qobject_cast<const TForm*>(parent());
    return form ? form->windowTitle() : FOwnerName;
}

bool TMeasureTime::IsVisible() const
{
    return FIsVisible || qRound64(Duration() * MSecsInDay) % 1000 != 0;
}

void TMeasureTime::SetInnerDelay(TDateTime time)
{
    if (const auto start = std::exchange(FInnerDelayStart, std::nullopt))
        FInnerDelay += time.Value() - start->Value();
    else
        FInnerDelayStart = time;
}

const TMeasureTime* TMeasureTime::First() const
{
    const TMeasureTime* first = this;
    while (first->FPrev)
        first = first->FPrev;
    return first;
}

double TMeasureTime::Total(double (TMeasureTime::*part)() const) const
{
    double total = 0;
    for (const TMeasureTime* record = this; record; record = record->FPrev)
        total += (record->*part)();
    return total;
}

} // namespace korvale
