#pragma once

// Opens forms: it checks the user's authorization, reuses a singleton, hands the form its data and shows it.
// Each module of the business system derives a factory of its own.
//
//     factory.Exchg().Params().SetAuthorization(u"RACUNI"_s);
//     factory.Exchg().Data().SetVariable(ceKey, key);
//     factory.CreateForm<TfrmInvoice>(&factory.Exchg().Params(), &factory.Exchg().Data());

#include "forms/organiser/FactoriesComponentList.h"

namespace korvale {

class TnvFactory : public QObject {
    Q_OBJECT

public:
    explicit TnvFactory(QObject* owner = nullptr);
    /// The forms live on with their owners.
    ~TnvFactory() override;

    /// A temporary pair, which is gone after the next creation or delivery.
    TnvDataExchgFunc& Exchg();

    virtual void ReceiveExchange(TnvDataExchg& /*data*/) { }

    /// `paramsMerge` is laid over `params`; all three exchanges are cleared, and any may be null. A user who is denied
    /// the form is told so, and EAbort is raised; the open forms are left as they were. Returns the form, or null if
    /// it is gone already. A modal form that has been closed can be read until control is back in the event loop,
    /// unless ShowModalAndFree was asked for.
    virtual QObject* CreateFormByClass(const TFormClass* formClass, TnvDataExchgParam* params = nullptr,
        TnvDataExchg* data = nullptr, TnvDataExchgParam* paramsMerge = nullptr);
    /// Raises EClassNotFound for a name that is not registered.
    virtual QObject* CreateFormByName(const QString& className, TnvDataExchgParam* params = nullptr,
        TnvDataExchg* data = nullptr, TnvDataExchgParam* paramsMerge = nullptr);

    template <typename T>
    T* CreateForm(
        TnvDataExchgParam* params = nullptr, TnvDataExchg* data = nullptr, TnvDataExchgParam* paramsMerge = nullptr)
    {
        return dynamic_cast<T*>(CreateFormByClass(FormClass<T>(), params, data, paramsMerge));
    }

    /// The forms that this factory has opened.
    const TFactoriesComponentList& FormsList() const { return FFormsList; }

protected:
    /// For descendants; true again after every creation.
    bool FReturnCancelOnExit = true;

private:
    QObject* Open(const TFormClass& formClass, TnvDataExchgParamDB& request, TnvDataExchg* data);
    TFormRefs FindForms(const TFormClass& formClass, const TnvDataExchgParam& request, bool matching) const;
    void CloseConflictingSingletons(const TFormClass& formClass, const TnvDataExchgParam& request) const;
    TMainModalForm* FindReusable(const TFormClass& formClass, const TnvDataExchgParamDB& request) const;
    TMainModalForm* Reuse(const TFormClass& formClass, TnvDataExchgParamDB& request) const;
    void SendData(QObject& form, TnvDataExchg& data) const;
    void Show(TMainModalForm& form) const;

    TFactoriesComponentList FFormsList;
    QPointer<TnvDataExchgFunc> FDataExchange;
};

} // namespace korvale
