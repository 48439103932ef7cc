#pragma once

// Translates between the alignment values that form layouts and settings store and those of the editors,
// and from both to Qt's.

#include <Qt>

namespace korvale {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

using TEditHorzAlignment = TAlignment;
enum class TEditVertAlignment { taTopJustify, taBottomJustify, taVCenter };

class TnvTypesConverter {
public:
    TnvTypesConverter() = delete;

    static constexpr TEditHorzAlignment VclAlignmentToDevAlignHorz(TAlignment alignment) { return alignment; }
    static constexpr TAlignment DevAlignHorzToVclAlignment(TEditHorzAlignment alignment) { return alignment; }

    static constexpr TEditVertAlignment VclLayoutToDevAlignVert(TTextLayout layout)
    {
        using enum TEditVertAlignment;
        constexpr TEditVertAlignment alignments[] = {taTopJustify, taVCenter, taBottomJustify};
        return alignments[int(layout)];
    }

    static constexpr TTextLayout DevAlignVertToVclLayout(TEditVertAlignment alignment)
    {
        using enum TTextLayout;
        constexpr TTextLayout layouts[] = {tlTop, tlBottom, tlCenter};
        return layouts[int(alignment)];
    }
};

constexpr Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return flags[int(alignment)];
}

constexpr Qt::Alignment ToQtAlignment(TEditVertAlignment alignment)
{
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter};
    return flags[int(alignment)];
}

} // namespace korvale
