// korvale-testdb: the test database server as a program. It serves until SIGTERM or SIGINT.

#include "database/program/Trace.h"
#include "main/EndSignals.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <iostream>

namespace korvale::testdb {

namespace {

constexpr auto Usage =
    "Usage: korvale-testdb --port N --user U --password P --database D [--script FILE]... [--trace FILE]\n"
    "Serves an empty database on 127.0.0.1, after running the scripts in it. Port 0 picks a free one.\n";

// Sets a wrong command line apart from other failures, so that Run can show the usage text for it.
class EUsageError : public std::runtime_error {
public:
    explicit EUsageError(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

void Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    // The third item names a value, so each of these options takes one; "help" below has none and
    // is a plain flag.
    for (const QString& name : {u"port"_s, u"user"_s, u"password"_s, u"database"_s, u"script"_s, u"trace"_s})
        parser.addOption({name, {}, name});
    parser.addOption(QCommandLineOption(u"help"_s));
    // parse() reports a bad option through its result, where process() would end the program
    // itself, so this error leaves through Run like the others.
    if (!parser.parse(arguments))
        throw EUsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw EUsageError(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst()));
}

TServerOptions ServerOptions(const QCommandLineParser& parser)
{
    const auto required = [&](const QString& name) {
        if (!parser.isSet(name))
            throw EUsageError(u"--%1 is missing."_s.arg(name));
        return parser.value(name);
    };
    bool isPort = false;
    // toUShort clears isPort for text, for -1 and for 65536, while 0 passes.
    const int port = required(u"port"_s).toUShort(&isPort);
    if (!isPort)
        throw EUsageError(u"--port takes a number from 0 to 65535."_s);
    return {.Port = port,
        .User = required(u"user"_s),
        .Password = required(u"password"_s),
        .Database = required(u"database"_s),
        .LoadSchema = false,
        .KeepRequests = false};
}

void RunScriptFile(TServer& server, const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        server.RunScript(QTextStream(&file).readAll());
    } catch (const std::runtime_error& error) {
        // Several scripts may be given, and the error alone need not tell which one failed.
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

void Serve(const QCommandLineParser& parser)
{
    TServerOptions options = ServerOptions(parser);
    // Declared ahead of the server, because the request callback refers to it: locals are
    // destroyed in reverse order, so the trace outlives the server.
    std::optional<TTrace> trace;
    if (parser.isSet(u"trace"_s)) {
        trace.emplace(parser.value(u"trace"_s));
        options.OnRequest = [&](const TRequest& request) { trace->Write(request); };
    }

    const TEndSignals ending;
    TServer server(options);
    server.Stop(); // no client may see a half-loaded database
    for (const QString& path : parser.values(u"script"_s))
        RunScriptFile(server, path);
    server.Start();
    // Flushed at once, since a program that waits for this line through a pipe might otherwise not
    // see it while the server runs.
    std::cout << "listening on " << server.Address().toStdString() << '\n' << std::flush;
    ending.Wait();
}

// Returns 0 after the help text or a normal end, 2 for a wrong command line and 1 for other
// errors. EUsageError has to be caught first, as the handler for std::exception would take it too.
int Run(const QStringList& arguments)
{
    try {
        QCommandLineParser parser;
        Parse(parser, arguments);
        // Comes before ServerOptions asks for the required options, so --help works alone.
        if (parser.isSet(u"help"_s))
            std::cout << Usage;
        else
            Serve(parser);
        return 0;
    } catch (const EUsageError& error) {
        std::cerr << "korvale-testdb: " << error.what() << '\n' << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "korvale-testdb: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

} // namespace korvale::testdb

int main(int argc, char** argv)
{
    QStringList arguments;
    for (const char* argument : std::span(argv, std::size_t(argc)))
        arguments.append(QString::fromUtf8(argument));
    return korvale::testdb::Run(arguments);
}
