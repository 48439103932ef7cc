#pragma once

// Korvale.dll, loaded by name as a host does and given the login of the test server.

#include "library/korvale.h"

#include <QString>

#include <windows.h>

#include <stdexcept>

#define KORVALE_EXPORT(library, name) (library).Find<decltype(name)>(#name)

namespace korvale {

class TLoadedLibrary {
public:
    TLoadedLibrary()
    {
        if (!FModule)
            throw std::runtime_error("Korvale.dll cannot be loaded");
        KORVALE_EXPORT(*this, Init)
        (qEnvironmentVariable("KORVALE_TEST_SERVER").toStdWString().c_str(), L"business", L"check",
            qEnvironmentVariable("KORVALE_PASSWORD").toStdWString().c_str());
    }

    ~TLoadedLibrary() { FreeLibrary(FModule); }
    Q_DISABLE_COPY_MOVE(TLoadedLibrary)

    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(FModule, name)));
    }

    QString Error() const { return QString::fromWCharArray(KORVALE_EXPORT(*this, GetLastErrorText)()); }

private:
    HMODULE FModule = LoadLibraryW(L"Korvale.dll");
};

} // namespace korvale
