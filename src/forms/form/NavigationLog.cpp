#include "forms/form/NavigationLog.h"

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "controls/containers/TreeList.h"
#include "dataset/MemoryTable.h"
#include "forms/form/MainModalForm.h"
#include "lookup/navigator/Navigator.h"
#include "platform/Clock.h"

namespace korvale {

namespace {

constexpr double RestInDays = 4.6296e-5;
constexpr int ValueSize = 255;
constexpr QStringView NoTreeValue = u"-1";

QString SelectedValue(const TnvcxTreeList* tree)
{
    if (!tree || tree->topLevelItemCount() == 0 || tree->columnCount() == 0)
        return {};
    return tree->currentItem() ? tree->currentItem()->text(0) : NoTreeValue.toString();
}

} // namespace

TNavigationLog::TNavigationLog(TMainModalForm& form)
    : FForm(form)
{
}

TNavigationLog::~TNavigationLog() = default;

void TNavigationLog::Start()
{
    FOldNavigateTime = Now();
    const auto moved = [this](auto&...) {
        if (LogActive)
            Record();
    };
    if (TNavigator3* navigator = FForm.Navigator()) {
        navigator->OnEditingChange = moved;
        FNavigator = navigator;
    }
    if (TnvcxTreeList* tree = FForm.TreeList()) {
        tree->OnEventLog = moved;
        FTreeList = tree;
    }
}

void TNavigationLog::Stop()
{
    if (auto* navigator = qobject_cast<TNavigator3*>(FNavigator))
        navigator->OnEditingChange = nullptr;
    if (auto* tree = qobject_cast<TnvcxTreeList*>(FTreeList))
        tree->OnEventLog = nullptr;
}

void TNavigationLog::Record()
{
    try {
        Update();
    } catch (const Exception& error) {
        LogError(error, &FForm, u"AppendAvtorLog"_s);
    }
}

void TNavigationLog::Update()
{
    if (Now().Value() - FOldNavigateTime.Value() < RestInDays) {
        FOldNavigateTime = Now();
        return;
    }
    const TNavigator3* navigator = FForm.Navigator();
    const TDataSource* source = navigator ? navigator->DataSource() : nullptr;
    auto* dataSet = qobject_cast<TnvDataset*>(source ? source->DataSet() : nullptr);
    if (!dataSet || !dataSet->Active())
        return;
    StorePreviousPair();
    FOldNavigateTime = Now();
    if (!navigator->Lookup_Field().isEmpty())
        FOldNavigateValue = dataSet->FieldByName(navigator->Lookup_Field()).AsString();
    FOldTreeValue = SelectedValue(FForm.TreeList());
}

void TNavigationLog::StorePreviousPair()
{
    if ((IsBlank(FOldNavigateValue) && FOldTreeValue.isEmpty()) || FOldTreeValue == NoTreeValue)
        return;
    if (!tblLogValues) {
        tblLogValues = std::make_unique<TMemoryTable>();
        for (const QString& name : {u"acNavigatorValue"_s, u"acTreeListSelValue"_s})
            tblLogValues->FieldDefs().Add(name, TFieldType::ftString, ValueSize);
        tblLogValues->Open();
    }
    const QVariantList pair{Trim(FOldNavigateValue).left(ValueSize), FOldTreeValue.left(ValueSize)};
    if (!tblLogValues->Locate(u"acNavigatorValue;acTreeListSelValue"_s, pair, TLocateOption::loCaseInsensitive))
        tblLogValues->AddRow(pair);
}

} // namespace korvale
