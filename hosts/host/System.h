#pragma once

// What the host needs from the operating system. Every text is UTF-8.

typedef void (*TFunction)(void);

extern const char DefaultLibraryName[];

// Says why on standard error when it returns null.
void* OpenLibrary(const char* name);
TFunction FindFunction(void* library, const char* name);
void CloseLibrary(void* library);

// The value of KORVALE_PASSWORD, or null.
const char* PasswordFromEnvironment(void);

// The program proper, which the system's entry point calls.
int RunHost(int count, char** arguments);
