#include "lookup/filter/DateHint.h"

#include "controls/base/Color.h"
#include "platform/Literals.h"

#include <QCoreApplication>

namespace korvale {

namespace {

constexpr int MinimumWidth = 250;
constexpr int Padding = 3;

} // namespace

TVoDateHint::TVoDateHint(QWidget& editor)
    : QLabel(editor.window())
    , FEditor(editor)
{
    setObjectName(u"HintWnd"_s);
    setText(u"Za delno iskanje po datumih uporabite obliko YYYY-MM-DD in posebni znak %.\n"
            u"Primeri:\n  2001-09-%, %-%-01, 2001-%-01"_s);
    setFrameShape(Box);
    setMargin(Padding);
    setAutoFillBackground(true);
    QPalette colors;
    colors.setColor(QPalette::Window, ToQColor(clInfoBk));
    colors.setColor(QPalette::WindowText, ToQColor(clInfoText));
    setPalette(colors);
    hide();
}

void TVoDateHint::Place()
{
    const QSize size = sizeHint().expandedTo({std::max(MinimumWidth, FEditor.width()), 0});
    setGeometry({FEditor.mapTo(parentWidget(), QPoint(0, FEditor.height())), size});
    raise();
}

void TVoDateHint::showEvent(QShowEvent*)
{
    Place();
    QCoreApplication::instance()->installEventFilter(this);
}

void TVoDateHint::hideEvent(QHideEvent*)
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TVoDateHint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        hide();
    else if (watched == &FEditor && event->type() == QEvent::Resize)
        Place();
    return false;
}

} // namespace korvale
