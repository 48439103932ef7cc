#pragma once

// An action that runs only for a user who may select its authorization function; any other is told so.
// It remembers the form that it opened and the menu item that it belongs to.

#include "controls/base/Form.h"
#include "forms/actions/Action.h"

namespace korvale {

class TnvAuthorizedAction : public TnvAction {
    Q_OBJECT
    Q_PROPERTY(QString Authorization READ Authorization WRITE SetAuthorization)

public:
    using TnvAction::TnvAction;
    /// Frees the menu item, unless the form owns that.
    ~TnvAuthorizedAction() override;

    /// Blank for an action that is open to all.
    const QString& Authorization() const { return FAuthorization; }
    void SetAuthorization(const QString& authorization) { FAuthorization = authorization; }

    // Each is null once it has been freed.
    TForm* Form() const { return qobject_cast<TForm*>(FFormRef); }
    QAction* Menu() const { return FMenuRef; }
    void AssignObjects(TForm* form, QAction* menu);

protected:
    bool IsAllowed() override;

private:
    QString FAuthorization;
    QPointer<QObject> FFormRef;
    QPointer<QAction> FMenuRef;
};

} // namespace korvale
