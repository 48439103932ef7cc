#pragma once

// The errors of the lookup data layer.

#include "platform/Exception.h"

namespace korvale {

KORVALE_DECLARE_EXCEPTION(EVoError, Exception);
KORVALE_DECLARE_EXCEPTION(EVoDataSourceError, EVoError);
KORVALE_DECLARE_EXCEPTION(EVoSQLError, EVoDataSourceError);

class EVoDataProviderError : public EVoError {
public:
    using EVoError::EVoError;

    /// An error with the message of `error`, which it keeps. One of this class is given back as it is.
    static EVoDataProviderError CreateFrom(const std::exception_ptr& error);

    /// Null unless this error stands for another.
    const std::exception_ptr& OriginalError() const { return FOriginalError; }

private:
    std::exception_ptr FOriginalError;
};

} // namespace korvale
