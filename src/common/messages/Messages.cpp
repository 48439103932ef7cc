/*
 * Looks up messages by key in a single provider that all callers share.
 */
#include "common/messages/Messages.h"

#include "common/messages/TextProvider.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

std::unique_ptr<TTextProvider> CreateMsgProvider()
{
    auto provider = std::make_unique<TExeIniTextProvider>(u"NVMSG"_s, u"messages"_s);
    provider->LoadTexts();
    return provider;
}

} // namespace

QString GetMsgText(const QString& key)
{
    // The first call creates the provider with its texts already loaded, and other threads wait
    // for that, so GetText finds nothing left to load.
    static const auto provider = CreateMsgProvider();
    return provider->GetText(key);
}

QString MsgFileCreationFinished()
{
    return GetMsgText(u"cMsg0243"_s);
}

} // namespace korvale
