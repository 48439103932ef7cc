/*
 * Brings an exception of any standard class into the error class of the data provider.
 */
#include "dataaccess/Errors.h"

namespace korvale {

EVoDataProviderError EVoDataProviderError::CreateFrom(const std::exception_ptr& error)
{
    try {
        // The pointer must not be null. An exception that is not derived from std::exception
        // passes on to the caller.
        std::rethrow_exception(error);
    } catch (const EVoDataProviderError& own) {
        // Returned unwrapped, so the original error is not buried a level deeper.
        return own;
    } catch (const std::exception& other) {
        EVoDataProviderError wrapper(ExceptionMessage(other));
        wrapper.FOriginalError = error;
        return wrapper;
    }
}

} // namespace korvale
