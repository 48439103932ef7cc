#include "common/hooks/RedirectedFunctions.h"

#include "platform/Literals.h"

namespace korvale {

TDataSet* TRedirectedFunctions::ReportListQuery(const TnvReportGenerateTreeData& data) const
{
    return FReportListQuery ? FReportListQuery(data) : nullptr;
}

TDataSet* TRedirectedFunctions::ReportTreeQuery(const TnvReportGenerateTreeData& data) const
{
    return FReportTreeQuery ? FReportTreeQuery(data) : nullptr;
}

void TRedirectedFunctions::MeasureTimeContinueWithSameAsPrevious(QObject* control) const
{
    if (FMeasureTimeContinueWithSameAsPrevious)
        FMeasureTimeContinueWithSameAsPrevious(control);
}

TMeasureTimeBase* TRedirectedFunctions::MeasureTimeAdd(
    QObject* control, const QString& message, TMeasureTimeAddId id, bool isVisible) const
{
    return FMeasureTimeAdd ? FMeasureTimeAdd(control, message, id, isVisible) : nullptr;
}

bool TRedirectedFunctions::IsAutotest() const
{
    return FIsAutoTest && FIsAutoTest();
}

bool TRedirectedFunctions::IsNavigatorDescendingOrder(QWidget* control) const
{
    return FIsNavigatorDescendingOrder && FIsNavigatorDescendingOrder(control);
}

bool TRedirectedFunctions::IsNavigatorInternalDS(QWidget* control) const
{
    return FIsNavigatorINternalDS && FIsNavigatorINternalDS(control);
}

bool TRedirectedFunctions::IsNavigatorDocTypeForm(QWidget* control) const
{
    return FIsDocTypeForm && FIsDocTypeForm(control);
}

void TRedirectedFunctions::FilterGet(QObject* parentComponent, QString& filterStorage, bool& success) const
{
    if (FFilterGet)
        FFilterGet(parentComponent, filterStorage, success);
}

void TRedirectedFunctions::FilterSave(QObject* parentComponent, QString& filterStorage, bool& success) const
{
    if (FFilterSave)
        FFilterSave(parentComponent, filterStorage, success);
}

QString TRedirectedFunctions::GetKeyViewFromKey(const QString& key) const
{
    return FGetKeyViewFromKey ? FGetKeyViewFromKey(key) : key;
}

QString TRedirectedFunctions::GetKeyFromKeyView(const QString& key) const
{
    return FGetKeyFromKeyView ? FGetKeyFromKeyView(key) : key;
}

QString TRedirectedFunctions::RIniReadString(const QString& listName, const QString& key, const QString& fallback) const
{
    return FIniReadString ? FIniReadString(listName, key, fallback) : fallback;
}

bool TRedirectedFunctions::IsNavigatorYearOrder() const
{
    return RIniReadString(u"ProgramC"_s, u"NoNavigatorYearOrder"_s, u"F"_s) != u"0"_s;
}

TRedirectedFunctions& GetRedirectedFunctions()
{
    static TRedirectedFunctions registry;
    return registry;
}

} // namespace korvale
