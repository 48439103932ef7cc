#pragma once

// The library's exports as the command line names them.

#include "host/System.h"
#include "library/korvale.h"

#include <stdio.h>

enum { MaxArguments = 7 };

typedef struct {
    KorvaleChar* Text;
    double Number; // Also a date or a Boolean.
} TArgument;

typedef struct {
    const char* Name;
    const char* Kinds; // One letter for each argument: text, date, number or Boolean.
    const char* Parameters; // For the help.
    void (*Call)(TFunction function, const TArgument* arguments); // Prints the result, without the line's end.
} TExport;

// Null if there is none.
const TExport* FindExport(const char* name);

void ListExports(FILE* stream);
