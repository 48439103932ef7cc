/*
 * Opens requests on a TVoDataProvider and reduces the outcome to short strings that a test can
 * compare. The provider reports to the grid, which adds one entry per notification to its log;
 * Heard returns the log and empties it, so each call covers the time since the last one. Found
 * opens, waits for the rows and then reads them back through Held.
 */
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
    void DataClearingNotification() override { Note(u"clear"_s); }
    void DataStreamingStartNotification(int totalRows, int, bool reliable) override
    {
        Note(u"start %1%2"_s.arg(totalRows).arg(reliable ? u"" : u"?"));
    }
    void DataFieldsAvailableNotification() override { Note(u"fields"_s); }
    void DataStreamingEndNotification(int totalRows) override { Note(u"end %1"_s.arg(totalRows)); }
    void DataAvailableNotification(int lastRowIndex, int rows, bool isSelectedRow) override
    {
        // lastRowIndex counts from 0 and the text from 1: index 9 with 10 rows gives 9 + 2 - 10 =
        // 1 and 9 + 1 = 10, hence "rows 1-10".
        Note(u"%1 %2-%3"_s.arg(isSelectedRow ? u"key" : u"rows").arg(lastRowIndex + 2 - rows).arg(lastRowIndex + 1));
    }
    void SyncSelectionToRecNo() override { Note(u"sync"_s); }

    /// What it has been told since it was last asked.
    QString Heard() { return std::exchange(Log, {}).join(u", "); }

    void Note(const QString& notification)
    {
        Log << notification;
        // Runs after the append, so a callback that calls Heard gets this notification too.
        if (OnHeard)
            OnHeard();
    }

    QStringList Log;
    std::function<void()> OnHeard;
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
    // Declared before Provider and therefore destroyed after it, because the provider is given
    // this grid's address.
    TRecordingGrid Grid;
    TVoDataProvider Provider;
};

} // namespace korvale::fixtures
