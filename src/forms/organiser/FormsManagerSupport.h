#pragma once

// What a host's window menu does with the organiser's forms: find one by name, go to the next, tile them all.

#include "forms/organiser/FactoriesComponentList.h"
#include "forms/organiser/FormsStringList.h"

namespace korvale {

class TFormsManagerSupport {
public:
    TFormsManagerSupport(TFactoriesComponentList& forms, TFormsStringList& mdiChildNames);

    int Count() const { return FFactoriesForms.Count(); }
    TMainModalForm* Items(int index) const { return FFactoriesForms.Items(index); }
    TMainModalForm* ActiveForm() const { return FFactoriesForms.LastActiveForm(); }
    TMainModalForm* ActiveMDIChild() const { return FFactoriesForms.LastActiveMDIForm(); }

    /// A form of this name that is created without a factory shows itself at once.
    void AddFormName4Factory(const QString& formName) { FMDIChildExists.Add(formName); }

    // Names ignore case.
    int IndexOfForm(const QString& formName) const;
    bool IsFormCreated(const QString& formName) const { return IndexOfForm(formName) >= 0; }
    /// Activates the form, and tells whether there is one.
    bool ShowForm(const QString& formName) const;

    // Both tell whether a form was given. A removed form is hidden, and managed no more.
    static bool HideForm(TMainModalForm* form);
    bool RemoveForm(TMainModalForm* form) const;

    TMainModalForm* SelectNextForm(bool backward) const { return FFactoriesForms.SelectNextForm(backward); }
    void MinimizeAll() const;
    void MaximizeAll() const;
    /// Tiles the forms two to a row, the latest first. Only while FormsType is ftMDI.
    void All2View() const;
    void ParentResize() { }

    TFormsType FormsType = TFormsType::ftNoType;

private:
    TFactoriesComponentList& FFactoriesForms;
    TFormsStringList& FMDIChildExists;
};

} // namespace korvale
