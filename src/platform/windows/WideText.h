#pragma once

// Texts as the wide functions of Windows take them.

#include <QString>

namespace korvale {

inline const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

inline const wchar_t* WideOrNull(const QString& text)
{
    return text.isEmpty() ? nullptr : Wide(text);
}

} // namespace korvale
