/*
 * Prepares what the grid tests share. A table in memory feeds a data source, the source feeds the
 * grid's model, and the view shows it in an active window that has the focus. The helpers turn
 * rows and field names into positions and send mouse events there, so tests go through the same
 * handlers as a user.
 */
#pragma once

// A window with a grid over four items.

#include "controls/grids/Grid.h"
#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Variant.h"

#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace korvale::fixtures {

class TGridTest : public TWidgetTest {
protected:
    TGridTest()
    {
        using enum TFieldType;
        Table.FieldDefs().Add(u"acName"_s, ftWideString, 20);
        Table.FieldDefs().Add(u"acGroup"_s, ftWideString, 10);
        Table.FieldDefs().Add(u"anPrice"_s, ftFloat);
        Table.FieldDefs().Add(u"adDate"_s, ftDateTime);
        Table.Open();
        // The rows hold the awkward cases: a quote in a name, missing prices and dates, a time of
        // day, and a date before 1900.
        Table.AddRows(
            {{u"Vijak 5\""_s, u"B"_s, 1234.5, EncodeDateTime(2024, 3, 5, 8, 7, 0)}, {u"Čep"_s, u"A"_s, 2.0, Null()},
                {u"Cev"_s, u"B"_s, 30.0, EncodeDate(1899, 1, 2)}, {u"Ventil"_s, u"A"_s, Null(), Null()}});
        // Makes the first item current; tests that copy without selecting anything rely on it.
        Table.First();
        Source.SetDataSet(&Table);
        Model.SetDataSource(&Source);
        // This column comes first to get its own caption. CreateAllColumns then adds the remaining
        // fields under their field names.
        Model.CreateColumn(u"acName"_s, u"Naziv"_s);
        Model.CreateAllColumns();
        (new QVBoxLayout(&Window))->addWidget(&Grid);
        Window.resize(640, 320);
        ShowActive(Window);
        View.setFocus();
    }

    // The field must have a column, as the pointer is not checked.
    TGridColumn& Column(QStringView fieldName) const { return *Model.ColumnByFieldName(fieldName.toString()); }
    QString CurrentName() const { return Table.FieldByName(u"acName"_s).AsString(); }

    /// The names from top to bottom, and the captions of groups.
    QString Shown() const
    {
        QStringList texts;
        for (int index = 0; index < Model.rowCount(); ++index) {
            const TGridRow row = Model.Row(index);
            texts << (row.Kind == TGridRowKind::rkGroup ? Model.Group(row).Caption
                                                        : Model.Text(row, Column(u"acName")));
        }
        return texts.join(u'|');
    }

    QPoint CellCentre(int row, int column) const { return View.visualRect(Model.index(row, column)).center(); }
    void ClickCell(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(View.viewport(), Qt::LeftButton, modifiers, CellCentre(row, column));
    }

    QWidget& Header() const { return *View.horizontalHeader()->viewport(); }
    QPoint CaptionOf(QStringView fieldName) const
    {
        // Twelve pixels in from the column's left edge, to stay clear of the border where a header
        // is resized.
        return {View.columnViewportPosition(Column(fieldName).Index()) + 12, 8};
    }

    // Sends the moves itself with the left button held, first to the midpoint and then to the end:
    // from x 0 to x 100 the widget sees 50 and 100. A single jump might only start a drag and not
    // carry it anywhere.
    static void Drag(QWidget& widget, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        for (const QPoint point : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&widget, &move);
        }
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    }

    static QAction* ItemOf(const QMenu& menu, QStringView caption)
    {
        for (QAction* item : menu.actions()) {
            if (item->text() == caption)
                return item;
        }
        return nullptr;
    }

    // A missing item fails the test but returns only from here, so the caller goes on.
    static void Choose(const QMenu& menu, QStringView caption)
    {
        ASSERT_TRUE(ItemOf(menu, caption));
        ItemOf(menu, caption)->trigger();
    }

    // Built in this order and destroyed in reverse: the format settings hold before any table or
    // grid exists, and Grid is gone before Window, its parent, could delete it.
    TScopedFormatSettings Settings;
    TMemoryTable Table;
    TDataSource Source;
    QWidget Window;
    TnvcxGrid Grid{&Window};
    TnvcxGridDBTableView& View = Grid.CreateView<TnvcxGridDBTableView>();
    TGridModel& Model = View.DataController();
};

} // namespace korvale::fixtures
