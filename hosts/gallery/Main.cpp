// korvale-gallery: a host that shows every family of controls, or saves them as pictures.

#include "controls/base/Application.h"
#include "gallery/Host.h"
#include "gallery/Screenshots.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"

#include <QCommandLineParser>
#include <QTemporaryFile>

#include <iostream>

using namespace korvale;
using namespace korvale::gallery;

namespace {

struct TOptions {
    QString ScreenshotFolder;
    QString Page;
};

// Read before the application object exists, since the options choose its display.
TOptions ReadOptions(int argc, char** argv)
{
    QCoreApplication reader(argc, argv);
    const QCommandLineOption screenshots(
        u"screenshots"_s, u"Save every page, dialog and popup in <folder>, with no display."_s, u"folder"_s);
    const QCommandLineOption page(u"page"_s, u"Save only the page <name>."_s, u"name"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows Korvale's controls. QT_SCALE_FACTOR=1.5 shows them at 150 %."_s);
    parser.addHelpOption();
    parser.addOptions({screenshots, page});
    parser.process(reader);
    return {parser.value(screenshots), parser.value(page)};
}

// The off-screen platform's own screen is smaller than the gallery, and would push popups and dialogs aside.
void UseOffscreenDisplay(QTemporaryFile& description)
{
    if (!description.open())
        throw EFCreateError(description.errorString());
    description.write(R"({"screens": [{"name": "gallery", "width": 2880, "height": 1800, "logicalDpi": 96}]})");
    description.flush();
    // It also remarks on each service of a window manager that it lacks.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(u"This plugin does not support") && !message.contains(u"XDG_RUNTIME_DIR"))
            std::cerr << message.toStdString() << '\n';
    });
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(description.fileName()));
}

int Run(int argc, char** argv)
{
    const TOptions options = ReadOptions(argc, argv);
    QTemporaryFile screenDescription;
    if (!options.ScreenshotFolder.isEmpty())
        UseOffscreenDisplay(screenDescription);

    TApplication application(argc, argv);
    SetFormatSettings(TFormatSettings::Slovenian());
    const THost host;
    const auto window = CreateForm<TGalleryWindow>();
    if (options.ScreenshotFolder.isEmpty()) {
        window->ShowPage(0);
        window->show();
        return QApplication::exec();
    }

    int errors = 0;
    SetExceptionHandler([&errors](const std::exception_ptr& exception) {
        std::cerr << "korvale-gallery: " << ExceptionText(exception).toStdString() << '\n';
        ++errors;
    });
    Guarded([&] { SaveScreenshots(*window, options.ScreenshotFolder, options.Page); });
    SetExceptionHandler({});
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "korvale-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

// Fontconfig keeps its caches for the life of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that LeakSanitizer looks for.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
