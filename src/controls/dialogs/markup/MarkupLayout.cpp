/*
 * Breaks the runs of a parsed document into lines for a given width and finds runs again by
 * position. Place sends each run to Append or Break or just moves the pen, and EndLine finishes a
 * line. Until then the boxes of a line are relative to its start and to a baseline at 0, because
 * its height and free room are known only once it is full. Placed runs hold indexes, so a layout
 * is of use only with the document it was made from.
 */
#include "controls/dialogs/markup/MarkupLayout.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace korvale {

namespace {

using enum TMarkupRunKind;

constexpr int ListIndent = 12;
constexpr int CharactersPerTab = 8;
constexpr int BottomRoom = 2;

/// Nothing is laid out below this, where no window reaches.
constexpr int Bottom = QWIDGETSIZE_MAX;

/// Beside the pen, with the baseline at 0.
QRectF TextBox(const TMarkupStyle& style, qreal width)
{
    const QFontMetrics metrics(style.Font);
    QRectF box(0, -metrics.ascent(), width, metrics.height());
    // Moves by a quarter of the height: 4 down or up for a font 16 high.
    if (const int shift = metrics.height() / 4; style.Script != TMarkupScript::msNormal)
        box.translate(0, style.Script == TMarkupScript::msSubscript ? shift : -shift);
    return box;
}

QRectF ImageBox(const TMarkupRun& run)
{
    const QRectF text = TextBox(run.Style, 0);
    // Starts level with the top of the text, which is where top-aligned and floating pictures
    // stay. With text from -12 to 4, a picture 32 high spans -12 to 20, at the bottom -28 to 4,
    // and in the middle -20 to 12.
    QRectF box(text.topLeft(), run.ImageSize);
    if (run.ImageAlignment == TMarkupImageAlignment::iaBottom)
        box.moveBottom(text.bottom());
    else if (run.ImageAlignment == TMarkupImageAlignment::iaMiddle)
        box.moveTop(std::floor(text.center().y() - box.height() / 2));
    return box;
}

class TLineBreaker {
public:
    TLineBreaker(const TMarkupDocument& document, int width)
        : FDocument(document)
        , FWidth(width)
    {
    }

    TMarkupLayout LayOut()
    {
        for (qsizetype index = 0; index < FDocument.Runs.size() && FTop < Bottom; ++index)
            Place(index);
        // The last line often has no break after it.
        if (!FLine.Runs.isEmpty())
            EndLine();
        // A text without lines still gets the height of one.
        const int height = FLayout.Lines.isEmpty() ? QFontMetrics(FDocument.Options.Font).height() : FTop + BottomRoom;
        FLayout.Size = {int(std::ceil(FWidest)), height};
        return std::move(FLayout);
    }

private:
    void Place(qsizetype index)
    {
        const TMarkupRun& run = FDocument.Runs[index];
        const QFontMetricsF metrics(run.Style.Font);
        switch (run.Kind) {
        case rkText:
            Append(index, TextBox(run.Style, metrics.horizontalAdvance(run.Text)),
                run.Text.endsWith(u' ') ? metrics.horizontalAdvance(u' ') : 0);
            break;
        case rkImage:
            Append(index, ImageBox(run));
            break;
        case rkBullet:
            // At level 1 the bullet stands at 12 and its text starts at 24, where Append leaves
            // the pen. That becomes the hanging indent for the lines that wrap.
            FPen = ListIndent * run.Style.ListLevel;
            Append(index, TextBox(run.Style, ListIndent));
            FHangingIndent = FPen;
            break;
        case rkTab: {
            // At least 1, as it is a divisor. With stops every 48, a pen at 48 or 50 moves on to
            // 96.
            const qreal stop = std::max(1.0, CharactersPerTab * metrics.averageCharWidth());
            FPen = (std::floor(FPen / stop) + 1) * stop;
            break;
        }
        case rkIndent:
            // An indent never moves the pen back.
            FPen = std::max(FPen, qreal(run.Position));
            break;
        case rkFreshLine:
        case rkBreak:
        case rkRule:
            Break(run);
            break;
        }
    }

    /// The blank at a word's end need not fit.
    void Append(qsizetype index, const QRectF& box, qreal blank = 0)
    {
        const TMarkupRun& run = FDocument.Runs[index];
        const qreal room = FWidth - run.Style.Paragraph.Indent - run.Style.Offset;
        // With room for 90 and the pen at 60, a word 35 wide with a blank of 4 ends at 91 and
        // wraps. A lone blank never wraps, and neither does the first run of a line, however wide
        // it is.
        if (!FLine.Runs.isEmpty() && box.width() > blank && FPen + box.width() - blank > room) {
            EndLine();
            FPen = FHangingIndent;
        }
        FLine.Runs.append({index, box.translated(FPen + run.Style.Offset, 0)});
        FPen += box.width();
        FLastBlank = blank;
        FParagraph = run.Style.Paragraph;
        // A floating picture counts only with the height of text, so it does not make its line
        // taller.
        Cover(run.ImageAlignment == TMarkupImageAlignment::iaFloating ? TextBox(run.Style, 0) : box);
    }

    void Break(const TMarkupRun& run)
    {
        if (FLine.Runs.isEmpty() && run.Kind == rkFreshLine)
            return;
        // An empty line has no run to give it a height or a paragraph, so both come from the
        // break.
        if (FLine.Runs.isEmpty()) {
            Cover(TextBox(run.Style, 0));
            FParagraph = run.Style.Paragraph;
        }
        FLine.HasRule = run.Kind == rkRule;
        EndLine();
        FHangingIndent = 0;
    }

    void Cover(const QRectF& box)
    {
        FAscent = std::max(FAscent, int(std::ceil(-box.top())));
        FDescent = std::max(FDescent, int(std::ceil(box.bottom())));
    }

    void EndLine()
    {
        qreal used = 0;
        if (!FLine.Runs.isEmpty()) {
            // The blank at the line's end is cut off so that it does not count when aligning.
            FLine.Runs.last().Bounds.adjust(0, 0, -FLastBlank, 0);
            used = FLine.Runs.last().Bounds.right() + FParagraph.Indent;
        }
        const qreal free = FParagraph.Alignment == Qt::AlignLeft ? 0 : std::max(0.0, FWidth - used);
        // With a width of 200, an indent of 10 and runs ending at 90, 100 are free: aligned right
        // the runs move by 110 and end at 200, centred they move by 60.
        const qreal left = std::floor(FParagraph.Alignment == Qt::AlignHCenter ? free / 2 : free) + FParagraph.Indent;
        for (TPlacedRun& placed : FLine.Runs)
            placed.Bounds.translate(left, FTop + FAscent);

        FLine.Top = FTop;
        FLine.Height = FAscent + FDescent + FDocument.Options.LineSpacing;
        FLine.Band = FParagraph.Band;
        FTop += FLine.Height;
        FWidest = std::clamp(used, FWidest, qreal(QWIDGETSIZE_MAX));
        // Hands over the line and leaves an empty one in its place. The paragraph and the hanging
        // indent stay for the next line.
        FLayout.Lines << std::exchange(FLine, {});
        FPen = FAscent = FDescent = 0;
    }

    const TMarkupDocument& FDocument;
    const int FWidth;
    TMarkupLayout FLayout;
    int FTop = 0;
    qreal FWidest = 0;

    TMarkupLine FLine;
    TMarkupParagraph FParagraph;
    qreal FPen = 0;
    qreal FLastBlank = 0;
    qreal FHangingIndent = 0; ///< Where the further lines of a list item start.
    int FAscent = 0;
    int FDescent = 0;
};

} // namespace

TMarkupLayout LayOutMarkup(const TMarkupDocument& document, int width)
{
    return TLineBreaker(document, width).LayOut();
}

int MarkupLinkAt(const TMarkupDocument& document, const TMarkupLayout& layout, const QPointF& point)
{
    for (const TMarkupLine& line : layout.Lines) {
        for (const TPlacedRun& placed : line.Runs) {
            const TMarkupStyle& style = document.Runs[placed.Run].Style;
            // Hidden links cannot be hit. The point must be in the layout's own coordinates.
            if (style.Link >= 0 && !style.IsHidden && placed.Bounds.contains(point))
                return style.Link;
        }
    }
    return -1;
}

} // namespace korvale
