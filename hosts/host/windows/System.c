#include "host/System.h"

#include "host/Text.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

const char DefaultLibraryName[] = "Korvale.dll";

void* OpenLibrary(const char* name)
{
    KorvaleChar* wideName = ToUtf16(name);
    const HMODULE library = LoadLibraryW(wideName);
    if (!library)
        fprintf(stderr, "korvale-host: %s cannot be loaded (error %lu)\n", name, GetLastError());
    free(wideName);
    return library;
}

TFunction FindFunction(void* library, const char* name)
{
    return (TFunction)GetProcAddress(library, name);
}

void CloseLibrary(void* library)
{
    FreeLibrary(library);
}

const char* PasswordFromEnvironment(void)
{
    static char* password;
    const wchar_t* value = _wgetenv(L"KORVALE_PASSWORD");
    if (value && !password)
        password = ToUtf8(value);
    return password;
}

int wmain(int count, wchar_t** wideArguments)
{
    char** arguments = Allocate(count + 1, sizeof *arguments);
    for (int i = 0; i < count; ++i)
        arguments[i] = ToUtf8(wideArguments[i]);

    // The same bytes as on any other system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT codePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    const int status = RunHost(count, arguments);
    SetConsoleOutputCP(codePage);
    return status;
}
