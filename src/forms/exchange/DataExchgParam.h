#pragma once

// The parameters with which a factory creates and shows a form. Each property stands for one key.

#include "forms/exchange/DataExchgBase.h"
#include "forms/exchange/ParamTyp.h"
#include "platform/Text.h"

#include <QWidget>

namespace korvale {

class TForm;
class TnvDataExchgParamDB;
enum class TnvLookupType;

class TnvDataExchgParam : public TKeyedExchg<TParamTyp> {
    Q_OBJECT

public:
    using enum TParamTyp;

    explicit TnvDataExchgParam(QObject* owner = nullptr);

    /// Deletes the exchange. Raises EAbort instead if it belongs to a form or frame that lives on.
    void Free();

    // How the form is shown

    /// Never for a modal form, which is shown by other means.
    bool Visible() const { return (FlagOf(epCreateVisible, true) || FlagOf(epCustomShowForm)) && !ShowModal(); }
    void SetVisible(bool value) { SetVariable(epCreateVisible, value); }
    bool ShowModal() const { return FlagOf(epShowModal) || ShowModalAndFree(); }
    void SetShowModal(bool value) { SetVariable(epShowModal, value); }
    bool ShowModalAndFree() const { return FlagOf(epAutoFree); }
    void SetShowModalAndFree(bool value) { SetVariable(epAutoFree, value); }
    bool BackgroundForm() const { return FlagOf(epBackgroundForm); }
    void SetBackgroundForm(bool value) { SetVariable(epBackgroundForm, value); }
    bool Add2Factories() const { return FlagOf(epAddToFactory, true); }
    void SetAdd2Factories(bool value) { SetVariable(epAddToFactory, value); }
    bool IsTouchScreen() const { return FlagOf(epIsTouchScreen); }
    void SetIsTouchScreen(bool value) { SetVariable(epIsTouchScreen, value); }
    bool LoadCoordinates() const { return FlagOf(epLoadCoordinates, true); }
    void SetLoadCoordinates(bool value) { SetVariable(epLoadCoordinates, value); }
    bool LoadTemplates() const { return FlagOf(epLoadTemplates, true); }
    void SetLoadTemplates(bool value) { SetVariable(epLoadTemplates, value); }
    QString Template() const { return TextOf(epTemplate); }
    void SetTemplate(const QString& value) { SetVariable(epTemplate, value); }
    TFormsResize ResizeType() const { return static_cast<TFormsResize>(NumberOf(epResizeType)); }
    void SetResizeType(TFormsResize value) { SetVariable(epResizeType, static_cast<int>(value)); }
    /// IsExchg(epLeftTop) tells whether one was given.
    QPoint PositionLeftTop() const { return FPointLeftTop; }
    void SetPositionLeftTop(const QPoint& point);

    // Its name and caption

    QString FormName() const { return TextOf(epFormNameNew); }
    void SetFormName(const QString& value) { SetVariable(epFormNameNew, value); }
    QString FormNameAdd() const { return Trim(TextOf(epFormNameAdd)); }
    void SetFormNameAdd(const QString& value) { SetVariable(epFormNameAdd, value); }
    QString CaptionAdd() const { return TextOf(epFormCaptionAdd); }
    void SetCaptionAdd(const QString& value) { SetVariable(epFormCaptionAdd, value); }
    QString CaptionChg() const { return TextOf(epFormCaptionChg); }
    void SetCaptionChg(const QString& value) { SetVariable(epFormCaptionChg, value); }
    // As its layout gave them.
    QString DFMFormName() const { return TextOf(epDFMFormName); }
    QString DFMCaption() const { return TextOf(epFormCaption); }
    int DFMHelpContext() const { return NumberOf(epHelpContext); }

    // Who may open it, and from where

    QString Authorization() const { return Trim(TextOf(epAuth)); }
    void SetAuthorization(const QString& value) { SetVariable(epAuth, value); }
    QString AuthorizationMenu() const { return Trim(TextOf(epAuthMenu)); }
    void SetAuthorizationMenu(const QString& value) { SetVariable(epAuthMenu, value); }
    QString MenuName() const { return TextOf(epMenuName).toUpper(); }
    void SetMenuName(const QString& value) { SetVariable(epMenuName, value); }
    /// DFMFormName unless one was given.
    QString RunSQLMenuFrom() const;
    void SetRunSQLMenuFrom(const QString& value) { SetVariable(epRunSQLMenuFrom, value); }
    bool DoIntegration() const { return FlagOf(epDoIntegration, true); }
    void SetDoIntegration(bool value) { SetVariable(epDoIntegration, value); }
    /// Unless one was given, that of the factory, which is known by the name of its class.
    TnvDept Dept() const;
    void SetDept(TnvDept value) { SetVariable(epDept, static_cast<int>(value)); }
    /// Whether the exchange was given to a form's constructor.
    bool IsParameter() const { return FlagOf(epIsParameter); }

    // What it shows

    // A document type reads as four characters, cut or filled with zeros; or as none.
    QString DocType() const;
    void SetDocType(const QString& value) { SetVariable(epDocType, value); }
    QString DocType2() const;
    void SetDocType2(const QString& value) { SetVariable(epDocType2, value); }
    // As Variable, through a second conversion instance that these three share.
    TCTInstance& Kind() { return Bind(FKindInstance, GetEnumString(epKind)); }
    TCTInstance& Kind2() { return Bind(FKindInstance, GetEnumString(epKind2)); }
    TCTInstance& Kind3() { return Bind(FKindInstance, GetEnumString(epKind3)); }
    TnvLookupType LookupType() const { return static_cast<TnvLookupType>(NumberOf(epLookupType)); }
    void SetLookupType(TnvLookupType value) { SetVariable(epLookupType, static_cast<int>(value)); }
    QString LookupField() const { return TextOf(epLookupField).toUpper(); }
    void SetLookupField(const QString& value) { SetVariable(epLookupField, value); }
    QString Text() const { return TextOf(epText); }
    void SetText(const QString& value) { SetVariable(epText, value); }
    QString TableName() const { return TextOf(epTableName).toUpper(); }
    void SetTableName(const QString& value) { SetVariable(epTableName, value); }
    bool SetSQL4Datasets() const { return FlagOf(epSetSQL4Datasets, true); }
    void SetSetSQL4Datasets(bool value) { SetVariable(epSetSQL4Datasets, value); }
    bool UseInternalDS() const { return FlagOf(epUseInternalDS, true); }
    void SetUseInternalDS(bool value) { SetVariable(epUseInternalDS, value); }

    // Reuse

    bool Singleton() const { return FlagOf(epSingleton); }
    void SetSingleton(bool value) { SetVariable(epSingleton, value); }
    /// The ordinals of the keys that must agree for an open form to be reused.
    const QVariantList& SingletonMatch() const { return FSingeltonMatchSet; }
    void SetSingletonMatch(const QVariant& ordinals);
    void SetSingletonMatch(std::initializer_list<TParamTyp> keys);
    void AddSingletonMatch(const QVariant& ordinals);
    void AddSingletonMatch(std::initializer_list<TParamTyp> keys);
    /// 100 if the two match sets share no key, 0 if the values of a shared key differ, else as for any exchange.
    double Match(const TnvDataExchgBase* data) const override;

    // Components. Each reads null once it has been freed.

    /// The application object.
    static QObject* DefaultOwner();
    /// DefaultOwner unless one was given, be it null, and has not been freed.
    QObject* OwnerSet() const;
    void SetOwnerSet(QObject* owner);
    bool IsFormOwned() const { return OwnerSet() != DefaultOwner(); }
    QWidget* ParentSet() const { return qobject_cast<QWidget*>(Obj(epParentSet)); }
    void SetParentSet(QWidget* parent);
    /// The control that gets the value that the form returns.
    QWidget* ReturnControl() const { return FRefs.ReturnControl; }
    void SetReturnControl(QWidget* control);
    /// Its parent; once it is gone, the parent that it had.
    QWidget* ReturnControlParent() const;
    QObject* Factory() const { return FRefs.Factory; }
    void SetFactory(QObject* factory) { FRefs.Factory = factory; }
    TForm* PreviousFormBeforeCreate() const;
    void SetPreviousFormBeforeCreate(TForm* form);
    TnvDataExchgParamDB* InputParams() const;
    void SetInputParams(TnvDataExchgParamDB* params);

protected:
    void DoInit() override;
    void AssignTo(TnvDataExchgBase& target) const override;
    void DoMerge(const TnvDataExchgBase& data) override;

private:
    struct TReferences {
        QPointer<QObject> PreviousForm;
        QPointer<QWidget> ReturnParentHelper;
        QPointer<QWidget> ReturnControl;
        QPointer<QObject> Factory;
        QPointer<QObject> InputParams;
    };

    void WatchOwnerAndParent();
    QMetaObject::Connection DropWhenFreed(TParamTyp key);

    QPoint FPointLeftTop;
    TCTInstance FKindInstance;
    TReferences FRefs;
    QMetaObject::Connection FOwnerWatch;
    QMetaObject::Connection FParentWatch;
    QVariantList FSingeltonMatchSet;
};

} // namespace korvale
