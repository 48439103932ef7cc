// korvale-host loads the library by name, as a real host does, and makes the calls that its command line names.

#include "host/Calls.h"
#include "host/Text.h"

#include <stdbool.h>
#include <stdlib.h>
#include <string.h>

enum { ExitFailedCall = 1, ExitUsage = 2 };

typedef struct {
    const TExport* Export;
    TArgument Arguments[MaxArguments];
} TCall;

static void PrintHelp(FILE* stream)
{
    fputs("usage: korvale-host [--library FILE] CALL...\n\nEach CALL is one of:\n", stream);
    ListExports(stream);
    fputs("\nInit takes the password from the environment variable KORVALE_PASSWORD. A SERVER is a host name or\n"
          "address, with ,PORT after it for another port than 1433.\n"
          "A DATE is 2016-03-05, 2016-03-05T08:07:06 or an OLE date's number. An AMOUNT has a point, if any, as its\n"
          "decimal separator: 12.50 or 1234.\n"
          "WITH_TAX_NUMBER is true or false. The text (null) is passed as a null pointer.\n\n"
          "Every call prints one line, Init an empty one; CalcFiscalNum prints the number, a tab and the status.\n"
          "A call that fails also prints its error to standard error, and the next one is still made.\n"
          "The exit status is 1 if a call failed, and 2 if the command line is wrong.\n",
        stream);
}

static bool ReadNumber(const char* text, double* number)
{
    char* end = NULL;
    *number = strtod(text, &end);
    return end != text && *end == '\0';
}

// Days since 30 December 1899. The year is counted from March, so that a leap day is its last.
static int DayNumber(int year, int month, int day)
{
    const int years = year - (month < 3);
    return 365 * years + years / 4 - years / 100 + years / 400 + (153 * ((month + 9) % 12) + 2) / 5 + day - 693900;
}

static bool ReadDate(const char* text, double* date)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    sscanf(text, "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &year, &month, &day, &length, &hour, &minute, &second, &length);
    if (length == 0 || text[length] != '\0')
        return ReadNumber(text, date);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return false;
    const int days = DayNumber(year, month, day);
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    *date = days < 0 ? days - time : days + time;
    return days < DayNumber(year + month / 12, month % 12 + 1, 1);
}

static bool ReadArgument(char kind, const char* text, TArgument* argument)
{
    switch (kind) {
    case 'd':
        return ReadDate(text, &argument->Number);
    case 'n':
        return ReadNumber(text, &argument->Number);
    case 'b':
        argument->Number = strcmp(text, "true") == 0;
        return strcmp(text, "true") == 0 || strcmp(text, "false") == 0;
    default:
        argument->Text = strcmp(text, "(null)") == 0 ? NULL : ToUtf16(text);
        return true;
    }
}

// Reads the whole command line first, so that a slip at its end does not leave half of the calls made.
static bool ReadCalls(char** words, TCall* call)
{
    for (; *words; ++call) {
        call->Export = FindExport(*words);
        if (!call->Export) {
            fprintf(stderr, "korvale-host: '%s' is no export; see --help\n", *words);
            return false;
        }
        ++words;
        for (int i = 0; call->Export->Kinds[i]; ++i, ++words) {
            if (!*words || !ReadArgument(call->Export->Kinds[i], *words, &call->Arguments[i])) {
                fprintf(stderr, "korvale-host: argument %d is %s in %s %s\n", i + 1, *words ? "wrong" : "missing",
                    call->Export->Name, call->Export->Parameters);
                return false;
            }
        }
    }
    return true;
}

static bool MakeCall(void* library, const TCall* call)
{
    const TFunction function = FindFunction(library, call->Export->Name);
    const TFunction lastError = FindFunction(library, "GetLastErrorText");
    if (!function || !lastError) {
        fprintf(stderr, "korvale-host: the library lacks %s\n", function ? "GetLastErrorText" : call->Export->Name);
        return false;
    }
    call->Export->Call(function, call->Arguments);
    putchar('\n');
    fflush(stdout);

    char* error = ToUtf8(((__typeof__(GetLastErrorText)*)lastError)());
    const bool failed = *error != '\0' && function != lastError;
    if (failed)
        fprintf(stderr, "%s: %s\n", call->Export->Name, error);
    free(error);
    return !failed;
}

static int MakeCalls(const char* libraryName, const TCall* calls)
{
    void* library = OpenLibrary(libraryName);
    if (!library)
        return ExitFailedCall;
    int status = EXIT_SUCCESS;
    for (const TCall* call = calls; call->Export; ++call) {
        if (!MakeCall(library, call))
            status = ExitFailedCall;
    }
    CloseLibrary(library);
    return status;
}

int RunHost(int count, char** arguments)
{
    if (count == 2 && strcmp(arguments[1], "--help") == 0) {
        PrintHelp(stdout);
        return EXIT_SUCCESS;
    }
    const bool namesLibrary = count > 1 && strcmp(arguments[1], "--library") == 0;
    const int firstCall = namesLibrary ? 3 : 1;
    if (count <= firstCall) {
        PrintHelp(stderr);
        return ExitUsage;
    }

    TCall* calls = Allocate(count, sizeof *calls);
    const char* libraryName = namesLibrary ? arguments[2] : DefaultLibraryName;
    const int status = ReadCalls(arguments + firstCall, calls) ? MakeCalls(libraryName, calls) : ExitUsage;
    for (const TCall* call = calls; call->Export; ++call) {
        for (int i = 0; i < MaxArguments; ++i)
            free(call->Arguments[i].Text);
    }
    free(calls);
    return status;
}
