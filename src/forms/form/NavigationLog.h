#pragma once

// Notes the records on which a form's user has rested for at least four seconds, as pairs of the navigator's value and
// the tree list's. Each pair is noted once.

#include "platform/DateTime.h"

#include <QPointer>

#include <memory>

namespace korvale {

class TMainModalForm;
class TMemoryTable;

class TNavigationLog {
public:
    explicit TNavigationLog(TMainModalForm& form);
    ~TNavigationLog();
    Q_DISABLE_COPY_MOVE(TNavigationLog)

    /// Takes the navigator's OnEditingChange and the tree list's OnEventLog.
    void Start();
    void Stop();

    /// The user has moved on. An error is logged and goes no further.
    void Record();

    /// acNavigatorValue and acTreeListSelValue; null until there is a pair.
    TMemoryTable* Values() const { return tblLogValues.get(); }

    /// Whether the navigator and the tree list are listened to. Closing the form records regardless.
    bool LogActive = false;

private:
    void Update();
    void StorePreviousPair();

    TMainModalForm& FForm;
    QPointer<QObject> FNavigator;
    QPointer<QObject> FTreeList;
    std::unique_ptr<TMemoryTable> tblLogValues;
    TDateTime FOldNavigateTime;
    QString FOldNavigateValue;
    QString FOldTreeValue;
};

} // namespace korvale
