#include "host/Text.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Replacement = 0xFFFD, HighSurrogates = 0xD800, LowSurrogates = 0xDC00, SecondPlane = 0x10000 };

void* Allocate(size_t count, size_t size)
{
    void* memory = calloc(count, size);
    if (!memory) {
        fputs("korvale-host: out of memory\n", stderr);
        exit(EXIT_FAILURE);
    }
    return memory;
}

static uint32_t ReadUtf8(const unsigned char** next)
{
    const unsigned char lead = *(*next)++;
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return Replacement;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    uint32_t code = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if ((**next & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (*(*next)++ & 0x3F);
    }
    return code == 0 || code > 0x10FFFF ? Replacement : code;
}

static uint32_t ReadUtf16(KorvaleText* next)
{
    const uint32_t unit = *(*next)++;
    if ((unit & 0xFC00) == HighSurrogates && (**next & 0xFC00) == LowSurrogates)
        return SecondPlane + ((unit & 0x3FF) << 10 | (*(*next)++ & 0x3FF));
    return (unit & 0xF800) == HighSurrogates ? Replacement : unit;
}

KorvaleChar* ToUtf16(const char* text)
{
    KorvaleChar* result = Allocate(strlen(text) + 1, sizeof *result);
    KorvaleChar* out = result;
    for (const unsigned char* next = (const unsigned char*)text; *next;) {
        const uint32_t code = ReadUtf8(&next);
        if (code >= SecondPlane)
            *out++ = HighSurrogates | (code - SecondPlane) >> 10;
        *out++ = code >= SecondPlane ? LowSurrogates | (code & 0x3FF) : code;
    }
    return result;
}

char* ToUtf8(KorvaleText text)
{
    static const unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    size_t length = 0;
    while (text[length])
        ++length;
    char* result = Allocate(length + 1, 3);
    for (char* out = result; *text;) {
        const uint32_t code = ReadUtf16(&text);
        int following = (code >= 0x80) + (code >= 0x800) + (code >= SecondPlane);
        *out++ = (char)(leads[following] | code >> 6 * following);
        while (following-- > 0)
            *out++ = (char)(0x80 | (code >> 6 * following & 0x3F));
    }
    return result;
}
