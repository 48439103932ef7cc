#pragma once

// Hands addresses, files and folders to the desktop. Each returns whether the desktop took it.

#include <QString>

namespace korvale {

// Only Windows passes parameters on.
bool DesktopOpen(const QString& address, const QString& parameters, const QString& workDir, int visibility);

// Shows the folder that holds the item; Windows also selects the item.
bool DesktopReveal(const QString& path, const QString& workDir, int visibility);
bool DesktopExplore(const QString& folder, const QString& workDir, int visibility);

} // namespace korvale
