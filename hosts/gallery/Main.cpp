// korvale-gallery: a host that shows every family of controls, or saves them as pictures.

#include "controls/base/Application.h"
#include "gallery/Host.h"
#include "gallery/SampleServer.h"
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
    std::optional<TServerLogin> Server; // else the test server inside the gallery, where there is one
};

// Read before the application object exists, since the options choose its display.
TOptions ReadOptions(int argc, char** argv)
{
    QCoreApplication reader(argc, argv);
    const QCommandLineOption screenshots(u"screenshots"_s,
        u"Save every page, dialog and popup in <folder>, off the screen except on Windows."_s, u"folder"_s);
    const QCommandLineOption page(u"page"_s, u"Save only the page <name>."_s, u"name"_s);
    const QCommandLineOption server(u"server"_s,
        u"Show the sample data of the database server at <host,port>, which was given the gallery's scripts. "
        "KORVALE_PASSWORD holds the password."_s,
        u"host,port"_s);
    const QCommandLineOption database(
        u"database"_s, u"The database of --server, business if not given."_s, u"name"_s, u"business"_s);
    const QCommandLineOption user(
        u"user"_s, u"The login of --server, korvale if not given."_s, u"name"_s, u"korvale"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows Korvale's controls. QT_SCALE_FACTOR=1.5 shows them at 150 %."_s);
    parser.addHelpOption();
    parser.addOptions({screenshots, page, server, database, user});
    parser.process(reader);

    TOptions options{parser.value(screenshots), parser.value(page), std::nullopt};
    if (parser.isSet(server)) {
        options.Server = TServerLogin{
            parser.value(server), parser.value(database), parser.value(user), qEnvironmentVariable("KORVALE_PASSWORD")};
    } else if (parser.isSet(database) || parser.isSet(user)) {
        throw EArgumentException(u"--database and --user need --server"_s);
    }
    return options;
}

// Qt for Windows is linked statically, with its own platform only: there the pictures are taken of real windows.
#ifdef Q_OS_WIN
constexpr bool HasOffscreenDisplay = false;
#else
constexpr bool HasOffscreenDisplay = true;
#endif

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
    if (!options.ScreenshotFolder.isEmpty() && HasOffscreenDisplay)
        UseOffscreenDisplay(screenDescription);

    TApplication application(argc, argv);
    SetFormatSettings(TFormatSettings::Slovenian());
    const THost host(options.Server ? TSampleServer::Elsewhere(*options.Server) : TSampleServer::Start());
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
