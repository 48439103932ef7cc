#pragma once

// A filter over the test server's "Items", a host that keeps what the dialog saves, and the user's moves in the dialog.

#include "common/hooks/RedirectedFunctions.h"
#include "controls/combos/ComboBox.h"
#include "fixtures/LookupDatabase.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "lookup/filter/FilterDialog.h"
#include "lookup/filter/SearchRow.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>

namespace korvale::fixtures {

/// Picks an item of a combo box with the mouse.
void Pick(TComboBox& comboBox, const QString& caption);

/// Replaces an editor's text, and presses Enter.
void Enter(QWidget& editor, const QString& text);

/// Delivers what the window system does when a drag ends over the widget. False if the drop was refused.
bool Drop(const QMimeData& data, QWidget& target);

class TFilterDialogTest : public TWidgetTest, public TLookupDatabase {
protected:
    enum TColumn { Code, Name, Price, Date, Id, Active };

    TFilterDialogTest();
    ~TFilterDialogTest() override;

    /// Another data source, which is searched by acCode.
    void UseSource(const QString& sql, const QString& fieldNames);

    /// Runs `user` in the dialog that `open` shows, and cancels that unless it has a result by then.
    void InDialog(const std::function<void()>& open, const std::function<void()>& user);
    bool Edit(const std::function<void()>& user);

    TVoGrid& Grid() const { return Dialog->Grid(); }
    TVoLookupComboBox& Pattern() const { return Dialog->SearchRow().SearchPattern(); }
    TComboBox& SearchFields() const { return Dialog->SearchRow().SearchFields(); }
    TVoFilterCriterion& Row(int index) const { return Dialog->Criteria().GetFilterCriterion(index); }
    QWidget& Control(const QString& name) const { return *Dialog->findChild<QWidget*>(name); }

    /// The first column of all rows, once they have arrived.
    QString Codes() const;
    QPoint CellCentre(int node, int column) const;
    void DragToCriteria(int node, int column) const;

    TScopedFormatSettings Formats;
    TVoFilter Filter;
    QObject Parent;
    QHash<QObject*, QString> Saved;
    QStringList Synced;
    TVoFilterDialogForm* Dialog = nullptr;
};

} // namespace korvale::fixtures
