#include "platform/Display.h"

#include "platform/Literals.h"
#include "platform/Thread.h"

#include <QLibrary>
#include <QPluginLoader>

namespace korvale {

namespace {

// The client libraries are looked for at run time, as Qt's plugins do: a machine without a screen need not have them.
template <typename Function>
Function* Resolve(const QString& library, int version, const char* name)
{
    return reinterpret_cast<Function*>(QLibrary::resolve(library, version, name));
}

std::shared_ptr<void> ConnectToX()
{
    const auto connect = Resolve<void*(const char*, int*)>(u"xcb"_s, 1, "xcb_connect");
    const auto hasError = Resolve<int(void*)>(u"xcb"_s, 1, "xcb_connection_has_error");
    const auto disconnect = Resolve<void(void*)>(u"xcb"_s, 1, "xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return nullptr;
    int screen = 0;
    const std::shared_ptr<void> connection(connect(nullptr, &screen), disconnect);
    return hasError(connection.get()) ? nullptr : connection;
}

std::shared_ptr<void> ConnectToWayland()
{
    const auto connect = Resolve<void*(const char*)>(u"wayland-client"_s, 0, "wl_display_connect");
    const auto disconnect = Resolve<void(void*)>(u"wayland-client"_s, 0, "wl_display_disconnect");
    void* connection = connect && disconnect ? connect(nullptr) : nullptr;
    return connection ? std::shared_ptr<void>(connection, disconnect) : nullptr;
}

QByteArrayList WantedPlatforms()
{
    if (const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"); !chosen.isEmpty())
        return chosen.split(';');
    QByteArrayList platforms;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        platforms << "wayland";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << "xcb";
    return platforms;
}

std::optional<TDisplay> TryPlatform(const QByteArray& platform)
{
    const QString name = QString::fromLatin1(platform).section(u':', 0, 0).toLower();
    std::shared_ptr<void> connection;
    if (name == u"xcb" || name.startsWith(u"wayland")) {
        connection = name == u"xcb" ? ConnectToX() : ConnectToWayland();
        if (!connection)
            return std::nullopt;
    }
    if (!QPluginLoader(u"platforms/libq"_s + (name == u"wayland" ? u"wayland-generic"_s : name)).load())
        return std::nullopt;
    return TDisplay{platform, connection};
}

} // namespace

std::optional<TDisplay> FindDisplay()
{
    // The first thread to show a window is the only one that ever can, so it must be one that stays.
    if (!IsMainThread())
        return std::nullopt;
    for (const QByteArray& platform : WantedPlatforms()) {
        if (auto display = TryPlatform(platform))
            return display;
    }
    return std::nullopt;
}

THostWindowsLock::THostWindowsLock() = default;
THostWindowsLock::~THostWindowsLock() = default;

void THostWindowsLock::Adopt(quintptr) const { }

} // namespace korvale
