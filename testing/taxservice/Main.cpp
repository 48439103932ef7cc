// korvale-taxservice: the stand-in tax service as a program. It prints its address and serves until SIGTERM or SIGINT.

#include "main/EndSignals.h"
#include "platform/Literals.h"
#include "taxservice/TaxService.h"

#include <QCommandLineParser>

#include <iostream>

namespace {

using namespace korvale;
using namespace korvale::fixtures;

// Needs the application object, whose arguments it parses. Both process, when asked for help or
// given an unknown option, and showHelp end the program instead of returning; incomplete options
// exit with 2.
TTaxServiceOptions ReadOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Answers on loopback as a fiscal-verification service does."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"country"_s, u"1 for Slovenia, 2 for Croatia."_s, u"code"_s, u"1"_s},
        {u"certificate"_s, u"The server's certificate."_s, u"pem"_s},
        {u"key"_s, u"The server's private key."_s, u"pem"_s},
        {u"authority"_s, u"The issuer of the companies' certificates."_s, u"pem"_s},
        {u"port"_s, u"0 picks a free one."_s, u"number"_s, u"0"_s},
    });
    parser.process(application);

    const int country = parser.value(u"country"_s).toInt();
    const bool complete = parser.isSet(u"certificate"_s) && parser.isSet(u"key"_s) && parser.isSet(u"authority"_s);
    if (!complete || (country != 1 && country != 2))
        parser.showHelp(2);
    // The country's number becomes the enumerator by a plain cast, so the check above has to admit
    // exactly the numbers in use.
    return {static_cast<TTaxAuthority>(country), parser.value(u"certificate"_s), parser.value(u"key"_s),
        parser.value(u"authority"_s), parser.value(u"port"_s).toUShort()};
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the service, whose threads inherit the blocked signals.
    const TEndSignals endings;

    const QCoreApplication application(argc, argv);
    try {
        const TTaxService service(ReadOptions(application));
        // Flushed so that a program reading through a pipe learns the address before Wait blocks.
        std::cout << "listening on " << service.Url().toStdString() << '\n' << std::flush;
        // A signal gives exit code 0. The service is destroyed on the way out, which ends its
        // connections.
        return endings.Wait();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
