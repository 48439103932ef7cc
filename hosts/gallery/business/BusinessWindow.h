#pragma once

// The main window of the sample business program: a menu, and the workspace in which the factory's forms open.

#include "gallery/business/BusinessForms.h"

namespace korvale::gallery {

enum class TArrangement { Tabs, Tiles, MDI };

/// Logs the sample user in and opens the window with a few forms, in place of one that is open. Closing frees it.
TSalesFactory& OpenBusinessWindow(TArrangement arrangement);

} // namespace korvale::gallery
