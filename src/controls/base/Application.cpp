#include "controls/base/Application.h"

#include "controls/base/EventGuard.h"
#include "controls/skin/PlainStyle.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/texts/ControlTexts.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QThread>

namespace korvale {

namespace {

// Qt ends the process when it finds no display, so that has to be known beforehand.
bool HasDisplay()
{
#ifdef Q_OS_WIN
    return true;
#else
    return std::ranges::any_of(std::array{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
        [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
#endif
}

QApplication* CreateApplication()
{
    static char name[] = "korvale";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    auto* application = new TApplication(count, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(new TPlainStyle);
    setPalette(style()->standardPalette());
    setFont(SkinDefaults().Font(TnvSkinFontGroup::sfgNormal, font()));
    TranslateGridEditorStrings();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QApplication& EnsureApplication()
{
    static QApplication* own = nullptr;
    if (!QCoreApplication::instance() && !own && HasDisplay())
        own = CreateApplication();
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || application->thread() != QThread::currentThread())
        throw EInvalidOperation(u"Okna ni mogoče prikazati."_s);
    TranslateGridEditorStrings();
    return *application;
}

} // namespace korvale
