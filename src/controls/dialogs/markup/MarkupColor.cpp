/*
 * Turns a colour name from markup into a TColor by trying the "#" form first, then the plain
 * names, then the system names. It never fails, as black stands for whatever is not found.
 */
#include "controls/dialogs/markup/MarkupColor.h"

#include "platform/Text.h"

namespace korvale {

namespace {

constexpr std::pair<QStringView, TColor> PlainColors[] = {{u"clred", clRed}, {u"clblack", clBlack}, {u"clblue", clBlue},
    {u"clgreen", clGreen}, {u"claqua", clAqua}, {u"clyellow", clYellow}, {u"clfuchsia", clFuchsia},
    {u"clwhite", clWhite}, {u"cllime", clLime}, {u"clsilver", clSilver}, {u"clgray", clGray}, {u"clolive", clOlive},
    {u"clnavy", clNavy}, {u"clpurple", clPurple}, {u"clteal", clTeal}, {u"clmaroon", clMaroon}};

/// In the order of their indexes, from 1.
constexpr QStringView SystemColors[] = {u"clbackground", u"clactivecaption", u"clinactivecaption", u"clmenu",
    u"clwindow", u"clwindowframe", u"clmenutext", u"clwindowtext", u"clcaptiontext", u"clactiveborder",
    u"clinactiveborder", u"clappworkspace", u"clhighlight", u"clhighlighttext", u"clbtnface", u"clbtnshadow",
    u"clgraytext", u"clbtntext", u"clinactivecaptiontext", u"clbtnhighlight", u"cl3ddkshadow", u"cl3dlight",
    u"clinfotext", u"clinfobk"};

} // namespace

TColor MarkupColorFromName(QStringView name)
{
    // Only the form with six digits is read here. A shorter one such as "#abc" goes on to the
    // tables, matches nothing and ends as black.
    if (name.size() == 7 && name.startsWith(u'#'))
        return QColor::isValidColorName(name) ? FromQColor(QColor::fromString(name)) : clBlack;
    for (const auto& [known, color] : PlainColors) {
        if (SameText(known, name))
            return color;
    }
    for (TColor index = 0; index < std::size(SystemColors); ++index) {
        // The table counts from 0 and the indexes from 1: "clbtnface" stands at 14 and gives
        // clSystemColor | 15.
        if (SameText(SystemColors[index], name))
            return clSystemColor | (index + 1);
    }
    return clBlack;
}

} // namespace korvale
