/*
 * Supplies the QApplication that widgets need, in a process that may already have one.
 * EnsureApplication creates one only if there is no instance and a display was found, and then
 * checks whatever instance exists for its type and thread. Without a display nothing is created,
 * so that same check throws.
 */
#include "controls/base/Application.h"

#include "controls/base/EventGuard.h"
#include "controls/skin/PlainStyle.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/texts/ControlTexts.h"
#include "platform/Display.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Module.h"

#include <QThread>

#include <clocale>

namespace korvale {

namespace {

// The process is the host's: its locale, its DPI awareness and its standard error stay as they are.
void CreateApplication(const TDisplay& display)
{
    // Static because QApplication keeps referring to argc and argv for as long as it lives. With
    // no platform named, a count of 1 hides the option from Qt.
    static char name[] = "korvale";
    static char option[] = "-platform";
    static char* arguments[] = {name, option, qstrdup(display.Platform.constData()), nullptr};
    static int count = display.Platform.isEmpty() ? 1 : 3;

    KeepLibraryLoaded();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication::setAttribute(Qt::AA_PluginApplication);
    // Copied, since a later setlocale call may overwrite the returned string. On Unix,
    // constructing the application changes the process's locale.
    const QByteArray locale = std::setlocale(LC_ALL, nullptr);
    new TApplication(count, arguments); // Kept for good; Qt holds its address.
    std::setlocale(LC_ALL, locale.constData());
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The style comes first, as the palette is taken from it.
    setStyle(new TPlainStyle);
    setPalette(style()->standardPalette());
    setFont(SkinDefaults().Font(TnvSkinFontGroup::sfgNormal, font()));
    TranslateGridEditorStrings();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays true if a handler throws, so the failed event counts as handled.
    bool handled = true;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QApplication& EnsureApplication()
{
    if (const auto display = QCoreApplication::instance() ? std::nullopt : FindDisplay())
        CreateApplication(*display);
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || application->thread() != QThread::currentThread())
        throw EInvalidOperation(u"Okna ni mogoče prikazati."_s);
    TranslateGridEditorStrings();
    return *application;
}

} // namespace korvale
