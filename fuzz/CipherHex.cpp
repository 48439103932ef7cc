// The stored form of a certificate's pass phrase comes from the database: any text must decrypt to some bytes or
// raise one of our errors, and what is encrypted must decrypt to itself.

#include "FuzzSupport.h"
#include "fiscal/crypto/PassManager.h"
#include "platform/Exception.h"

#include <cstdlib>

using namespace korvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [stored, key] = fuzz::SplitAtNul(data, size);
    const QByteArray usedKey = key.isEmpty() ? QByteArrayLiteral("fuzzing key") : key;
    for (const qint64 counter : {qint64(0), qint64(1), qint64(-7)}) {
        try {
            (void)TPassManager::DecryptHex(stored, usedKey, counter);
        } catch (const Exception&) {
        }
        try {
            const QByteArray hex = TPassManager::EncryptHex(stored, usedKey, counter);
            if (TPassManager::DecryptHex(hex, usedKey, counter) != stored)
                std::abort();
        } catch (const Exception&) {
        }
    }
    return 0;
}
