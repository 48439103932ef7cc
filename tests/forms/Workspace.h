/*
 * Opens probe forms through a real factory into one of two workspaces that share the main window's
 * only layout cell. A test picks the workspace with Use and then calls Open, which hands
 * parameters and optional text to the factory and lets pending events run. The stages of a probe's
 * life report to the static OnStep hook, where a test can record them, throw or act on the form.
 * The destructor clears that hook before it takes the window and the factories down.
 */
#pragma once

// A host in small: a main window with both kinds of workspace, a factory, and a form whose steps a test can watch and
// interfere with.

#include "controls/base/MainForm.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/Widgets.h"
#include "forms/factory/AllFactories.h"
#include "forms/factory/Factory.h"
#include "forms/form/CaptionBar.h"
#include "forms/host/FormsHost.h"
#include "forms/organiser/PageControlForms.h"
#include "forms/organiser/ScrollBox.h"
#include "platform/Exception.h"

#include <QGridLayout>
#include <QLineEdit>

namespace korvale::fixtures {

class TfrmProbe : public TMainModalForm {
public:
    explicit TfrmProbe(QObject* owner)
        : TMainModalForm(owner)
    {
        SetCaption(u"Naročila"_s);
        resize(320, 200);
        auto* column = new QVBoxLayout(nvMainPanel);
        column->addWidget(First);
        column->addWidget(Second);
    }

    /// Takes ceText into the first edit, or answers with it.
    void ReceiveExchange(TnvDataExchg& data) override
    {
        TMainModalForm::ReceiveExchange(data);
        // The kind is named from the receiver's side: exkWrite asks the form to write its text
        // into the data, and any other kind brings text for the edit.
        if (data.ExchgKind() == TExchangeKind::exkWrite)
            data.SetVariable(TExchgType::ceText, First->text());
        else
            First->setText(data.TextOf(TExchgType::ceText));
        Step(u"Receive"_s);
    }

    // Shared by all probes, so a handler that cares about one form has to compare the reference it
    // gets.
    static inline std::function<void(TfrmProbe& form, const QString& step)> OnStep;

    QLineEdit* First = new QLineEdit;
    QLineEdit* Second = new QLineEdit;

protected:
    void DoInit() override { Step(u"DoInit"_s); }
    void DoIntegration() override
    {
        // Reported before the inherited work, whereas DoShow and Deactivate report after it. A
        // handler that throws here therefore prevents that work.
        Step(u"DoIntegration"_s);
        TMainModalForm::DoIntegration();
    }
    void DoShow() override
    {
        TMainModalForm::DoShow();
        Step(u"DoShow"_s);
    }
    void AfterActivate() override { Step(u"Activate"_s); }
    void Deactivate() override
    {
        TMainModalForm::Deactivate();
        Step(u"Deactivate"_s);
    }
    void DoFinalization() override { Step(u"DoFinalization"_s); }

private:
    void Step(const QString& step)
    {
        // Works on a copy, so a handler may replace or clear OnStep while it is running.
        if (const auto onStep = OnStep)
            onStep(*this, step);
    }
};

using TProbeRef = QPointer<TfrmProbe>;
using TParamsEdit = std::function<void(TnvDataExchgParamDB& params)>;

// A class of its own because forms and log entries record the class name of their factory.
class TSalesFactory : public TnvFactory { };

class TWorkspaceTest : public TWidgetTest {
protected:
    TWorkspaceTest()
    {
        Main->resize(700, 500);
        auto* cell = new QGridLayout(Main.get());
        cell->setContentsMargins({});
        // The layout makes Main the parent of both workspaces. They are deleted together with it,
        // so Box and Tabs must not be used after Main is reset.
        cell->addWidget(Box, 0, 0);
        cell->addWidget(Tabs, 0, 0);
        SetMainForm(Main.get());
        ShowActive(*Main);
    }

    ~TWorkspaceTest() override
    {
        // Cleared first, because forms closed during the teardown would otherwise call a handler
        // whose captured locals died with the test body.
        TfrmProbe::OnStep = nullptr;
        Main.reset();
        FreeAllFactories();
        SetFormsHost(nullptr);
        ProcessEvents();
    }

    static TFactoriesComponentList& List() { return AllFactories().FormsListAll(); }
    static TFormsManagerSupport& Manager() { return AllFactories().FormsManager(); }
    static void Use(QWidget* workspace) { AllFactories().ChangeParent4AllForms(workspace); }

    // Without text no data is passed at all and the form gets no Receive step, while an empty but
    // given text is still delivered. The result becomes null when the form is deleted.
    template <typename TFormClass = TfrmProbe>
    QPointer<TFormClass> Open(const TParamsEdit& edit = {}, const std::optional<QString>& text = {})
    {
        TnvDataExchgParamDB params;
        if (edit)
            edit(params);
        TnvDataExchg data;
        data.SetVariable(TExchgType::ceText, text.value_or(QString()));
        const QPointer<TFormClass> form = Factory.CreateForm<TFormClass>(&params, text ? &data : nullptr);
        ProcessEvents();
        return form;
    }

    /// Forms named and captioned "A", "B" and so on.
    template <size_t Count>
    std::array<TProbeRef, Count> OpenForms()
    {
        std::array<TProbeRef, Count> forms;
        for (size_t index = 0; index < Count; ++index) {
            const QString name(QChar(char16_t(u'A' + index)));
            forms[index] = Open([&](auto& params) { params.SetCaptionChg(name); });
            forms[index]->setObjectName(name);
        }
        return forms;
    }

    /// The names in the order of activation.
    static QString Order()
    {
        QString names;
        for (const TMainModalForm* form : List().Forms())
            names += form ? form->objectName() : QString();
        return names;
    }

    // Active means that the list agrees, the form is visible, its caption has the active colour
    // and the keyboard focus lies inside it. A null form is not active.
    static bool IsActive(const TfrmProbe* form)
    {
        return form && List().ActivatedForm() == form && form->isVisible() && form->pCaption->Color() == 0xD1D1D1
            && form->isAncestorOf(QApplication::focusWidget());
    }

    // Declared before Main, so it is destroyed after it and still takes messages from forms that
    // are being closed.
    TFakeUserInterface User;
    std::unique_ptr<TForm> Main = CreateForm<TForm>();
    TScrollBox* Box = new TScrollBox;
    TnvcxPageControlForms* Tabs = new TnvcxPageControlForms;
    TSalesFactory Factory;
};

} // namespace korvale::fixtures
