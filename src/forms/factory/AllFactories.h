#pragma once

// What all factories share: the organiser with every form of the process, and the forms manager's helper over it.
// It is made at first use, and goes with the application object. For the main thread only.

#include "forms/form/FormInput.h"
#include "forms/organiser/FormsManagerSupport.h"

namespace korvale {

class TnvcxPageControlForms;
class TnvFactory;

class TALLFactories : public QObject {
    Q_OBJECT

public:
    /// While one lives there is no current forms list.
    class TSuspension {
    public:
        TSuspension();
        ~TSuspension();
        Q_DISABLE_COPY_MOVE(TSuspension)

    private:
        QPointer<TALLFactories> FRegistry;
    };

    ~TALLFactories() override;

    TFactoriesComponentList& FormsListAll() { return FFormsListAll; }
    TFormsStringList& MDIChildExists() { return FMDIChildExists; }
    TFormsManagerSupport& FormsManager() { return FFormsManager; }
    bool Suspended() const { return FSuspensionCount > 0; }

    /// Makes a TScrollBox or a TnvcxPageControlForms the workspace, and moves the forms there. Not while suspended.
    void ChangeParent4AllForms(QWidget* parent);

    /// It is freed with the registry. If it goes first, OnChange goes with it.
    TnvcxPageControlForms* PageControl() const;
    void SetPageControl(TnvcxPageControlForms* pageControl);

    // For the host's use.
    QList<QPointer<TnvFactory>> FactoriesList;
    std::function<void(QObject* sender)> OnChange;

private:
    friend TALLFactories& AllFactories();

    TALLFactories();

    int FSuspensionCount = 0;
    TFormInput FInput;
    TFormsStringList FMDIChildExists;
    TFactoriesComponentList FFormsListAll;
    TFormsManagerSupport FFormsManager{FFormsListAll, FMDIChildExists};
    QPointer<QObject> FPageControl;
};

TALLFactories& AllFactories();

/// Frees the registry and the forms that the application owns. The application object does so before it goes.
void FreeAllFactories();

/// The organiser; null while the registry is suspended.
TFactoriesComponentList* CurrentFormsList();

} // namespace korvale
