/*
 * Carries out the user's moves for the dialog tests and stands in for the host application. The
 * constructor points the lookups at the test database and redirects the host's load and save
 * functions to the Saved map. Edit opens the dialog through InDialog, which waits for the first
 * rows, runs the test's steps and cancels if they have not closed it. Codes and CellCentre wait
 * for the fetch, so a step that follows a change of the filter works on the new rows.
 */
#include "FilterFixture.h"

#include <QListWidget>

namespace korvale::fixtures {

// The asserts leave just this function, so after a failed pick the calling test goes on.
void Pick(TComboBox& comboBox, const QString& caption)
{
    Click(comboBox);
    ASSERT_TRUE(comboBox.DroppedDown());
    QListWidget& list = comboBox.List();
    const QList<QListWidgetItem*> items = list.findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Click(*list.viewport(), list.visualItemRect(items.first()).center());
    ProcessEvents();
}

void Enter(QWidget& editor, const QString& text)
{
    Click(editor);
    // Selecting and deleting first means that an empty text clears the editor.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    TypeText(text);
    PressKey(Qt::Key_Return);
}

bool Drop(const QMimeData& data, QWidget& target)
{
    // The events go to the native window, as from the window system, so Qt itself finds the widget
    // under the point. A refusal on entering ends it, for no drop would follow.
    QWindow* window = target.window()->windowHandle();
    const QPoint point = target.mapTo(target.window(), target.rect().center());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::NoButton, {});
    QCoreApplication::sendEvent(window, &drop);
    ProcessEvents();
    return drop.isAccepted();
}

TFilterDialogTest::TFilterDialogTest()
{
    SetLookupConnectionPool(std::move(Pool));
    Filter.DataSource = ItemsSource();
    Filter.DataSource.SQL += u" order by acCode"_s;
    Filter.DataSource.Columns = {u"acCode|acName|anPrice|adDate|anQId|anActive"_s,
        u"Šifra|Naziv|Cena|Datum|Št.|Aktiven"_s, u"70|110|70|90|50|60"_s, {}, {}};
    // The redirected functions are global and capture this fixture, which is why the destructor
    // must reset them.
    GetRedirectedFunctions().WriteFilterSave([this](QObject* parent, QString& text, bool&) { Saved[parent] = text; });
    GetRedirectedFunctions().WriteFilterGet([this](QObject* parent, QString& text, bool& success) {
        success = Saved.contains(parent);
        text = Saved.value(parent);
    });
}

TFilterDialogTest::~TFilterDialogTest()
{
    GetRedirectedFunctions() = {};
    SetLookupConnectionPool(nullptr);
}

void TFilterDialogTest::UseSource(const QString& sql, const QString& fieldNames)
{
    // Init also drops the captions, widths and order that the constructor set, so the new columns
    // go by their field names.
    Filter.DataSource.Init();
    Filter.DataSource.SQL = sql;
    Filter.DataSource.SearchFields = u"acCode"_s;
    Filter.DataSource.Columns.FieldNames = fieldNames;
}

void TFilterDialogTest::InDialog(const std::function<void()>& open, const std::function<void()>& user)
{
    // Has to be in place before open, which does not return until the modal dialog closes. Dialog
    // and the accessors built on it are meant for use within user.
    const TOnNextWindow inDialog([&](QWidget& window) {
        Dialog = &dynamic_cast<TVoFilterDialogForm&>(window);
        Codes();
        user();
        if (Dialog->ModalResult() == mrNone)
            Click(Control(u"btnCancel"_s));
    });
    open();
}

bool TFilterDialogTest::Edit(const std::function<void()>& user)
{
    // Notes the code of the record reported, or none if the dialog reports that there is no
    // record.
    const auto sync = [this](IVoRecord* record) {
        Synced << (record ? VarToStr(record->GetFieldValueByName(u"acCode"_s)) : u"none"_s);
    };
    bool isConfirmed = false;
    InDialog(
        [&] { isConfirmed = TVoFilterDialogForm::EditFilter(nullptr, Filter, nullptr, true, sync, &Parent); }, user);
    return isConfirmed;
}

QString TFilterDialogTest::Codes() const
{
    Pattern().Lookup().DataProvider().WaitForRows();
    QStringList codes;
    for (int node = 0; node < Grid().NodeCount(); ++node)
        codes << Grid().GetNodeText(node, Code);
    return codes.join(u' ');
}

QPoint TFilterDialogTest::CellCentre(int node, int column) const
{
    Codes();
    return Grid().visualRect(Grid().model()->index(node, column)).center();
}

void TFilterDialogTest::DragToCriteria(int node, int column) const
{
    // Without a display a drag ends at once, but its data is still there to be dropped.
    const QPoint from = Grid().viewport()->mapTo(Dialog, CellCentre(node, column));
    // Twice the start distance makes sure that the move counts as a drag.
    const QPoint to = from - QPoint(0, 2 * QApplication::startDragDistance());
    QTest::mousePress(Dialog->windowHandle(), Qt::LeftButton, {}, from);
    std::unique_ptr<QDrag> drag;
    QMouseEvent move(QEvent::MouseMove, Grid().viewport()->mapFrom(Dialog, to), Dialog->mapToGlobal(to), Qt::NoButton,
        Qt::LeftButton, {});
    QCoreApplication::sendEvent(Grid().viewport(), &move);
    drag.reset(Grid().findChild<QDrag*>());
    ASSERT_TRUE(drag);
    // Takes back a pending deferred deletion, so that the unique_ptr alone deletes the drag, after
    // its data has been dropped.
    QCoreApplication::removePostedEvents(drag.get());
    QTest::mouseRelease(Dialog->windowHandle(), Qt::LeftButton, {}, to);
    EXPECT_TRUE(Drop(*drag->mimeData(), Dialog->Criteria()));
}

} // namespace korvale::fixtures
