#pragma once

// A text in the dialogs' small HTML-like language, parsed into runs: words, pictures and moves, each in one style.
// docs/controls.md lists the tags.

#include "controls/base/Color.h"
#include "controls/dialogs/markup/MarkupPictures.h"

#include <QFont>

namespace korvale {

struct TMarkupOptions {
    QFont Font;
    TColor TextColor = clWindowText;
    TColor LinkColor = clBlue;
    TColor HoverColor = clNone; ///< Behind the link under the mouse.
    TColor HoverFontColor = clNone;
    TColor BlinkColor = clRed;
    TColor ShadowColor = clGray;
    int ShadowOffset = 1;
    int LineSpacing = 0;
    bool Ellipsis = true; ///< Shortens a word that is wider than the text's room.
    qreal ImageScale = 1;
    TMarkupPictures Pictures;
};

/// One colour, or with `To` a gradient.
struct TMarkupFill {
    TColor From = clNone;
    TColor To = clNone;
    Qt::Orientation Direction = Qt::Horizontal;
};

struct TMarkupParagraph {
    Qt::AlignmentFlag Alignment = Qt::AlignLeft;
    int Indent = 0;
    TMarkupFill Band;
};

enum class TMarkupScript { msNormal, msSubscript, msSuperscript };

struct TMarkupStyle {
    QFont Font;
    TColor Color = clBlack;
    TColor Background = clNone;
    TMarkupScript Script = TMarkupScript::msNormal;
    bool HasShadow = false;
    bool HasErrorMark = false;
    bool IsHidden = false;
    int Offset = 0;
    int Angle = 0; ///< In degrees, counter-clockwise.
    int Link = -1; ///< An index into the document's Links.
    int ListLevel = 0;
    TMarkupParagraph Paragraph;
};

enum class TMarkupRunKind {
    rkText, ///< A word with the blank after it, or a part of one.
    rkImage,
    rkBullet,
    rkTab,
    rkIndent,
    rkBreak,
    rkFreshLine, ///< A break, unless the line is empty.
    rkRule,
};

enum class TMarkupImageAlignment { iaBottom, iaTop, iaMiddle, iaFloating };

struct TMarkupRun {
    TMarkupRunKind Kind = TMarkupRunKind::rkText;
    TMarkupStyle Style;
    QString Text;
    qsizetype Accelerator = -1; ///< The letter of Text that is underlined.
    int Position = 0; ///< Of an indent.
    QImage Image;
    QSize ImageSize;
    TMarkupImageAlignment ImageAlignment = TMarkupImageAlignment::iaBottom;
};

struct TMarkupDocument {
    TMarkupOptions Options;
    QList<TMarkupRun> Runs;
    QStringList Links;
    TMarkupFill Background;
    QImage BackgroundTile;
    QString PlainText;
};

/// Takes any text: an unknown tag is skipped, and a "<" that is never closed is a character like any other.
TMarkupDocument ParseMarkup(const QString& text, const TMarkupOptions& options);

} // namespace korvale
