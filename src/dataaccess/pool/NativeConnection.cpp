/*
 * Wraps a client connection that exists only after SetProviderName; until then the members that
 * reach for it throw. The name=value options are kept apart from it, so they can be set before
 * there is a connection and are applied again to each new one. Server, login and the like go
 * straight to the current connection and do not carry over to its successor.
 */
#include "dataaccess/pool/NativeConnection.h"

#include "component/nvdatabase/Secure.h"
#include "dataaccess/Errors.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace korvale {

using enum TMSAuthentication;

namespace {

TMSAuthentication AuthenticationByName(const QString& name)
{
    if (SameText(name, u"auWindows"))
        return auWindows;
    if (SameText(name, u"auServer"))
        return auServer;
    throw EArgumentException(Format(u"Invalid authentication \"%s\", must be \"auWindows\" or \"auServer\"", name));
}

} // namespace

TVoNativeConnection::TVoNativeConnection()
{
    // The callback holds this object's address, so the object must not be copied or moved.
    FSpecificOptions.OnChange = [this] { ApplyOptions(); };
}

void TVoNativeConnection::SetProviderName(const QString& name)
{
    // Checked before anything changes, so a refused name leaves the present connection in place.
    if (!SameText(name, u"SQL Server"))
        throw Exception(Format(u"Invalid provider name %s, must be \"%s\" or \"%s\"", name, u"SQL Server", u"Oracle"));
    FProviderName = name;
    FConnection = std::make_unique<TMSConnection>();
    ApplyOptions();
}

TMSConnection& TVoNativeConnection::Connection() const
{
    if (!FConnection)
        throw EVoDataProviderError(u"The connection has no provider name"_s);
    return *FConnection;
}

bool TVoNativeConnection::UseWindowsAuthentication() const
{
    return Connection().Authentication() == auWindows;
}

void TVoNativeConnection::SetUseWindowsAuthentication(bool windows)
{
    Connection().SetAuthentication(windows ? auWindows : auServer);
}

void TVoNativeConnection::Connect()
{
    // Set at each connect and before it, since the server gets the application name with the
    // login.
    Connection().SetApplicationName(TnvSecure().GetApplicationName());
    Connection().Connect();
}

void TVoNativeConnection::StartTransaction(TIsolationLevel isolationLevel)
{
    // The level must be in place before the transaction starts under it.
    Connection().SetIsolationLevel(isolationLevel);
    Connection().StartTransaction();
}

void TVoNativeConnection::ApplyOptions()
{
    // Does nothing until there is a connection. Each change applies the whole list again, but
    // removing an option does not reset what it had set. Any "Encrypt" value other than True, in
    // whatever case, turns encryption off.
    for (int index = 0; FConnection && index < FSpecificOptions.Count(); ++index) {
        const QString name = FSpecificOptions.Name(index);
        const QString value = FSpecificOptions.ValueFromIndex(index);
        if (SameText(name, u"Authentication"))
            FConnection->SetAuthentication(AuthenticationByName(value));
        else if (SameText(name, u"Encrypt"))
            FConnection->SetEncrypt(SameText(value, u"True"));
    }
}

} // namespace korvale
