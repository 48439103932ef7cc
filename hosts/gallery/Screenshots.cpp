/*
 * Walks through the gallery's pages, first without the skin and then with it, and writes a picture
 * of each page and of each scene that opens over it. Everything runs on the GUI thread, so waiting
 * means running a nested event loop until a condition holds or the patience runs out. Scenes may
 * block inside their own modal loop, and timers photograph and close them from there.
 */
#include "gallery/Screenshots.h"

#include "controls/dialogs/TaskDialog.h"
#include "controls/skin/SkinManager.h"
#include "gallery/Host.h"
#include "gallery/Pages.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <iostream>

namespace korvale::gallery {

namespace {

constexpr int Patience = 60'000;
constexpr int PollInterval = 10;

// Pauses at least once before it looks at the condition, so pending events are handled even when
// the condition is null or already true. Throws when the 60 seconds are over.
void WaitUntil(const std::function<bool()>& condition, const QString& what)
{
    const QDeadlineTimer deadline(Patience);
    do {
        QEventLoop pause;
        QTimer::singleShot(PollInterval, &pause, &QEventLoop::quit);
        pause.exec();
        if (deadline.hasExpired())
            throw Exception(u"Gave up waiting for %1"_s.arg(what));
    } while (condition && !condition());
}

void Save(const QPixmap& picture, const QString& path)
{
    if (!picture.save(path))
        throw EFCreateError(u"Cannot write %1"_s.arg(path));
}

bool IsPopup(const QWidget& window)
{
    return window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip;
}

/// The windows that are open over the main one: dialogs first, popups last.
QList<QPointer<QWidget>> WindowsOver(const QWidget& main)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible())
            windows << window;
    }
    // The rank is 0 for a dialog in the background, 1 for the active modal one, 2 for a popup and
    // 3 for the active popup. The sort is stable, so equals keep Qt's order.
    const auto rank = [](const QWidget* window) {
        return 2 * IsPopup(*window)
            + (window == QApplication::activeModalWidget() || window == QApplication::activePopupWidget());
    };
    std::ranges::stable_sort(windows, {}, rank);
    return windows;
}

/// A dialog is pictured alone, a popup over the window from which it dropped.
QPixmap Picture(QList<QPointer<QWidget>> windows, QWidget& main)
{
    // The list must not be empty. The main window goes in front because windows are painted in
    // list order and the popup has to end up on top.
    if (IsPopup(*windows.first()))
        windows.prepend(&main);
    // The picture covers the rectangle around all windows. With the main one at 100,100 sized
    // 800x600 and a popup at 850,650 sized 200x100, that is 950x650, the popup is drawn at
    // 750,550, and a pixel ratio of 2 gives 1900x1300 pixels.
    QRect extent;
    for (const QWidget* window : std::as_const(windows))
        extent |= window->geometry();

    QPixmap picture(extent.size() * main.devicePixelRatioF());
    picture.setDevicePixelRatio(main.devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (QWidget* window : std::as_const(windows))
        painter.drawPixmap(window->geometry().topLeft() - extent.topLeft(), window->grab());
    return picture;
}

// Goes from the topmost window down, popups before the dialogs beneath them. Closing one window
// may delete another, which the QPointer then shows as null.
void CloseWindowsOver(const QWidget& main)
{
    QList<QPointer<QWidget>> windows = WindowsOver(main);
    std::ranges::reverse(windows);
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        // A dialog without a cancel button refuses to close.
        if (window && !window->close() && window)
            window->hide();
    }
}

// The watcher polls until something opens over the main window and then starts the photographer.
// That one waits for the scene to be ready, saves the picture and closes the windows, which lets a
// blocking scene.Open() return.
void SaveScene(TGalleryWindow& main, const TScene& scene, const QString& path)
{
    // Opening a modal window returns only once it is closed, so the picture is taken from inside its event loop.
    std::exception_ptr failure;
    bool isDone = false;
    QTimer photographer;
    photographer.setSingleShot(true);
    photographer.callOnTimeout([&] {
        try {
            WaitUntil([&] { return !WindowsOver(main).isEmpty() && (!scene.IsReady || scene.IsReady()); }, path);
            Save(Picture(WindowsOver(main), main), path);
        } catch (...) {
            // An exception must not pass through Qt's event loop, so it is kept here and rethrown
            // at the end. The windows are closed after a failure too, or a modal scene would never
            // return.
            failure = std::current_exception();
        }
        CloseWindowsOver(main);
        isDone = true;
    });
    QTimer watcher;
    bool isOpening = true;
    const QDeadlineTimer deadline(Patience);
    watcher.callOnTimeout([&] {
        if (!WindowsOver(main).isEmpty()) {
            // The photographer runs a nested event loop while it waits, in which a watcher still
            // ticking would start it again.
            watcher.stop();
            photographer.start(PollInterval);
        } else if (isOpening && deadline.hasExpired()) {
            // A window that is not a widget runs a loop that nothing here ends.
            std::cerr << "korvale-gallery: Gave up waiting for " << path.toStdString() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    });
    watcher.start(PollInterval);

    // On a real screen what opens under the pointer would light up, and a command link would take the focus.
    if (QGuiApplication::platformName() != u"offscreen")
        QCursor::setPos(main.screen()->geometry().topLeft());
    scene.Open();
    // A scene that does not block gets here before its picture is taken. From now on the deadline
    // of WaitUntil() applies, which throws instead of ending the process.
    isOpening = false;
    WaitUntil([&] { return isDone; }, path);
    if (failure)
        std::rethrow_exception(failure);
}

void SavePage(TGalleryWindow& main, int index, const QString& stem, const QString& ending)
{
    const TGalleryPage& page = main.ShowPage(index);
    // Repeated after each scene, so that the next one again starts from an active main window.
    const auto activate = [&] {
        main.activateWindow();
        WaitUntil([&] { return QApplication::activeWindow() == &main; }, u"the main window"_s);
    };
    activate();
    WaitUntil(page.IsReady, stem);
    Save(main.grab(), stem + ending);
    for (const TScene& scene : page.Scenes()) {
        SaveScene(main, scene, stem + u'-' + scene.Name + ending);
        activate();
    }
}

} // namespace

void SaveScreenshots(TGalleryWindow& window, const QString& folder, const QString& onlyPage)
{
    // Checked before the folder is made, so a wrong name leaves nothing behind.
    if (!onlyPage.isEmpty() && std::ranges::find(Pages(), QStringView(onlyPage), &TPageEntry::Name) == Pages().end())
        throw EArgumentException(u"There is no page named %1"_s.arg(onlyPage));
    QDir().mkpath(folder);
    ShowOwnTaskDialogsOnly(true);
    window.show();
    for (const bool isSkinned : {false, true}) {
        SwitchSkin(isSkinned);
        WaitUntil([=] { return TnvSkinManager::ReadSkinInfo(nullptr).GetEnabled() == isSkinned; }, u"the skin"_s);
        for (int index = 0; index < int(Pages().size()); ++index) {
            const QString name = Pages()[size_t(index)].Name.toString();
            if (onlyPage.isEmpty() || onlyPage == name)
                SavePage(window, index, QDir(folder).filePath(name), isSkinned ? u"-skin.png"_s : u".png"_s);
        }
    }
}

} // namespace korvale::gallery
