#pragma once

// Times the steps of creating and showing a form. Each step is a record that the measured control owns, chained to the
// step before. A host that wants the chains derives a monitor from this class; while there is none, nothing is timed.
// For the main thread only.

#include "common/hooks/MeasureTimeBase.h"
#include "platform/DateTime.h"

#include <QPointer>
#include <QWidget>

#include <QWidget>
#include <optional>

namespace korvale {

enum class TMeasureTimeKind { mtkMonitor, mtkMeasure };

class TMeasureTime : public TMeasureTimeBase {
    Q_OBJECT

public:
    TMeasureTime(QObject* owner, TMeasureTimeKind kind);

    /// Hands the control's chain so far to the monitors, and begins a new one; now, unless `timeStart` is given.
    static TMeasureTime* Start(QObject* control, const QString& message, TDateTime timeStart, bool isVisible);
    /// Ends the current step and begins the next.
    static TMeasureTime* Add(QObject* control, const QString& message, TMeasureTimeAddId id, bool isVisible);
    /// Ends the current step and resumes the one before it.
    static void ContinueWithSameAsPrevious(QObject* control);
    /// Adds the step "FINISH", hands the chain to the monitors and frees it.
    static void Finish(QObject* control);

    /// A step for a statement, in the chain of the last record that was created. An event "After ..." ends at once.
    static TMeasureTime* AddSQL(QObject* sender, const QString& event, const QString& sql, int ticks);
    /// A database's LogProcedure. It passes over the statements of other threads.
    static void LogSQL(QObject& sender, const QString& event, int groupId, quint16 ticks, const QString& sql);

    /// The GUID that groups the records of the object's form, made when first asked for. For null, a new one.
    static QString ReturnGUID(QObject* object);
    static void BeginGUID(QObject* control);
    static void EndGUID(QObject*) { }

    /// A monitor gets the last record of each finished chain, for the length of the call. One that raises gets no more.
    virtual void AllInstancesNotification(const TMeasureTime& /*measureTime*/) { }
    /// Starts the step anew.
    virtual void Clear();

    // The control; for a frame, its form.
    const QString& OwnerName() const { return FOwnerName; }
    const QString& OwnerClassName() const { return FOwnerClassName; }
    QString OwnerCaption() const;
    /// For a frame only, and 0 while its form has no window.
    WId OwnerHandle() const { return FOwnerHandle; }

    TMeasureTimeAddId MeasureTimeAddId() const { return FMeasureTimeAddId; }
    QString MessageStr() const { return FMessageAdd + FMessage; }
    /// The statement of an SQL step.
    const QString& MessageStore() const { return FMessageStore; }
    bool IsVisible() const;

    // Durations are in days. A total covers the chain up to this record.
    TDateTime TimeStart() const { return FTimeStart; }
    TDateTime TimeEnd() const { return FTimeEnd; }
    double Duration() const { return FTimeEnd.Value() - FTimeStart.Value(); }
    double DurationTotal() const { return Total(&TMeasureTime::Duration); }
    /// The part of the duration that the timing itself took.
    double InnerDelay() const { return FInnerDelay; }
    double InnerDelayTotal() const { return Total(&TMeasureTime::InnerDelay); }
    /// Calls by turns begin and end a stretch of inner delay.
    void SetInnerDelay(TDateTime time);

    TMeasureTime* Prev() const { return FPrev; }
    void SetPrev(TMeasureTime* previous) { FPrev = previous; }
    const TMeasureTime* First() const;

private:
    static TMeasureTime* Current(const QObject* control);

    void InitializeVariables();
    void StopClock();
    void Close();
    void FinishChain();
    void LogSQLTiming(QObject* sender) const;
    double Total(double (TMeasureTime::*part)() const) const;

    TMeasureTimeAddId FMeasureTimeAddId = TMeasureTimeAddId::mtiNone;
    TMeasureTimeKind FMeasureTimeKind;
    bool FIsVisible = true;
    bool FIsStopped = false;
    QString FMessageStore;
    QString FMessageAdd;
    QString FMessage;
    TDateTime FTimeStart;
    TDateTime FTimeEnd;
    QString FOwnerClassName;
    QString FOwnerName;
    WId FOwnerHandle = 0;
    std::optional<TDateTime> FInnerDelayStart;
    double FInnerDelay = 0;
    QPointer<TMeasureTime> FPrev;
};

/// One for each form that has been timed.
class TMeasureGUID : public QObject {
    Q_OBJECT

public:
    explicit TMeasureGUID(QObject* owner);

    const QString& GUID() const { return FGUID; }

private:
    QString FGUID;
};

} // namespace korvale
