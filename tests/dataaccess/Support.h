#pragma once

// A provider on the sample code list, with a grid that writes down what it is told.

#include "dataaccess/provider/DataProvider.h"
#include "fixtures/LookupDatabase.h"
#include "fixtures/ScopedSettings.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

namespace korvale::fixtures {

template <typename Error>
auto FailsWith(const char* message)
{
    return ::testing::ThrowsMessage<Error>(::testing::StrEq(message));
}

class TRecordingGrid final : public IVoGrid {
public:
    void DataClearingNotification() override { Log << u"clear"_s; }
    void DataStreamingStartNotification(int totalRows, int, bool reliable) override
    {
        Log << u"start %1%2"_s.arg(totalRows).arg(reliable ? u"" : u"?");
    }
    void DataFieldsAvailableNotification() override { Log << u"fields"_s; }
    void DataStreamingEndNotification(int totalRows) override { Log << u"end %1"_s.arg(totalRows); }
    void DataAvailableNotification(int lastRowIndex, int rows, bool isSelectedRow) override
    {
        Log << u"%1 %2-%3"_s.arg(isSelectedRow ? u"key" : u"rows").arg(lastRowIndex + 2 - rows).arg(lastRowIndex + 1);
    }
    void SyncSelectionToRecNo() override { Log << u"sync"_s; }

    /// What it has been told since it was last asked.
    QString Heard() { return std::exchange(Log, {}).join(u", "); }

    QStringList Log;
};

class TProviderTest : public ::testing::Test, public TLookupDatabase {
protected:
    TProviderTest() { Provider.AttachToGrid(&Grid); }

    /// A field of every row that the provider holds, joined with ",".
    QString Held(const QString& field = u"acCode"_s)
    {
        QStringList values;
        for (int recNo = 1; recNo <= Provider.DataSet().RecordCount(); ++recNo)
            values << VarToStr(Provider.DataSet().ValueAt(recNo, Provider.FieldByName(field)));
        return values.join(u',');
    }

    QString Found(const TVoDataProviderOpenParams& request, const QString& field = u"acCode"_s)
    {
        Provider.Open(request);
        Provider.WaitForRows();
        return Held(field);
    }

    TVoDataProviderOpenParams KeyRequest(const QVariant& key, TVoSearchMode mode) const
    {
        TVoDataProviderOpenParams request = Request(key);
        request.Filter.SearchMode = mode;
        return request;
    }

    TScopedFormatSettings Slovenian;
    TRecordingGrid Grid;
    TVoDataProvider Provider;
};

} // namespace korvale::fixtures
