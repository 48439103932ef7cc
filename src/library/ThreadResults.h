#pragma once

// The texts whose addresses the exports have given to one thread of the host.

#include <QString>

#include <array>
#include <string>

namespace korvale {

enum class TResultBuffer { rbTaxNumber, rbPremise, rbDevice, rbStatus, rbMark, rbMarkOfKey, rbQrDigits, rbError };

class TThreadResults {
public:
    // Replaces the buffer's text and returns its address.
    const char16_t* Keep(TResultBuffer buffer, const QString& text)
    {
        FTexts[static_cast<size_t>(buffer)] = text.toStdU16String();
        return Text(buffer);
    }

    const char16_t* Text(TResultBuffer buffer) const { return FTexts[static_cast<size_t>(buffer)].c_str(); }

private:
    std::array<std::u16string, static_cast<size_t>(TResultBuffer::rbError) + 1> FTexts;
};

} // namespace korvale
