/*
 * Gives each row of the grid model a slot with one bar per series, the scroll bar's value being
 * the first row shown. Changes of data, columns or size go through Refresh, which drops the cached
 * scale and resets the scroll range; Scale works it out again on next use. Painting and hit
 * testing both take their places from Slot, so a click finds the row painted there. The focused
 * row is kept by the model: mouse and arrow keys set it there, and its signal makes the view
 * scroll and repaint.
 */
#include "controls/grids/views/ChartView.h"

#include "controls/skin/SkinManager.h"
#include "platform/NumberText.h"
#include "platform/Variant.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace korvale {

namespace {

// The left margin holds the scale's numbers, the top one the legend, and the bottom one the names,
// which are LabelHeight high.
constexpr QMargins PlotMargins(64, 32, 12, 24);
constexpr int NarrowestSlot = 72;
constexpr int LabelHeight = 20;

QColor SeriesColor(int series)
{
    constexpr QRgb colors[] = {0x3A78C2, 0xE8912D, 0x4FA35B, 0xC94F4F, 0x8668B5, 0x3AA6B0};
    return colors[size_t(series) % std::size(colors)];
}

/// 1, 2 or 5 times a power of ten, for about five lines over the range.
double RoundStep(double range)
{
    // A range of 230 gives a rough step of 46 and a power of 10, so the result is 50. For 37 these
    // are 7.4 and 1, no factor reaches 7.4, and the last line returns 10. The range must be
    // positive for the logarithm to be finite.
    const double rough = range / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const int factor : {1, 2, 5}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

} // namespace

TnvcxGridDBChartView::TnvcxGridDBChartView(QWidget* parent)
    : TGuarded(parent)
    , TCustomGridView(static_cast<QWidget&>(*this))
{
    setFrameShape(NoFrame);
    TGridModel& model = DataController();
    connect(&model, &TGridModel::ColumnsChanged, this, &TnvcxGridDBChartView::Refresh);
    connect(&model, &TGridModel::rowsInserted, this, &TnvcxGridDBChartView::Refresh);
    connect(&model, &TGridModel::dataChanged, this, &TnvcxGridDBChartView::Refresh);
    connect(&model, &TGridModel::FocusedRowChanged, this, &TnvcxGridDBChartView::ShowFocusedRow);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int first) {
        // At the end of the range the model is asked for more rows; those that it inserts lead to
        // Refresh, which lengthens the range.
        if (first == horizontalScrollBar()->maximum())
            DataController().fetchMore({});
    });
    TnvSkinManager::AddSpecialControl(this);
}

TGridColumns TnvcxGridDBChartView::Series() const
{
    TGridColumns series = DataController().VisibleColumns().mid(1);
    series.removeIf([](const TGridColumn* column) { return !column->Field() || !column->Field()->IsNumeric(); });
    return series;
}

void TnvcxGridDBChartView::Refresh()
{
    FScale.reset();
    // With 100 rows and 10 of them shown, the range is 0 to 90. Without rows the upper end would
    // be -1, and setRange makes that 0.
    horizontalScrollBar()->setRange(0, DataController().rowCount() - ShownCount());
    horizontalScrollBar()->setPageStep(ShownCount());
    viewport()->update();
}

void TnvcxGridDBChartView::ShowFocusedRow()
{
    const int row = DataController().FocusedRow();
    QScrollBar& bar = *horizontalScrollBar();
    // Scrolls no further than needed. With rows 10 to 14 shown, focusing row 17 makes 13 the
    // first, row 4 makes it 4, and row 12 leaves it at 10.
    bar.setValue(std::min(row, std::max(bar.value(), row - ShownCount() + 1)));
    viewport()->update();
}

double TnvcxGridDBChartView::ValueOf(int row, const TGridColumn& column) const
{
    const double value = TryVarToFloat(DataController().Value(DataController().Row(row), column)).value_or(0);
    // One NaN or infinity would spoil the scale for all bars, so it counts as 0.
    return std::isfinite(value) ? value : 0;
}

const TnvcxGridDBChartView::TScale& TnvcxGridDBChartView::Scale() const
{
    if (FScale)
        return *FScale;
    // Starting from 0 keeps the base line of the bars inside the plot. The loop takes in rows
    // outside the view too, so scrolling does not change the scale.
    double low = 0;
    double high = 0;
    for (const TGridColumn* column : Series()) {
        for (int row = 0; row < DataController().rowCount(); ++row) {
            const double value = ValueOf(row, *column);
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // Catches a range of 0, by which YOf would divide, and one that overflows to infinity.
    if (!std::isnormal(high - low))
        return FScale.emplace(TScale{0, 1, 1});
    const double step = RoundStep(high - low);
    // Values from -30 to 200 have a step of 50, and so a scale from -50 to 200.
    return FScale.emplace(TScale{std::floor(low / step) * step, std::ceil(high / step) * step, step});
}

QRect TnvcxGridDBChartView::Plot() const
{
    return viewport()->rect() - PlotMargins;
}

double TnvcxGridDBChartView::YOf(double value) const
{
    const QRectF plot = Plot();
    return plot.bottom() - plot.height() * (value - Scale().Low) / (Scale().High - Scale().Low);
}

int TnvcxGridDBChartView::ShownCount() const
{
    // A plot 720 wide shows at most 10 rows. The lower limit of 1 keeps Slot from dividing by 0
    // when there are no rows or hardly any width.
    return std::max(1, std::min(DataController().rowCount(), Plot().width() / NarrowestSlot));
}

QRect TnvcxGridDBChartView::Slot(int row) const
{
    const QRect plot = Plot();
    const int width = plot.width() / ShownCount();
    return {
        plot.left() + (row - horizontalScrollBar()->value()) * width, plot.top(), width, plot.height() + LabelHeight};
}

QRectF TnvcxGridDBChartView::BarRect(int row, int series) const
{
    const TGridColumns all = Series();
    const QRectF slot = Slot(row);
    // The extra share leaves half a bar free on either side: two series in a slot of 72 get 24
    // each, starting at 12 and 36.
    const double width = slot.width() / double(all.size() + 1);
    const double left = slot.left() + width * (series + 0.5);
    return QRectF(QPointF(left, YOf(ValueOf(row, *all.at(series)))), QPointF(left + width - 1, YOf(0))).normalized();
}

bool TnvcxGridDBChartView::viewportEvent(QEvent* event)
{
    bool handled = true;
    Guarded([&] { handled = QAbstractScrollArea::viewportEvent(event); });
    return handled;
}

void TnvcxGridDBChartView::paintEvent(QPaintEvent*)
{
    PaintEmptyText(*viewport());
    if (DataController().rowCount() == 0 || DataController().VisibleColumns().isEmpty())
        return;
    QPainter painter(viewport());
    const int focused = DataController().FocusedRow();
    const int first = horizontalScrollBar()->value();
    if (focused >= first && focused < first + ShownCount())
        painter.fillRect(Slot(focused), MixColors(ToQColor(Look().Selection.Color), ToQColor(Look().Background), 35));
    // Comes before the legend and the names, which are drawn with the font and pen that it leaves
    // in the painter.
    PaintScale(painter);
    PaintLegend(painter);
    for (int row = first; row < first + ShownCount(); ++row)
        PaintRow(painter, row);
}

void TnvcxGridDBChartView::PaintScale(QPainter& painter) const
{
    const TScale scale = Scale();
    // Counts lines as whole numbers, because a quotient such as 0.3 / 0.1 falls just short of 3
    // and adding up steps would gather such errors.
    for (qint64 line = qRound64(scale.Low / scale.Step); line <= qRound64(scale.High / scale.Step); ++line) {
        const double value = double(line) * scale.Step;
        const int y = qRound(YOf(value));
        painter.fillRect(Plot().left(), y, Plot().width(), 1, ToQColor(Look().GridLineColor));
        UseGridStyle(painter, Look().ContentEven);
        DrawGridText(painter, QRect(0, y - LabelHeight / 2, Plot().left(), LabelHeight),
            FormatFloat(u"#,##0.####", value), Qt::AlignRight);
    }
}

void TnvcxGridDBChartView::PaintLegend(QPainter& painter) const
{
    constexpr int swatch = 10;
    int left = Plot().left();
    int series = 0;
    for (const TGridColumn* column : Series()) {
        const int width = painter.fontMetrics().horizontalAdvance(column->Caption()) + 5 * GridTextMargin;
        painter.fillRect(left, swatch, swatch, swatch, SeriesColor(series++));
        DrawGridText(painter, QRect(left + swatch, 0, width, 3 * swatch), column->Caption());
        left += swatch + width;
    }
}

void TnvcxGridDBChartView::PaintRow(QPainter& painter, int row) const
{
    const TGridModel& model = DataController();
    for (int series = 0; series < Series().size(); ++series)
        painter.fillRect(BarRect(row, series), SeriesColor(series));
    const QString name = model.Text(model.Row(row), *model.VisibleColumns().first());
    DrawGridText(painter, Slot(row).adjusted(0, Plot().height(), 0, 0), name, Qt::AlignHCenter);
}

void TnvcxGridDBChartView::resizeEvent(QResizeEvent*)
{
    Refresh();
}

void TnvcxGridDBChartView::mousePressEvent(QMouseEvent* event)
{
    const int first = horizontalScrollBar()->value();
    for (int row = first; row < first + ShownCount(); ++row) {
        if (Slot(row).contains(event->pos()))
            return DataController().SetFocusedRow(row);
    }
}

void TnvcxGridDBChartView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        DataController().SetFocusedRow(DataController().FocusedRow() + (event->key() == Qt::Key_Left ? -1 : 1));
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace korvale
