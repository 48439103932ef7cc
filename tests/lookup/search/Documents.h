/*
 * Builds the tDoc table on the test server in the fixture's constructor and ties a dataset, a data
 * source and a window together for the derived fixtures. Tests open a statement and then compare
 * rows as strings of digits, one per document.
 */
#pragma once

// A table of documents whose kinds, times and amounts have ties and Nulls, and whose keys span the century.

#include "dataset/DataSource.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

namespace korvale::fixtures {

class TDocumentsTest : public TWidgetTest, public TBusinessDatabase {
protected:
    TDocumentsTest()
    {
        // Rows are inserted in the order of their last digits, so anQId equals the digit: anQId 2
        // is key 9930000000002. The times .003 and .007 are neighbouring values of datetime, which
        // puts document 2 one step after the four that tie.
        Server.RunScript(uR"(
create table tDoc (anQId int identity(1, 1), acKey varchar(13) not null primary key, acKeyView varchar(15) null,
    acKind varchar(5) null, acName varchar(30) null, adTime datetime null, anAmount money null,
    acScan varbinary(max) null, anUserIns int null)
GO
insert tDoc (acKey, acKeyView, acKind, acName, adTime, anAmount) values
    ('9830000000001', '98-3000-000001', 'b', 'Novak', '2016-03-05T08:07:06.003', 10),
    ('9930000000002', '99-3000-000002', 'a', 'O''Brien', '2016-03-05T08:07:06.007', 2.5),
    ('0030000000003', '00-3000-000003', 'b', 'Oblak', '2016-03-05T08:07:06.003', 10),
    ('0130000000004', '01-3000-000004', null, 'Zupan', '2020-01-01', null),
    ('1630000000005', '16-3000-000005', 'a', 'Kos', null, 7),
    ('1630000000006', '16-3000-000006', 'a', 'Kovač', '2016-03-05T08:07:06.003', 100),
    ('2130000000007', '21-3000-000007', null, 'Bizjak', null, -1),
    ('2130000000008', '21-3000-000008', 'b', 'Novak', '2016-03-05T08:07:06.003', 3))"_s);
        Source.SetDataSet(&Documents);
        Window.resize(640, 300);
    }

    // Starts from a closed dataset, so a test can call it repeatedly. Parameters that need a value
    // before opening are set by the test between its own SetSQL and Open.
    void Open(const QString& sql)
    {
        Documents.Close();
        Documents.SetSQL(sql);
        Documents.Open();
    }

    /// The documents are known by the last digit of their keys.
    static QString Number(const TDataSet& dataSet) { return dataSet.FieldByName(u"acKey"_s).AsString().right(1); }

    static QString Numbers(TDataSet& dataSet)
    {
        QString numbers;
        for (int recNo = 1; recNo <= dataSet.RecordCount(); ++recNo) {
            // The peek lasts for one turn of the loop. Record numbers start at 1, and an empty
            // dataset gives an empty string.
            const TRecordPeek peek(dataSet, recNo);
            numbers += Number(dataSet);
        }
        return numbers;
    }

    // Declared first, so it is in force before the other members are built and until they are
    // gone.
    TScopedFormatSettings Formats;
    TnvDataset Documents;
    TDataSource Source;
    QWidget Window;
};

} // namespace korvale::fixtures
