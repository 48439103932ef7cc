#include "library/Library.h"

#include <windows.h>

// This runs before the destructors of static objects. `processEnds` is null when FreeLibrary unloads the library.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnds)
{
    if (reason == DLL_PROCESS_DETACH && !processEnds)
        korvale::FinalizeLibrary();
    return TRUE;
}
