/*
 * Shows a block of plain text or markup that scrolls when it is taller than allowed. The outer
 * widget is the scrolling frame, and the sheet inside it holds, wraps and paints the whole text
 * and finds the links under the mouse. SetText only stores and parses; Fit must follow, since it
 * wraps the text, sizes the sheet and decides on the scroll bar. A click on a link goes out
 * through OnLinkClick.
 */
#include "controls/dialogs/form/DialogText.h"

#include "controls/dialogs/TaskDialog.h"
#include "controls/dialogs/markup/MarkupPainter.h"
#include "platform/Literals.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

namespace korvale {

/// The whole text, of which the block may show a part.
class TDialogText::TSheet : public TGuarded<QWidget> {
public:
    explicit TSheet(TDialogText& block)
        : FBlock(block)
    {
        // Without tracking, moves would arrive only while a button is held, and the cursor would
        // not change over a link.
        setMouseTracking(true);
        // The document's own margin would otherwise add to the measured size.
        FPlain.setDocumentMargin(0);
    }

    // Fills either FPlain or FMarkup; whether FMarkup has a value tells the other methods which
    // one counts. The layout stays empty until the next Wrap.
    void SetText(const QString& text, bool isMarkup)
    {
        FPlain.setDefaultFont(FBlock.font());
        FPlain.setPlainText(isMarkup ? QString() : text);
        FMarkup.reset();
        FLayout = {};
        if (isMarkup) {
            TMarkupOptions options;
            options.Font = FBlock.font();
            options.LinkColor = clHotLight;
            // Every kind of line break ends as a single carriage return. The pair has to be
            // replaced first, or it would become two breaks.
            FMarkup = ParseMarkup(WithLineBreaks(text).replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r'), options);
        }
    }

    // Lays the text out for this width and returns the space it needs, which may be narrower.
    // Sizes are rounded up so that no fraction of a line is cut off. Painting and link search use
    // the layout of the latest call.
    QSize Wrap(int width)
    {
        update();
        if (FMarkup) {
            FLayout = LayOutMarkup(*FMarkup, width);
            return FLayout.Size;
        }
        FPlain.setTextWidth(width);
        return {qCeil(FPlain.idealWidth()), qCeil(FPlain.size().height())};
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (FMarkup) {
            DrawMarkup(painter, rect(), *FMarkup, FLayout);
            return;
        }
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = event->rect();
        context.palette = palette();
        FPlain.documentLayout()->draw(&painter, context);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        setCursor(LinkAt(*event) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Qt passes a double click to this method too; the check of the event type below keeps it
        // from following the link a second time. A press beside a link is left unaccepted and goes
        // on to the parent.
        const int link = event->button() == Qt::LeftButton ? LinkAt(*event) : -1;
        event->setAccepted(link >= 0);
        // The handler may replace the text, so it gets a copy of the target.
        if (link >= 0 && event->type() == QEvent::MouseButtonPress && FBlock.OnLinkClick)
            FBlock.OnLinkClick(FMarkup->Links.value(link));
    }

private:
    int LinkAt(const QMouseEvent& event) const
    {
        return FMarkup ? MarkupLinkAt(*FMarkup, FLayout, event.position()) : -1;
    }

    TDialogText& FBlock;
    QTextDocument FPlain;
    std::optional<TMarkupDocument> FMarkup;
    TMarkupLayout FLayout;
};

TDialogText::TDialogText(const QString& name, QWidget* parent)
    : TGuarded(parent)
    , FSheet(new TSheet(*this))
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(FSheet);
    // setWidget turns this fill on, so it can be switched off only afterwards.
    FSheet->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void TDialogText::SetText(const QString& text, bool isMarkup)
{
    FText = text;
    FSheet->SetText(text, isMarkup);
}

QSize TDialogText::TextSize(int width) const
{
    // An empty document would still measure one line high, so an empty text is answered here.
    // Otherwise the call rewraps the sheet, although the method is const.
    return FText.isEmpty() ? QSize(0, 0) : FSheet->Wrap(width);
}

QSize TDialogText::Fit(int width, int maxHeight)
{
    // Measured at full width first. With width 300, maxHeight 100 and a text 140 high, a bar 17
    // wide leaves 283 for the text, and the result is 300 by 100.
    const bool scrolls = TextSize(width).height() > maxHeight;
    const int textWidth = scrolls ? width - verticalScrollBar()->sizeHint().width() : width;
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A block that scrolls must be reachable by keyboard; one that fits is no tab stop.
    setFocusPolicy(scrolls ? Qt::TabFocus : Qt::NoFocus);
    // Wraps again at the final width, so that the layout used for painting matches the sheet. The
    // height is held to the largest that Qt allows a widget.
    FSheet->resize(textWidth, std::min(TextSize(textWidth).height(), QWIDGETSIZE_MAX));
    return {width, std::min(FSheet->height(), maxHeight)};
}

} // namespace korvale
