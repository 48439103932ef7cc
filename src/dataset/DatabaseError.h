#pragma once

// The error of datasets, fields and parameters, and the base of the errors that a database server reports.

#include "platform/Exception.h"

namespace korvale {

KORVALE_DECLARE_EXCEPTION(EDatabaseError, Exception);

} // namespace korvale
