// The navigator's states and clicks.

#include "lookup/navigator/Navigator.h"

#include "common/hooks/RedirectedFunctions.h"
#include "controls/dialogs/MessageDialog.h"
#include "lookup/navigator/DuplicateRecord.h"
#include "lookup/navigator/KeysetQuery.h"
#include "lookup/search/LookupDlg.h"
#include "platform/Literals.h"
#include "sqlserver/CustomMSDataSet.h"

#include <QScopedValueRollback>

namespace korvale {

using enum TNavigate3Btn;

namespace {

bool ConfirmsDeletion()
{
    return ShowMessageDialogBasic(u"Ste prepričani, da želite izbrisati zapis?"_s, TMsgDlgType::mtConfirmation,
               TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel)
        == mrOk;
}

} // namespace

class TNavigator3::TNavDataLink final : public TDataLink {
public:
    explicit TNavDataLink(TNavigator3& navigator)
        : FNavigator(navigator)
    {
    }

private:
    void ActiveChanged() override { FNavigator.ActiveChanged(); }
    void DataSetChanged() override { FNavigator.DataChanged(); }
    void EditingChanged() override { FNavigator.EditingChanged(); }

    TNavigator3& FNavigator;
};

TNavigator3::TNavigator3(QWidget* parent)
    : TnvcxPanel(parent)
    , FDataLink(std::make_unique<TNavDataLink>(*this))
{
    Transparent = true;
    CreateControls();
    FLookup->OnNewValue = std::bind_front(&TNavigator3::TakeNewValue, this);
    FLookup->UseInternalDS = SQLNavigationInt();
    ActiveChanged();
}

// The buttons and the search edit call back, so they go while there is something to call.
TNavigator3::~TNavigator3()
{
    FDataLink.reset();
    delete FLookup;
}

void TNavigator3::Loaded()
{
    LayOut();
    ActiveChanged();
}

TDataSource* TNavigator3::DataSource() const
{
    return FDataLink->DataSource();
}

void TNavigator3::SetDataSource(TDataSource* source)
{
    FLookup->SetDataSource(source);
    FDataLink->SetDataSource(source);
    ActiveChanged();
}

void TNavigator3::SetSQLNavigation(bool navigation)
{
    FSQLNavigation = FLookup->UseInternalDS = FLookup->SQLNavigation = navigation;
    ActiveChanged();
}

bool TNavigator3::SQLNavigationInt()
{
    return FSQLNavigation || GetRedirectedFunctions().IsNavigatorInternalDS(this);
}

QString TNavigator3::Lookup_Field() const
{
    return FLookup->DataField();
}

void TNavigator3::SetLookup_Field(const QString& fieldName)
{
    FLookup->SetDataField(fieldName);
    FLookup->ShowFieldText();
}

QStringList TNavigator3::LookupSelected() const
{
    return FLookup->ListFieldNames;
}

void TNavigator3::SetLookupSelected(const QStringList& lines)
{
    FLookup->ListFieldNames = lines;
}

int TNavigator3::SearchRows() const
{
    return FLookup->SearchRows;
}

void TNavigator3::SetSearchRows(int rows)
{
    FLookup->SearchRows = rows;
}

bool TNavigator3::SyncWithLookup() const
{
    return FLookup->RefreshNavigator;
}

void TNavigator3::SetSyncWithLookup(bool sync)
{
    FLookup->RefreshNavigator = sync;
}

TDataSet* TNavigator3::OpenDataSet() const
{
    return FDataLink->Active() && FDataLink->DataSet()->Active() ? FDataLink->DataSet() : nullptr;
}

void TNavigator3::changeEvent(QEvent* event)
{
    TnvcxPanel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ActiveChanged();
}

void TNavigator3::ActiveChanged()
{
    if (isEnabled() && OpenDataSet()) {
        EditingChanged();
        DataChanged();
        return;
    }
    for (TNavButton* button : FButtons)
        button->setEnabled(false);
}

void TNavigator3::DataChanged()
{
    const TDataSet* dataSet = OpenDataSet();
    const bool canGoBack = dataSet && !(FSQLNavigation ? FInternalBOF : dataSet->Bof());
    const bool canGoOn = dataSet && !(FSQLNavigation ? FInternalEOF : dataSet->Eof());
    Button(nbFirst).setEnabled(canGoBack);
    Button(nbPrior).setEnabled(canGoBack);
    Button(nbNext).setEnabled(canGoOn);
    Button(nbLast).setEnabled(canGoOn);
    Button(nbDelete).setEnabled(dataSet && dataSet->CanModify() && !(dataSet->Bof() && dataSet->Eof()));
    FLookup->ShowFieldText();
    if (const auto handler = OnEditingChange)
        handler();
}

void TNavigator3::EditingChanged()
{
    TDataSet* dataSet = OpenDataSet();
    if (FSQLNavigation && !FDataLink->Editing()) {
        FInternalBOF = FInternalEOF = false;

        // A post may have changed the key, and a refresh is to find the record again.
        auto* query = qobject_cast<TCustomMSDataSet*>(dataSet);
        TParam* param = query ? query->FindParam(KeyFieldName()) : nullptr;
        if (const TField* key = param ? query->FindField(KeyFieldName()) : nullptr)
            param->AssignField(*key);
    }
    const bool canModify = dataSet && dataSet->CanModify();
    Button(nbInsert).setEnabled(canModify);
    Button(nbCopy).setEnabled(canModify);
    Button(nbPost).setEnabled(canModify && FDataLink->Editing());
}

void TNavigator3::BtnClick(TNavigate3Btn index)
{
    if (FNavigateBusy)
        return;
    const QScopedValueRollback busy(FNavigateBusy, true);
    if (const ENavClick handler = BeforeAction; handler && OpenDataSet())
        handler(*this, index);
    if (index == nbDelete && ConfirmDelete && OpenDataSet() && !ConfirmsDeletion())
        return;
    if (TDataSet* dataSet = OpenDataSet())
        Act(*dataSet, index);
    if (const ENavClick handler = OnClick)
        handler(*this, index);
}

void TNavigator3::Act(TDataSet& dataSet, TNavigate3Btn index)
{
    if (FSQLNavigation && index >= nbFirst && index <= nbLast) {
        dataSet.CheckBrowseMode();
        NavigateBySQL(index, KeysetFromCurrentRecord());
        return;
    }
    switch (index) {
    case nbDelete:
        return DeleteRecord(dataSet);
    case nbFirst:
        return dataSet.First();
    case nbPrior:
        return dataSet.Prior();
    case nbNext:
        return dataSet.Next();
    case nbLast:
        return dataSet.Last();
    case nbPost:
        return dataSet.Post();
    case nbInsert:
        return dataSet.Insert();
    case nbCopy:
        if (!OnClick)
            DuplicateCurrentRecord(dataSet);
    }
}

void TNavigator3::DeleteRecord(TDataSet& dataSet)
{
    // Dropping a record that was never posted brings back the one before it.
    if (!FSQLNavigation || dataSet.State() == TDataSetState::dsInsert) {
        dataSet.Delete();
        return;
    }
    const TKeysetQuery keyset = KeysetFromCurrentRecord();
    dataSet.Delete();
    if (!NavigateBySQL(nbNext, keyset))
        NavigateBySQL(nbPrior, keyset);
}

} // namespace korvale
