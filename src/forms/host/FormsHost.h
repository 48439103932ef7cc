#pragma once

// The services that forms ask of the host program. A host overrides those it has; the rest do nothing, and with no
// host installed none does anything.

#include <QImage>
#include <QString>

#include <memory>

class QObject;
class QWidget;

namespace korvale {

class TForm;
class TnvDataExchg;
class TnvDataExchgFunc;
class TnvDataExchgParam;

class InvFormsHost {
public:
    virtual ~InvFormsHost() = default;

    // What the form-setup actions open.
    virtual void SetUpAuthorization(TForm& /*form*/, TnvDataExchgParam& /*params*/) { }
    virtual void CopySettings(TnvDataExchgParam& /*params*/, TnvDataExchg* /*data*/) { }
    virtual void ReviewDatasets(TnvDataExchgParam& /*params*/, TnvDataExchg& /*data*/) { }
    virtual void ShowSqlProfiler(QWidget& /*dockSite*/) { }

    /// The pair that is filled for ReviewDatasets. Unless overridden, a new temporary one.
    virtual TnvDataExchgFunc& Exchg();
    /// Unless overridden, the one given to SetMainForm.
    virtual QWidget* MainForm();

    /// The icon of the forms of that class; a null image for none.
    virtual QImage FormGlyph(const QString& /*className*/) { return {}; }
    /// Whether Enter is the control's own key, and so does not move the focus.
    virtual bool HandlesEnter(QWidget& /*control*/) { return false; }
    /// What is appended to a form's name for the parameter FormNameAdd.
    virtual QString FormNameSuffix(const QString& formNameAdd) { return formNameAdd; }
    virtual void OpenHelpPage(const QString& /*address*/, int /*helpContext*/) { }
    virtual void RunIntegrations(
        TForm& /*form*/, const QString& /*runFrom*/, const QString& /*docType*/, const QString& /*className*/)
    {
    }
    /// Whether the organiser keeps the forms of this owner, as it does those of the application and the main form.
    virtual bool IsKeepableOwner(QObject& /*owner*/) { return false; }
};

class InvFormsDesktop {
public:
    virtual ~InvFormsDesktop() = default;

    /// Called with true after an embedded form has been activated.
    virtual void SetFormsInFront(bool /*inFront*/) { }
};

// The getters never give null. Setting null restores the services that do nothing.
std::shared_ptr<InvFormsHost> FormsHost();
void SetFormsHost(std::shared_ptr<InvFormsHost> host);
std::shared_ptr<InvFormsDesktop> FormsDesktop();
void SetFormsDesktop(std::shared_ptr<InvFormsDesktop> desktop);

} // namespace korvale
