#include "host/System.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

const char DefaultLibraryName[] = "libkorvale.so";

void* OpenLibrary(const char* name)
{
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        fprintf(stderr, "korvale-host: %s\n", dlerror());
    return library;
}

TFunction FindFunction(void* library, const char* name)
{
    return (TFunction)dlsym(library, name);
}

void CloseLibrary(void* library)
{
    dlclose(library);
}

const char* PasswordFromEnvironment(void)
{
    return getenv("KORVALE_PASSWORD");
}

int main(int count, char** arguments)
{
    return RunHost(count, arguments);
}
