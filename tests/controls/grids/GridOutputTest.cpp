/*
 * Checks everything that leaves a grid: formatted cells, clipboard text, cells sent to Excel, the
 * exported file, the print preview and the popup menu that starts much of it. Excel is replaced by
 * a recorder, and exported files are read back with Python's xlrd. The display formats, the menu
 * hooks and the recorder's list are shared by the whole program, so tests that change them also
 * reset them.
 */
#include "controls/grids/DisplayFormats.h"
#include "controls/grids/GridFixture.h"
#include "controls/grids/menus/PopupOperations.h"
#include "controls/grids/output/CopyGridToClipboard.h"
#include "controls/grids/output/GridReport.h"
#include "controls/grids/output/XlsWorkbook.h"
#include "controls/skin/GridModeRegistry.h"
#include "fixtures/Tool.h"
#include "platform/Exception.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace korvale {
namespace {

using namespace fixtures;
using enum TFieldType;
using GridOutput = TGridTest;

// The marker text goes in first, so a key that copies nothing can be told from one that copies an
// empty text.
QString CopiedBy(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QGuiApplication::clipboard()->setText(u"before"_s);
    PressKey(key, modifiers);
    return QGuiApplication::clipboard()->text();
}

// The script finds the file already open as book. Python is told to use UTF-8, whatever the
// locale, because the output is decoded as that.
QString ReadWithXlrd(const QString& fileName, const QString& script)
{
    return QString::fromUtf8(ToolOutput(u"/usr/bin/python3"_s,
        {u"-Xutf8"_s, u"-c"_s, u"import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1])\n"_s + script, fileName}));
}

TEST(DisplayFormats, SwapSeparatorsForExcelAndSurviveAStream)
{
    const TScopedFormatSettings settings(TFormatSettings::Invariant());
    TnvDisplayFormats formats;
    // Comma and point trade places for numbers with decimals. Integers get no format, and dates
    // pass unchanged.
    EXPECT_EQ(formats.FormatForExcel(u"#,##0.00"_s, ftFloat), u"#.##0,00"_s);
    EXPECT_EQ(formats.FormatForExcel(u"0.00"_s, ftCurrency), u"0,00"_s);
    EXPECT_EQ(formats.FormatForExcel(u"#,##0"_s, ftInteger), QString());
    EXPECT_EQ(formats.FormatForExcel(u"d.m.yy"_s, ftDate), u"d.m.yy"_s);

    formats.SetFloatFormat(u"0.000"_s);
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    formats.SaveToStream(stream);
    // Only the format that was changed is written.
    EXPECT_EQ(stream.data(), QByteArray("FFloatFormat=0.000\r\n"));

    TnvDisplayFormats copy;
    copy.SetIntegerFormat(u"0"_s);
    // Copying also brings back defaults: the integer format set just before gives way to the usual
    // one, though the source never changed its own.
    copy.CopyFrom(formats);
    EXPECT_EQ(copy.FormatForFieldType(ftFloat, {}), u"0.000"_s);
    EXPECT_EQ(copy.FormatForFieldType(ftLargeint, {}), u"#,##0"_s);
    EXPECT_EQ(copy.FormatForFieldType(ftDateTime, {}), u"MM/dd/yyyy hh:nn"_s);
    EXPECT_EQ(copy.FormatForFieldType(ftString, u"@"_s), u"@"_s);
}

TEST_F(GridOutput, DisplayFormatsReachTheCellsButSpareIntegersUnlessAsked)
{
    GetDisplayFormats()->FormatDatasetFields(Table, false);
    EXPECT_EQ(Model.index(0, 2).data().toString(), u"1.234,50"_s);

    TMemoryTable counts;
    const TField& count = counts.AddField({u"anCount"_s, ftInteger});
    // The same field is formatted twice; only the second pass may touch it.
    for (const bool alsoIntegers : {false, true}) {
        GetDisplayFormats()->FormatDatasetFields(counts, alsoIntegers);
        EXPECT_EQ(count.EditFormat(), alsoIntegers ? u"#,##0"_s : QString());
    }
}

TEST_F(GridOutput, CtrlCCopiesCaptionsAndQuotedCells)
{
    GetDisplayFormats()->SetDateFormat(u"dd.mm.yyyy"_s);
    GetDisplayFormats()->SetTimeFormat(u"hh:nn"_s);
    // With nothing selected the current row is copied. Captions stay bare, values are quoted, and
    // a quote inside a value is doubled.
    EXPECT_EQ(CopiedBy(Qt::Key_C),
        u"Naziv\tacGroup\tanPrice\tadDate\r\n\"Vijak 5\"\"\t\"B\"\t\"1.234,50\"\t\"05.03.2024 08:07\"\r\n"_s);
    GetDisplayFormats()->RestoreDefaults();

    Column(u"acGroup").SetVisible(false);
    Column(u"adDate").SetVisible(false);
    // Price now comes first, on the screen and in the copy, so the name is column 1 for the clicks
    // below.
    Column(u"anPrice").SetIndex(0);
    View.SetOption(&TTableViewOptions::MultiSelect, true);
    ClickCell(3, 1);
    ClickCell(1, 1, Qt::ControlModifier);
    // The rows come in the order they were clicked, row 3 before row 1, and a missing price is an
    // empty quoted cell.
    EXPECT_EQ(CopiedBy(Qt::Key_Insert), u"anPrice\tNaziv\r\n\"\"\t\"Ventil\"\r\n\"2,00\"\t\"Čep\"\r\n"_s);
    View.clearSelection();
    // With multiple selection on but nothing selected, the current row is copied without a closing
    // line break.
    EXPECT_EQ(CopiedBy(Qt::Key_C), u"anPrice\tNaziv\r\n\"2,00\"\t\"Čep\""_s);

    EXPECT_EQ(CopiedBy(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier), u"before"_s);
    // While a cell is being edited the keys belong to its editor, so the bare text is copied
    // without caption or quotes.
    PressKey(Qt::Key_F2);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(CopiedBy(Qt::Key_C), u"Čep"_s);
}

/// Excel does not run here, so this writes down what it would be told.
struct TRecordingExcel : IExcelApplication {
    // Static, because the copier destroys the recorder and its workbook, and the order of those
    // two ends is part of what is checked.
    static inline QStringList Calls;

    struct TWorkbook : IExcelWorkbook {
        ~TWorkbook() override { Calls << u"close"_s; }
        void SetCell(int row, int column, const QString& format, const QVariant& value) override
        {
            Calls << u"%1,%2 %3 %4"_s.arg(row).arg(column).arg(format, VarToStr(value));
        }
        // Leaves the bottom right corner it was asked for on the clipboard, where a test can read
        // it.
        void CopyRange(int row, int column) override
        {
            QGuiApplication::clipboard()->setText(u"%1,%2"_s.arg(row).arg(column));
        }
    };

    ~TRecordingExcel() override { Calls << u"quit"_s; }
    std::unique_ptr<IExcelWorkbook> AddWorkbook() override { return std::make_unique<TWorkbook>(); }
};

TEST_F(GridOutput, ExcelGetsFormattedCellsAndIsNotTriedAgainOnceItFailed)
{
    Column(u"acGroup").SetVisible(false);
    Column(u"adDate").SetVisible(false);
    {
        TnvCopyGridToClipboard copier(
            []() -> std::unique_ptr<IExcelApplication> { return std::make_unique<TRecordingExcel>(); });
        EXPECT_TRUE(copier.CopyToExcelAndBack(View.Controller()));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"2,2"_s);
    }
    // The cells arrive column by column, each caption before its value, and the workbook closes
    // before Excel quits. The exchange also empties the list for the next part.
    EXPECT_EQ(std::exchange(TRecordingExcel::Calls, {}).join(u'|'),
        u"1,1 @ Naziv|2,1 @ Vijak 5\"|1,2 @ anPrice|2,2 #.##0,00 1234,5|close|quit"_s);

    TnvCopyGridToClipboard copier([] {
        TRecordingExcel::Calls << u"start"_s;
        return std::unique_ptr<IExcelApplication>();
    });
    // The second call runs only if the first returned false. One recorded start for both shows
    // that the copier remembers the failure.
    EXPECT_FALSE(copier.CopyToExcelAndBack(View.Controller()) || copier.CopyToExcelAndBack(View.Controller()));
    EXPECT_EQ(std::exchange(TRecordingExcel::Calls, {}).size(), 1);
}

TEST_F(GridOutput, ExcelGetsTheDisplayFormatOfADateInItsOwnCodes)
{
    for (const char* hidden : {"acName", "acGroup", "anPrice"})
        Column(QString::fromLatin1(hidden)).SetVisible(false);
    // Minutes become mm, milliseconds become zeros and single quotes become double ones, while
    // letters inside quotes are left alone.
    const std::pair<QString, QString> cases[] = {
        {u"hh:nn"_s, u"dd.mm.yyyy hh:mm"_s},
        {u"'ob' h:nn:ss.zzz"_s, u"dd.mm.yyyy \"ob\" h:mm:ss.000"_s},
        {u"\"n\" NN 'z'"_s, u"dd.mm.yyyy \"n\" mm \"z\""_s},
    };
    GetDisplayFormats()->SetDateFormat(u"dd.mm.yyyy"_s);
    for (const auto& [timeFormat, expected] : cases) {
        GetDisplayFormats()->SetTimeFormat(timeFormat);
        TnvCopyGridToClipboard([]() -> std::unique_ptr<IExcelApplication> {
            return std::make_unique<TRecordingExcel>();
        }).CopyToExcelAndBack(View.Controller());
        const QStringList calls = std::exchange(TRecordingExcel::Calls, {});
        ASSERT_GE(calls.size(), 2);
        // Call 0 is the caption and call 1 the date. The space after the format makes sure that
        // nothing follows it.
        EXPECT_TRUE(calls[1].startsWith(u"2,1 "_s + expected + u' ')) << calls[1].toStdString();
    }
    GetDisplayFormats()->RestoreDefaults();
}

TEST_F(GridOutput, TheExportedFileHasTypedCells)
{
    const QTemporaryDir folder;
    Column(u"acGroup").SetGrouped(true);
    Column(u"acGroup").SetVisible(false);
    // Closes group A; its rows must be exported all the same.
    Model.SetExpanded(Model.Row(0), false);
    for (const bool confirms : {false, true}) {
        // Holds on both passes: the first has just begun, and the second follows a cancelled
        // dialog, which must not leave a file.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        TOnNextWindow answer([&](QWidget&) {
            // Typed without an extension; the file read below has got .xls.
            TypeText(folder.filePath(u"items"_s));
            PressKey(confirms ? Qt::Key_Return : Qt::Key_Escape);
            if (auto* dialog = Window.findChild<QFileDialog*>(); dialog->isVisible())
                PressKey(Qt::Key_Escape); // The first one closed the list of completions.
        });
        Choose(*CreateGridPopupMenu(View), u"Excel");
    }
    // Empty cells are skipped, and cell type 3 is a date, printed as its parts. The date in 1899
    // arrives as text, because Excel's calendar has no number for days before 1900. The hidden
    // group column still gives its heading rows.
    EXPECT_EQ(
        ReadWithXlrd(folder.filePath(u"items.xls"_s),
            u"for row in book.sheet_by_index(0).get_rows():\n"
            "    print(*(xlrd.xldate_as_tuple(c.value, book.datemode) if c.ctype == 3 else c for c in row if c.ctype))"_s),
        u"text:'Naziv' text:'anPrice' text:'adDate'\ntext:'acGroup: A'\ntext:'Čep' number:2.0\ntext:'Ventil'\n"
        "text:'acGroup: B'\ntext:'Vijak 5\"' number:1234.5 (2024, 3, 5, 8, 7, 0)\ntext:'Cev' number:30.0 text:'%1'\n"_s
            .arg(VarToStr(EncodeDate(1899, 1, 2))));
}

TEST(XlsWorkbook, LongTextsAndManyRowsRunOnIntoFurtherRecordsAndSheets)
{
    TXlsWorkbook workbook({{u"A"_s, 64, {}}, {u"B"_s, 64, u"0.000"_s}});
    // The text is 27000 UTF-16 units long, far more than one record of the format can take, and a
    // cut may fall inside a surrogate pair. The integer has more digits than a double can keep, so
    // it has to arrive as text.
    workbook.AddRow({u"a😀"_s.repeated(9000), qint64{1'234'567'890'123'456'789}});
    workbook.AddRow({QString(), true});
    // Over 7 MB, from where on the container needs a second level of index.
    for (int row = 1; row <= 70'000; ++row)
        workbook.AddRow({u"%1"_s.arg(row, 40), row});
    const QTemporaryDir folder;
    WriteWholeFile(folder.filePath(u"a.xls"_s), workbook.ToBytes());
    // The first sheet is full at 65536 rows: the captions, the two rows above and 65533 numbered
    // ones. The other 4467 go to the second sheet under repeated captions, which makes 4468.
    EXPECT_EQ(ReadWithXlrd(folder.filePath(u"a.xls"_s),
                  u"a, b = book.sheets()\n"
                  "print(a.cell_value(1, 0) == 'a\\U0001F600' * 9000, a.cell(1, 1), a.cell(2, 1), a.nrows, b.nrows)\n"
                  "print(b.cell(0, 1), b.cell_value(-1, 0).strip(), b.cell(-1, 1))"_s),
        u"True text:'1234567890123456789' bool:1 65536 4468\ntext:'B' 70000 number:70000.0\n"_s);
    // A sheet of this format has at most 256 columns.
    EXPECT_THROW(TXlsWorkbook(QList<TXlsColumn>(257)), EInvalidOperation);
}

TEST_F(GridOutput, PrintingPreviewsEveryRowOnA4)
{
    Table.AddRows(QList<QVariantList>(120, {u"Žica"_s}));
    TOnNextWindow look([](QWidget& dialog) {
        // The preview counts its pages some time after opening, so the test waits for the 124 rows
        // to fill three.
        EXPECT_TRUE(WaitFor([&] { return dialog.findChild<QPrintPreviewWidget*>()->pageCount() == 3; }));
        dialog.close();
    });
    Choose(*CreateGridPopupMenu(View), u"Izpis");

    QPrinter printer;
    // Starts from another size, so that A4 can only come from SetUpPage.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    TGridReport(Model).SetUpPage(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(GridOutput, TheMenuTogglesGridModeAndCallsTheHooks)
{
    // No hooks are set yet, and choosing these items must still work.
    for (const QStringView caption : {u"Kalkulator", u"Prodaja"})
        Choose(*CreateGridPopupMenu(View), caption);
    QStringList calls;
    // In order: the change of grid mode, the calculator, and any other item, which is passed on
    // with its caption.
    GridPopupHooks() = {[&](auto&) { calls << u"mode"_s; }, [&](auto&) { calls << u"calculator"_s; },
        [&](TGridPopupOperation& operation, auto&) { calls << operation.Caption(); }};
    // The same item switches the mode on and then off. Column filtering and the advanced filter
    // disappear with it and come back; the group box stays off both times.
    for (const bool isOn : {true, false}) {
        Choose(*CreateGridPopupMenu(View), u"Tabelarični način");
        EXPECT_EQ(IsGridModeView(View), isOn);
        EXPECT_EQ(View.GridMode(), isOn);
        EXPECT_EQ(View.Options().ColumnFiltering, !isOn);
        EXPECT_FALSE(View.Options().GroupByBox);
        // A new menu, since the one that was used was built before the mode changed.
        const auto menu = CreateGridPopupMenu(View);
        EXPECT_EQ(ItemOf(*menu, u"Napredni filter") == nullptr, isOn);
        EXPECT_EQ(ItemOf(*menu, u"Tabelarični način")->isChecked(), isOn);
    }
    for (const QStringView caption : {u"Kalkulator", u"Zaloga"})
        Choose(*CreateGridPopupMenu(View), caption);
    GridPopupHooks() = {};
    EXPECT_EQ(calls.join(u' '), u"mode mode calculator Zaloga"_s);
}

TEST_F(GridOutput, AViewThatWorksInGridModeIsSavedAsOne)
{
    // The registry would otherwise remember this view after the test.
    const auto forget = qScopeGuard([this] { SetGridModeView(View, false); });
    for (const bool isOn : {false, true}) {
        // The mode is set behind the menu's back, so the registry learns of it only through
        // saving. Starting with false shows that saving alone does not register a view.
        View.DataController().SetGridMode(isOn);
        GridModeRegistry().SaveGridModeSetting(View);
        EXPECT_EQ(IsGridModeView(View), isOn);
    }
}

} // namespace
} // namespace korvale
