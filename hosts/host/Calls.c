#include "host/Calls.h"

#include "host/Text.h"

#include <stdlib.h>
#include <string.h>

// The function with the type that korvale.h gives that export.
#define AS(name, function) ((__typeof__(name)*)(function))

static void PrintText(KorvaleText text)
{
    char* utf8 = ToUtf8(text);
    fputs(utf8, stdout);
    free(utf8);
}

static void CallInit(TFunction function, const TArgument* given)
{
    const char* fromEnvironment = PasswordFromEnvironment();
    KorvaleChar* password = ToUtf16(fromEnvironment ? fromEnvironment : "");
    AS(Init, function)(given[0].Text, given[1].Text, given[2].Text, password);
    free(password);
}

static void CallIsDocVersion(TFunction function, const TArgument* given)
{
    fputs(AS(IsDocVersion, function)(given[0].Number, given[1].Text) ? "true" : "false", stdout);
}

static void CallWithKey(TFunction function, const TArgument* given)
{
    PrintText(AS(GetWorkplace, function)(given[0].Text));
}

static void CallCalcFiscalNum(TFunction function, const TArgument* given)
{
    KorvaleText status = NULL;
    printf("%ld\t", (long)AS(CalcFiscalNum, function)(given[0].Text, &status));
    PrintText(status);
}

static void CallCalcZoi(TFunction function, const TArgument* given)
{
    PrintText(AS(CalcZoi, function)(given[0].Text, given[1].Number, given[2].Text, given[3].Text, given[4].Text,
        given[5].Number, given[6].Number != 0));
}

static void CallCalcZoiFromKey(TFunction function, const TArgument* given)
{
    PrintText(AS(CalcZoiFromKey, function)(given[0].Text, given[1].Number, given[2].Number));
}

static void CallCalcQRBarcode(TFunction function, const TArgument* given)
{
    PrintText(AS(CalcQRBarcode, function)(given[0].Text, given[1].Number, given[2].Text));
}

static void CallGetLastErrorText(TFunction function, const TArgument* given)
{
    (void)given;
    PrintText(AS(GetLastErrorText, function)());
}

static const TExport Exports[] = {
    {"Init", "ttt", "SERVER DATABASE USER", CallInit},
    {"IsDocVersion", "dt", "DATE VERSION", CallIsDocVersion},
    {"GetTaxnumber", "t", "KEY", CallWithKey},
    {"GetWorkplace", "t", "KEY", CallWithKey},
    {"GetDevice", "t", "KEY", CallWithKey},
    {"CalcFiscalNum", "t", "KEY", CallCalcFiscalNum},
    {"CalcZoi", "tdtttnb", "TAX_NUMBER DATE FISCAL_NUMBER PREMISE DEVICE AMOUNT WITH_TAX_NUMBER", CallCalcZoi},
    {"CalcZoiFromKey", "tdn", "KEY DATE AMOUNT", CallCalcZoiFromKey},
    {"CalcQRBarcode", "tdt", "TAX_NUMBER DATE MARK", CallCalcQRBarcode},
    {"GetLastErrorText", "", "", CallGetLastErrorText},
    {NULL, NULL, NULL, NULL},
};

const TExport* FindExport(const char* name)
{
    for (const TExport* entry = Exports; entry->Name; ++entry) {
        if (strcmp(entry->Name, name) == 0)
            return entry;
    }
    return NULL;
}

void ListExports(FILE* stream)
{
    for (const TExport* entry = Exports; entry->Name; ++entry)
        fprintf(stream, "  %s%s%s\n", entry->Name, *entry->Parameters ? " " : "", entry->Parameters);
}
