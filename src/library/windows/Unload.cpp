#include "library/Library.h"

#include <windows.h>

#include <cstdlib>

// This runs before the destructors of static objects. `processEnds` is null when FreeLibrary unloads the library.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnds)
{
    if (reason == DLL_PROCESS_DETACH && !processEnds)
        korvale::FinalizeLibrary();
    return TRUE;
}

// OpenSSL registers its clean-up here. The C library's function would call it at the end of the process, when the DLL
// may be gone; atexit calls it when the DLL is unloaded.
extern "C" _onexit_t __cdecl _onexit(_onexit_t function)
{
    return atexit(reinterpret_cast<void (*)()>(function)) == 0 ? function : nullptr;
}
