#pragma once

// Tolerant entry of numbers: "1.234,50", "1,234.50", "12,5-", "(7)" and "€ 3" all say what they mean.

#include "dataset/Field.h"

namespace korvale {

enum class TNumberMode { nmFloat, nmInteger };

/// The text without thousand separators and surroundings, its sign in front. Goes by the shared format settings.
QString CleanNumberText(const QString& text, TNumberMode mode);

/// Makes a writable number field clean every text before its own `OnSetText` sees it. Other fields are left alone.
void InstallNumberEntry(TField& field);
/// Gives the field its own `OnSetText` back.
void RemoveNumberEntry(TField& field);

} // namespace korvale
