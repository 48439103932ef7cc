/*
 * Supplies two datasets and two helpers for reading and changing them. The item table is filled in
 * memory with values picked for their ties and nulls, while the number source hands out its rows
 * in blocks and can be told to fail while fetching or writing. Tests steer the number source
 * through its public fields and read back from them what reached it.
 */
#pragma once

// The datasets that these tests work on.

#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"
#include "main/Printers.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

namespace korvale::fixtures {

/// One field of every record, read without moving: "1,2,3".
inline QString ColumnText(TDataSet& dataSet, const QString& fieldName = u"Id"_s)
{
    QStringList texts;
    // Records are numbered from 1, and asking for one past the end stops the loop, so a dataset
    // that fetches in blocks is read to its end.
    for (int recNo = 1; dataSet.FetchUpTo(recNo); ++recNo)
        texts.append(VarToStr(dataSet.ValueAt(recNo, dataSet.FieldByName(fieldName))));
    return texts.join(u',');
}

inline void Change(TDataSet& dataSet, const QString& fieldName, const QVariant& value)
{
    dataSet.Edit();
    dataSet.FieldByName(fieldName).SetValue(value);
    dataSet.Post();
}

/// An open table of five items, under Slovenian format settings.
class TItemsTest : public testing::Test {
protected:
    TItemsTest()
    {
        using enum TFieldType;
        Items.FieldDefs().Add(u"Id"_s, ftInteger, 0, true);
        Items.FieldDefs().Add(u"Name"_s, ftWideString, 10);
        Items.FieldDefs().Add(u"Qty"_s, ftFloat);
        Items.FieldDefs().Add(u"Due date"_s, ftDate);
        Items.FieldDefs().Add(u"Active"_s, ftBoolean);
        Items.Open();
        Items.AddRows({
            {1, u"Dleto"_s, 1.5, EncodeDate(2016, 3, 5), true},
            {2, u"čep"_s, 10.0, EncodeDate(2016, 1, 20), false},
            {3, u"Cev"_s, Null(), Null(), true},
            {4, u"007"_s, 1.5, EncodeDate(2017, 1, 1), Null()},
            {5, u"cev d'or"_s, -2.0, Null(), false},
        });
    }

    TField& Field(QStringView name) const { return Items.FieldByName(name.toString()); }
    int Id() const { return Field(u"Id").AsInteger(); }

    // Declared before the table, so the settings are in force before it is built and until after
    // it is destroyed.
    TScopedFormatSettings Settings;
    TMemoryTable Items;
};

/// A source of the numbers 1 to `Total` in blocks of ten, which notes what is written to it.
class TNumbers : public TDataSet {
public:
    int Total = 35;
    // The numbers start at 1, so 0 never fails.
    int FailAtRow = 0;
    int WritesToRefuse = 0;
    int Closes = 0;
    QStringList Writes;

protected:
    void InternalOpen() override
    {
        // Without this a second opening would add the two fields again.
        FieldDefs().Clear();
        FieldDefs().Add(u"Id"_s, TFieldType::ftInteger);
        FieldDefs().Add({.Name = u"Stamp"_s, .DataType = TFieldType::ftInteger, .ReadOnly = true});
        FNext = 1;
    }

    void InternalClose() override { ++Closes; }

    bool InternalRefresh() override
    {
        FNext = 1;
        return true;
    }

    // Tells whether more rows remain: 35 numbers come as 10, 10, 10 and 5, and only the fourth
    // call returns false. A failure at row 15 keeps rows 11 to 14 and leaves FNext at 15, so
    // another call fails there again until FailAtRow changes.
    bool InternalFetch() override
    {
        for (int count = 0; count < 10 && FNext <= Total; ++count) {
            if (FNext == FailAtRow)
                throw EDatabaseError(u"connection lost"_s);
            Rows().AppendRow().SetInteger(0, FNext++);
        }
        return FNext <= Total;
    }

    void InternalPost() override
    {
        Write(State() == TDataSetState::dsInsert ? u"insert"_s : u"update"_s);
        // The stamp is the number of writes accepted so far, this one included; a refused write
        // throws before reaching it.
        StoreValue(Fields()[1], static_cast<int>(Writes.size()));
    }

    void InternalDelete() override { Write(u"delete"_s); }

private:
    void Write(const QString& verb)
    {
        // The count drops by one per refusal, and the first test keeps it from going below zero.
        if (WritesToRefuse > 0 && WritesToRefuse--)
            throw EDatabaseError(u"refused"_s);
        Writes.append(verb + u' ' + VarToStr(Fields()[0].OldValue()) + u'>' + VarToStr(Fields()[0].NewValue()));
    }

    int FNext = 1;
};

} // namespace korvale::fixtures
