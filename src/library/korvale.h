/*
 * Korvale recomputes the fiscal-verification data of invoices from the business system's database.
 *
 * Call Init first, and the functions from one thread at a time. They block until the database has answered.
 * Every calling thread keeps a connection until it ends. Besides the main thread ten can have one, and a further one
 * waits until one of those has ended, so a host with a thread pool should leave the calls to one thread.
 *
 * Texts are null-terminated UTF-16, and a null pointer is read as an empty text. A returned text is never null and
 * belongs to the library: it stays valid until the same function next succeeds on the same thread, or until the
 * library is unloaded.
 *
 * A call that fails returns an empty text, 0 or false, and GetLastErrorText then says why. Finding no row is not a
 * failure, though it gives the same results.
 *
 * A document key has 13 characters: characters 3 to 6 are the document type, 7 to 13 the running number.
 */

#ifndef KORVALE_H
#define KORVALE_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define KORVALE_CALL __stdcall
typedef wchar_t KorvaleChar;
#elif defined(__cplusplus)
#define KORVALE_CALL
typedef char16_t KorvaleChar;
#else
#define KORVALE_CALL
typedef uint_least16_t KorvaleChar;
#endif

#ifndef KORVALE_API
#define KORVALE_API
#endif

typedef const KorvaleChar* KorvaleText;

/* 0 is false. The library returns 1 for true. */
typedef uint8_t KorvaleBool;

/* An OLE automation date: days since 30 December 1899, with the time of day as the fraction. */
typedef double KorvaleDate;

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Stores the SQL Server login. The server is a host name or address, with ",PORT" after it for another port than
 * 1433. The first function that needs the database connects with it, and from then on Init has no effect. A
 * connection that failed or was lost is tried again by the next call.
 */
KORVALE_API void KORVALE_CALL Init(
    KorvaleText server, KorvaleText database, KorvaleText userName, KorvaleText password);

/*
 * Whether build 600003 of the business system, or a later one, had been started by that date. Marks include the tax
 * number from then on. The version is not read.
 */
KORVALE_API KorvaleBool KORVALE_CALL IsDocVersion(KorvaleDate date, KorvaleText version);

/* The tax number of the company that owns the database. The key is not read. */
KORVALE_API KorvaleText KORVALE_CALL GetTaxnumber(KorvaleText key);

/* The business premise and the electronic device of the key's document type. */
KORVALE_API KorvaleText KORVALE_CALL GetWorkplace(KorvaleText key);
KORVALE_API KorvaleText KORVALE_CALL GetDevice(KorvaleText key);

/*
 * The document's fiscal number. Unless status is null, it receives one of these texts, or an empty one on failure:
 *   "Original number"        the number is stored for the document
 *   "Filled deleted number"  it follows the previous document's number, or else precedes the next one's
 *   "Predicted number"       neither neighbour is known, and the result is 0
 * Fails if the running number is not numeric.
 */
KORVALE_API int32_t KORVALE_CALL CalcFiscalNum(KorvaleText key, KorvaleText* status);

/*
 * The protective mark (ZOI), 32 lower-case hexadecimal digits, signed with the company's certificate from the
 * database. The amount is rounded to two decimals.
 */
KORVALE_API KorvaleText KORVALE_CALL CalcZoi(KorvaleText taxNumber, KorvaleDate issuedAt, KorvaleText fiscalNumber,
    KorvaleText premise, KorvaleText device, double amount, KorvaleBool withTaxNumber);

/*
 * CalcZoi with what the functions above find for the key. For a "Predicted number" a modal input box asks the user
 * for the fiscal number; cancelling it, or leaving it empty, means 0. Fails if the answer is no integer, or if the
 * calling thread can show no window.
 */
KORVALE_API KorvaleText KORVALE_CALL CalcZoiFromKey(KorvaleText key, KorvaleDate issuedAt, double amount);

/*
 * The digits of the invoice's QR code: the mark as 39 decimal digits, the tax number, the time as yymmddhhnnss and a
 * check digit. Needs neither Init nor the database. On bad input it returns what it had built until then, so look at
 * GetLastErrorText before printing the result.
 */
KORVALE_API KorvaleText KORVALE_CALL CalcQRBarcode(KorvaleText taxNumber, KorvaleDate issuedAt, KorvaleText mark);

/*
 * Why this thread's last call of another function failed; empty if it succeeded. Valid until the thread's next such
 * call.
 */
KORVALE_API KorvaleText KORVALE_CALL GetLastErrorText(void);

#ifdef __cplusplus
}
#endif

#endif
