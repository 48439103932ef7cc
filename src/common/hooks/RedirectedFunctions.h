#pragma once

// The services that only the host can give. The host installs its hooks once, before the first form opens;
// a forwarder whose hook is not installed gives a neutral result, so every control works without a host.

#include "common/hooks/MeasureTimeBase.h"
#include "common/hooks/ReportGenerateTreeData.h"

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace korvale {

class TDataSet;

using TnvReportQuery = std::function<TDataSet*(const TnvReportGenerateTreeData& data)>;
using TMeasureTimeContinueWithSameAsPrevious = std::function<void(QObject* control)>;
using TMeasureTimeAdd =
    std::function<TMeasureTimeBase*(QObject* control, const QString& message, TMeasureTimeAddId id, bool isVisible)>;
using TIsAutoTest = std::function<bool()>;
using TIsNavigatorDocTypeForm = std::function<bool(QWidget* control)>;
using TVoFilterDialogFormSaveLoadEvent =
    std::function<void(QObject* parentComponent, QString& filterStorage, bool& success)>;
using TSVGetKeyFromKeyView = std::function<QString(const QString& key)>;
using TSVIniReadString = std::function<QString(const QString& listName, const QString& key, const QString& fallback)>;

class TRedirectedFunctions {
public:
    void WriteReportListQuery(TnvReportQuery hook) { FReportListQuery = std::move(hook); }
    void WriteReportTreeQuery(TnvReportQuery hook) { FReportTreeQuery = std::move(hook); }
    void WriteMeasureTimeContinueWithSameAsPrevious(TMeasureTimeContinueWithSameAsPrevious hook)
    {
        FMeasureTimeContinueWithSameAsPrevious = std::move(hook);
    }
    void WriteMeasureTimeAdd(TMeasureTimeAdd hook) { FMeasureTimeAdd = std::move(hook); }
    void WriteIsAutotest(TIsAutoTest hook) { FIsAutoTest = std::move(hook); }
    void WriteIsNavigatorDescendingOrder(TIsNavigatorDocTypeForm hook)
    {
        FIsNavigatorDescendingOrder = std::move(hook);
    }
    void WriteIsNavigatorInternalDS(TIsNavigatorDocTypeForm hook) { FIsNavigatorINternalDS = std::move(hook); }
    void WriteIsNavigatorDocTypeForm(TIsNavigatorDocTypeForm hook) { FIsDocTypeForm = std::move(hook); }
    void WriteFilterGet(TVoFilterDialogFormSaveLoadEvent hook) { FFilterGet = std::move(hook); }
    void WriteFilterSave(TVoFilterDialogFormSaveLoadEvent hook) { FFilterSave = std::move(hook); }
    void WriteGetKeyViewFromKey(TSVGetKeyFromKeyView hook) { FGetKeyViewFromKey = std::move(hook); }
    void WriteGetKeyfromKeyView(TSVGetKeyFromKeyView hook) { FGetKeyFromKeyView = std::move(hook); }
    void WriteIniReadString(TSVIniReadString hook) { FIniReadString = std::move(hook); }

    // Without a hook: null, false or nothing done.
    TDataSet* ReportListQuery(const TnvReportGenerateTreeData& data) const;
    TDataSet* ReportTreeQuery(const TnvReportGenerateTreeData& data) const;
    void MeasureTimeContinueWithSameAsPrevious(QObject* control) const;
    TMeasureTimeBase* MeasureTimeAdd(
        QObject* control, const QString& message, TMeasureTimeAddId id, bool isVisible) const;
    bool IsAutotest() const;
    bool IsNavigatorDescendingOrder(QWidget* control) const;
    bool IsNavigatorInternalDS(QWidget* control) const;
    bool IsNavigatorDocTypeForm(QWidget* control) const;
    void FilterGet(QObject* parentComponent, QString& filterStorage, bool& success) const;
    void FilterSave(QObject* parentComponent, QString& filterStorage, bool& success) const;

    // Without a hook: the key, or the fallback.
    QString GetKeyViewFromKey(const QString& key) const;
    QString GetKeyFromKeyView(const QString& key) const;
    QString RIniReadString(const QString& listName, const QString& key, const QString& fallback) const;

    bool IsNavigatorYearOrder() const;

private:
    TnvReportQuery FReportListQuery;
    TnvReportQuery FReportTreeQuery;
    TMeasureTimeContinueWithSameAsPrevious FMeasureTimeContinueWithSameAsPrevious;
    TMeasureTimeAdd FMeasureTimeAdd;
    TIsAutoTest FIsAutoTest;
    TIsNavigatorDocTypeForm FIsNavigatorDescendingOrder;
    TIsNavigatorDocTypeForm FIsNavigatorINternalDS;
    TIsNavigatorDocTypeForm FIsDocTypeForm;
    TVoFilterDialogFormSaveLoadEvent FFilterGet;
    TVoFilterDialogFormSaveLoadEvent FFilterSave;
    TSVGetKeyFromKeyView FGetKeyViewFromKey;
    TSVGetKeyFromKeyView FGetKeyFromKeyView;
    TSVIniReadString FIniReadString;
};

TRedirectedFunctions& GetRedirectedFunctions();

} // namespace korvale
