// The tax services answer with a SOAP envelope in some encoding, or with anything else. Either national variant
// reads any answer into a response: an answer with a status other than 2xx is never a success, and every error that
// the response reports has a text.

#include "FuzzSupport.h"
#include "fiscal/service/AnswerReader.h"
#include "platform/Exception.h"

#include <array>

using namespace korvale;

namespace {

constexpr std::array Statuses{200, 500, 404, 202, 302};

const TFiskalServerRec& Server(TNationalVariant variant)
{
    static const std::array servers{WithPresets(TFiskalServerRec::TestEndpoint(), TNationalVariant::nvSlovenian),
        WithPresets(TFiskalServerRec::TestEndpoint(), TNationalVariant::nvCroatian)};
    return servers[static_cast<size_t>(variant)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t choice = input.Byte();
    const auto variant = (choice & 1) ? TNationalVariant::nvCroatian : TNationalVariant::nvSlovenian;
    const auto action = static_cast<TWSAction>((choice >> 1) % 4);
    const int status = Statuses[(choice >> 3) % Statuses.size()];
    const QList<QByteArray> parts = fuzz::SplitAtNuls(input.Rest(), 2);
    const THttpResponse answer{status, QString::fromLatin1(parts[0]), parts[1]};

    try {
        const TFiskalResponse response = ReadAnswer(answer, action, Server(variant), variant);
        fuzz::Require(status / 100 == 2 || response.IsError(), "an HTTP failure is no success");
        fuzz::Require(response.FError == response.ErrorArray.value(0), "the first error is the one reported");
        for (const QString& error : response.ErrorArray)
            fuzz::Require(!error.isEmpty(), "an error has a text");
    } catch (const Exception&) {
    }
    return 0;
}
