/*
 * Checks how TResizeControl scales a form's controls against the sizes stored at the start. A test
 * places its controls on a form of 400 by 400, creates the resizer, registers exceptions, stores
 * the aspects and only then resizes. That order matters, because the stored sizes are the base of
 * every later calculation.
 */
#include "forms/resize/ResizeControl.h"
#include "controls/base/Anchors.h"
#include "controls/base/Form.h"
#include "controls/grids/Grid.h"
#include "controls/panels/Panel.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Owner.h"

#include <QVBoxLayout>

namespace korvale {
namespace {

using namespace fixtures;

class ResizeControl : public TWidgetTest {
protected:
    ResizeControl() { Form.resize(400, 400); }

    QWidget& Place(const QRect& bounds, Qt::Edges anchors)
    {
        auto* control = new QWidget(&Form);
        control->setGeometry(bounds);
        SetAnchors(*control, anchors);
        return *control;
    }

    // The setting holds only until this function returns, so the resizer has to be created within
    // it. The form is its parent and frees it.
    TResizeControl& NewResizer(bool isOn = true)
    {
        const TScopedEnvironment setting(
            "KORVALE_PROPORTIONAL_RESIZE", isOn ? std::optional<QByteArray>("1") : std::nullopt);
        ShowActive(Form);
        return *new TResizeControl(&Form);
    }

    // The window system may apply the new size late, so the helper waits for it before the resizer
    // works out the scale and adjusts the controls.
    void Resize(TResizeControl& resizer, int width, int height)
    {
        Form.resize(width, height);
        ASSERT_TRUE(WaitFor([&] { return Form.size() == QSize(width, height); }));
        ProcessEvents();
        resizer.ResizeControl();
        resizer.AdjustControls();
    }

    TForm Form;
};

TEST_F(ResizeControl, IsOffUnlessTheSettingAsksForIt)
{
    const QWidget& floating = Place({150, 150, 100, 100}, {});
    TResizeControl& resizer = NewResizer(false);
    resizer.StoreAspects(true);
    Resize(resizer, 800, 800);

    EXPECT_FALSE(resizer.IsSaved());
    EXPECT_EQ(resizer.AspectRatio(), QPoint(1024, 768));
    // With scaling off, a control without anchors keeps its size and moves by half the growth: 150
    // + 400 / 2 = 350.
    EXPECT_EQ(floating.geometry(), QRect(350, 350, 100, 100));
}

TEST_F(ResizeControl, ScalesAlignedAndFloatingControlsAndGridColumns)
{
    auto* layout = new QVBoxLayout(&Form);
    auto* caption = new QWidget;
    auto* toolBar = new QWidget;
    auto* grid = new TnvcxGrid;
    caption->setFixedHeight(28);
    toolBar->setFixedHeight(41);
    for (QWidget* control : QWidgetList{caption, toolBar, grid})
        layout->addWidget(control);
    TGridColumn& column = grid->CreateView<TnvcxGridDBTableView>().DataController().CreateColumn(u"acName"_s);
    column.SetWidth(101);
    const QWidget& floating = Place({0, 0, 101, 100}, Qt::TopEdge);
    const QWidget& pinned = Place({300, 0, 100, 100}, Qt::RightEdge | Qt::TopEdge);
    TResizeControl& resizer = NewResizer();
    resizer.IgnoreControlsAdd({caption});
    resizer.StoreAspects(false);

    Resize(resizer, 200, 600);
    // The same size again must change nothing. Scaling from the current sizes instead of the
    // stored ones would halve the width twice.
    Resize(resizer, 200, 600);
    EXPECT_EQ(caption->height(), 28);
    // The height grows by 600 / 400 = 1.5, so 41 becomes 61.5 and is cut to 61. The width is
    // halved, and 101 becomes 50 in the same way.
    EXPECT_EQ(toolBar->height(), 61);
    EXPECT_EQ(floating.size(), QSize(50, 150));
    // A control tied to the right edge keeps its size and only follows that edge: 300 - 200 = 100.
    EXPECT_EQ(pinned.geometry(), QRect(100, 0, 100, 100));
    EXPECT_EQ(column.Width(), 49);

    resizer.RestoreGridColumns();
    EXPECT_EQ(column.Width(), 97);
}

TEST_F(ResizeControl, AnAspectControlIsLetterboxedInTheRoomThatItWouldFill)
{
    QWidget& picture = Place({100, 150, 200, 100}, AllAnchors);
    TResizeControl& resizer = NewResizer();
    resizer.AspectControlsAdd({&picture});
    resizer.StoreAspects(false);
    // The picture gets a wrapper as its parent, so its position is taken relative to the form.
    const auto bounds = [&] { return QRect(picture.mapTo(&Form, QPoint()), picture.size()); };

    Resize(resizer, 407, 400);
    // The room is 207 by 100, which the 2:1 picture fills only to a width of 200. Half of the
    // spare 7 goes to the left, giving 103.
    EXPECT_EQ(bounds(), QRect(103, 150, 200, 100));
    Resize(resizer, 600, 600);
    // Here the room is 400 by 300, so the picture becomes 400 by 200 with 50 free above it: 150 +
    // 50 = 200.
    EXPECT_EQ(bounds(), QRect(100, 200, 400, 200));
    EXPECT_TRUE(picture.isVisible());
}

TEST_F(ResizeControl, TheWrapperOfAControlOnAPanelIsTheFormsAndNotThePanels)
{
    auto* panel = new TnvcxPanel(&Form);
    panel->setGeometry(0, 0, 400, 400);
    panel->SetOptions(ppoHotColors);
    auto* picture = new QWidget(panel);
    picture->setGeometry(100, 150, 200, 100);
    SetAnchors(*picture, AllAnchors);
    TResizeControl& resizer = NewResizer();
    resizer.AspectControlsAdd({picture});
    resizer.StoreAspects(false);
    ASSERT_NE(picture->parentWidget(), panel);
    EXPECT_EQ(OwnerOf(picture->parentWidget()), &Form);

    QEnterEvent enter({}, {}, {});
    // The panel is entered with the wrapper already in place, and its option must outlast that.
    QCoreApplication::sendEvent(panel, &enter);
    EXPECT_TRUE(panel->Options().testFlag(ppoHotColors)) << "a hot panel keeps its colours";
}

} // namespace
} // namespace korvale
