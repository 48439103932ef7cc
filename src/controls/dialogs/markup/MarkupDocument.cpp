/*
 * Reads markup in a single pass and writes it out as a flat list of runs. Prepared first rewrites
 * the text, then Parse cuts it at the tags: text between them goes to AddText, and each tag to
 * Open or Close. Most tags only change FStyle, the current style, which Add copies into every new
 * run, so a change affects what follows and never what came before. Tags that recolour also save
 * the outer look on a stack of their own, for the closing tag to restore.
 */
#include "controls/dialogs/markup/MarkupDocument.h"

#include "controls/base/Font.h"
#include "controls/dialogs/markup/MarkupColor.h"
#include "controls/dialogs/markup/MarkupTag.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

using enum TMarkupRunKind;

constexpr qsizetype LongestRun = 1000;
constexpr int LargestFont = 200;
constexpr int DeepestList = 100;

/// Unwraps each "<#...>" and turns the line ends into tags.
QString Prepared(QStringView text)
{
    QString prepared;
    // Drops the "<#" and the next ">" but keeps what is between them, so "a<#b>c" becomes "abc".
    // Without a ">" the rest stays as it is.
    for (qsizetype open = text.indexOf(u"<#"); open >= 0; open = text.indexOf(u"<#")) {
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        prepared.append(text.left(open)).append(text.mid(open + 2, close - open - 2));
        text = text.mid(close + 1);
    }
    // Removing the line feeds first makes a CR LF pair one break and not two.
    return prepared.append(text).remove(u'\n').replace(u'\r', u"<BR>"_s);
}

TColor ColorOf(const TMarkupTag& tag, QStringView attribute, TColor otherwise)
{
    const std::optional<QString> name = tag.Attribute(attribute);
    return name ? MarkupColorFromName(*name) : otherwise;
}

TMarkupFill FillOf(const TMarkupTag& tag)
{
    return {ColorOf(tag, u"BGCOLOR", clNone), ColorOf(tag, u"BGCOLORTO", clNone)};
}

bool StartsWith(const TMarkupTag& tag, QStringView attribute, QStringView start)
{
    // A missing attribute counts as empty text, which begins with none of the letters asked for.
    return tag.Attribute(attribute).value_or(QString()).startsWith(start, Qt::CaseInsensitive);
}

TMarkupImageAlignment ImageAlignmentOf(const TMarkupTag& tag)
{
    using enum TMarkupImageAlignment;
    // WRAP wins over whatever ALIGN says.
    if (tag.Mentions(u"WRAP"))
        return iaFloating;
    if (StartsWith(tag, u"ALIGN", u"T"))
        return iaTop;
    return StartsWith(tag, u"ALIGN", u"M") ? iaMiddle : iaBottom;
}

// Good for one Parse only, which moves the document out at its end.
class TMarkupParser {
public:
    TMarkupParser(const TMarkupOptions& options, bool hasAccelerators)
        : FHasAccelerators(hasAccelerators)
    {
        FDocument.Options = options;
        FStyle.Font = options.Font;
        FStyle.Color = options.TextColor;
    }

    TMarkupDocument Parse(QStringView text)
    {
        for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<')) {
            const qsizetype close = text.indexOf(u'>', open);
            if (close < 0)
                break;
            AddText(text.left(open));
            const QStringView tag = text.mid(open + 1, close - open - 1);
            if (tag.startsWith(u'/'))
                Close(TMarkupTag(tag.mid(1)));
            else
                Open(TMarkupTag(tag));
            text = text.mid(close + 1);
        }
        AddText(text);
        return std::move(FDocument);
    }

private:
    /// What an open tag found, for its closing tag to put back.
    struct TOuterLook {
        QFont Font;
        TColor Color;
        TColor Background;
    };
    using TOuterLooks = QList<TOuterLook>;

    // The reference is valid only until the next Add, which may move the list's items. A fresh
    // line adds nothing to the plain text, as only the layout can tell whether it breaks.
    TMarkupRun& Add(TMarkupRunKind kind)
    {
        TMarkupRun& run = FDocument.Runs.emplace_back();
        run.Kind = kind;
        run.Style = FStyle;
        if (kind == rkBreak || kind == rkRule)
            FDocument.PlainText += u'\n';
        return run;
    }

    // Each tab is a run of its own. ReadWord is never called with an empty text or one that starts
    // with a tab, so it takes at least one character and the loop comes to an end.
    void AddText(QStringView text)
    {
        while (!text.isEmpty()) {
            if (text.front() == u'\t') {
                Add(rkTab);
                FDocument.PlainText += u'\t';
                text = text.mid(1);
            } else {
                TMarkupRun& run = Add(rkText);
                text = text.mid(ReadWord(text, run));
                FDocument.PlainText += run.Text;
            }
        }
    }

    /// Returns how much of the text it took.
    qsizetype ReadWord(QStringView text, TMarkupRun& run) const
    {
        qsizetype at = 0;
        while (at < text.size() && text[at] != u'\t') {
            // Cuts overlong words into several runs, but not between the two halves of a surrogate
            // pair, which would spoil the character.
            if (at >= LongestRun && !(text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()))
                break;
            // Comes before the test for "&", so that an entity is not taken for an accelerator.
            if (const TMarkupEntity entity = EntityAtStart(text.mid(at)); entity.Length > 0) {
                run.Text += entity.Character;
                at += entity.Length;
                continue;
            }
            // Steps over the "&" to the character after it: "&File" gives the text "File" with
            // accelerator 0. Of "&&" one "&" is kept and nothing is marked, and an "&" at the very
            // end stays as text.
            if (text[at] == u'&' && FHasAccelerators && at + 1 < text.size() && text[++at] != u'&')
                run.Accelerator = run.Text.size();
            run.Text += text[at];
            // The blank belongs to the word before it, and the layout counts on finding it there.
            if (text[at++] == u' ')
                break;
        }
        return at;
    }

    void Open(const TMarkupTag& tag)
    {
        // Must come first: it takes the tags for bold, italic and underline, so that the tests
        // below see only what it has left.
        if (SwitchEffect(tag, true))
            return;
        if (tag.Is(u"A"))
            OpenLink(tag);
        else if (tag.Is(u"BR"))
            Add(rkBreak);
        else if (tag.Is(u"BL"))
            Recolor(FBlinks, FDocument.Options.BlinkColor, FStyle.Background);
        else if (tag.Is(u"BO"))
            OpenBody(tag);
        else if (tag.Is(u"F"))
            OpenFont(tag);
        else if (tag.Is(u"HI"))
            Recolor(FHighlights, clHighlightText, clHighlight);
        else if (tag.Is(u"HR"))
            Add(rkRule);
        else if (tag.Is(u"IN"))
            Add(rkIndent).Position = tag.Number(u"X");
        else if (tag.Is(u"IM"))
            AddImage(tag);
        else if (tag.Is(u"L"))
            AddListItem();
        else if (tag.Is(u"OF"))
            FStyle.Offset = tag.Number(u"X");
        else if (tag.Is(u"P"))
            OpenParagraph(tag);
        else if (tag.Is(u"R"))
            FStyle.Angle = tag.Number(u"A");
        else if (tag.Is(u"S>"))
            FStyle.Font.setStrikeOut(true);
        else if (tag.Is(u"SUB>") || tag.Is(u"SUP>"))
            FStyle.Script = tag.Is(u"SUB") ? TMarkupScript::msSubscript : TMarkupScript::msSuperscript;
        else if (tag.Is(u"U"))
            OpenList();
    }

    // Closing tags are matched by fewer letters than opening ones, so the order of the tests
    // matters: SU has to come before S. A closing tag that nothing opened does no harm, as the
    // stacks may be empty and the list level does not go below 0.
    void Close(const TMarkupTag& tag)
    {
        if (SwitchEffect(tag, false))
            return;
        if (tag.Is(u"A"))
            CloseLink();
        else if (tag.Is(u"B"))
            RestoreColors(FBlinks);
        else if (tag.Is(u"F"))
            CloseFont();
        else if (tag.Is(u"H"))
            RestoreColors(FHighlights);
        else if (tag.Is(u"I"))
            FStyle.Font.setItalic(false);
        else if (tag.Is(u"L"))
            Add(rkBreak);
        else if (tag.Is(u"O"))
            FStyle.Offset = 0;
        else if (tag.Is(u"P"))
            CloseParagraph();
        else if (tag.Is(u"R"))
            FStyle.Angle = 0;
        else if (tag.Is(u"SU"))
            FStyle.Script = TMarkupScript::msNormal;
        else if (tag.Is(u"S"))
            FStyle.Font.setStrikeOut(false);
        else if (tag.Is(u"U") && FStyle.ListLevel == 0)
            FStyle.Font.setUnderline(false);
        else if (tag.Is(u"U"))
            --FStyle.ListLevel;
    }

    /// The tags that are known by the same letters when they open and when they close.
    bool SwitchEffect(const TMarkupTag& tag, bool isOn)
    {
        if (tag.Is(u"B>"))
            FStyle.Font.setBold(isOn);
        else if (tag.Is(u"I>"))
            FStyle.Font.setItalic(isOn);
        else if (tag.Is(u"U>"))
            FStyle.Font.setUnderline(isOn);
        else if (tag.Is(u"E"))
            FStyle.HasErrorMark = isOn;
        else if (tag.Is(u"SH"))
            FStyle.HasShadow = isOn;
        else if (tag.Is(u"Z"))
            FStyle.IsHidden = isOn;
        else
            return false;
        return true;
    }

    // Each kind of tag passes its own stack, so a closing tag gets back what its own kind had
    // found, even where tags of different kinds overlap.
    void Recolor(TOuterLooks& outer, TColor color, TColor background)
    {
        outer.append({FStyle.Font, FStyle.Color, FStyle.Background});
        FStyle.Color = color;
        FStyle.Background = background;
    }

    void RestoreColors(TOuterLooks& outer)
    {
        if (outer.isEmpty())
            return;
        const TOuterLook look = outer.takeLast();
        FStyle.Color = look.Color;
        FStyle.Background = look.Background;
    }

    void OpenLink(const TMarkupTag& tag)
    {
        const std::optional<QString> target = tag.Attribute(u"HREF");
        if (!target)
            return;
        // Links do not nest: a new one ends the one before, and its colours are put back before
        // the new ones are saved.
        CloseLink();
        Recolor(FLinks, FDocument.Options.LinkColor, FStyle.Background);
        FStyle.Font.setUnderline(true);
        // Taken before the target is appended, so the size is the index that the target is about
        // to get.
        FStyle.Link = int(FDocument.Links.size());
        FDocument.Links << *target;
    }

    void CloseLink()
    {
        // Clears the link and tests the old value in one step, so a second call changes nothing.
        if (std::exchange(FStyle.Link, -1) < 0)
            return;
        FStyle.Font.setUnderline(false);
        RestoreColors(FLinks);
    }

    void OpenFont(const TMarkupTag& tag)
    {
        // The blank in front of COLOR sets it apart from the end of BGCOLOR. A colour that is not
        // given stays as it was.
        Recolor(FFonts, ColorOf(tag, u" COLOR", FStyle.Color), ColorOf(tag, u"BGCOLOR", FStyle.Background));
        if (const std::optional<QString> face = tag.Attribute(u"FACE"))
            SetFontName(FStyle.Font, *face);
        // Sizes 1 to 5 are steps and become 8, 10, 12, 14 and 16 points. From 6 on the number is
        // the point size itself, up to LargestFont: 300 gives 200.
        if (const int size = tag.Number(u"SIZE"); size > 0)
            FStyle.Font.setPointSize(size <= 5 ? 6 + 2 * size : std::min(size, LargestFont));
    }

    void CloseFont()
    {
        if (FFonts.isEmpty())
            return;
        // Restores the face and size but keeps the styles of the moment, so bold that was switched
        // on inside the font tag lasts until its own closing tag. The saved font must be read
        // before RestoreColors takes the entry off the stack.
        const TFontStyles styles = FontStyles(FStyle.Font);
        FStyle.Font = FFonts.last().Font;
        SetFontStyles(FStyle.Font, styles);
        RestoreColors(FFonts);
    }

    void OpenBody(const TMarkupTag& tag)
    {
        FDocument.Background = FillOf(tag);
        // The gradient runs horizontally without DIR or when it begins with H, and vertically for
        // any other value.
        if (tag.Attribute(u"DIR") && !StartsWith(tag, u"DIR", u"H"))
            FDocument.Background.Direction = Qt::Vertical;
        if (const std::optional<QString> source = tag.Attribute(u"BACKGROUND"))
            FDocument.BackgroundTile = FDocument.Options.Pictures.Find(*source);
    }

    void OpenParagraph(const TMarkupTag& tag)
    {
        // Replaces the whole paragraph style, so nothing is inherited from a paragraph still open.
        // No break is added here.
        FStyle.Paragraph = {Qt::AlignLeft, tag.Number(u"INDENT"), FillOf(tag)};
        if (StartsWith(tag, u"ALIGN", u"RIGHT"))
            FStyle.Paragraph.Alignment = Qt::AlignRight;
        else if (StartsWith(tag, u"ALIGN", u"CENTER"))
            FStyle.Paragraph.Alignment = Qt::AlignHCenter;
    }

    void CloseParagraph()
    {
        // The break is added before the reset so that it still carries the paragraph's style,
        // which the layout needs when the line is empty.
        Add(rkBreak);
        FStyle.Paragraph = {};
    }

    void OpenList()
    {
        Add(rkFreshLine);
        // The cap also bounds how far the layout can push a bullet to the right.
        FStyle.ListLevel = std::min(FStyle.ListLevel + 1, DeepestList);
    }

    void AddListItem()
    {
        Add(rkFreshLine);
        Add(rkBullet);
    }

    void AddImage(const TMarkupTag& tag)
    {
        const QImage image = FDocument.Options.Pictures.Find(tag.Attribute(u"SRC").value_or(QString()));
        if (image.isNull()) {
            AddText(tag.Attribute(u"ALT").value_or(QString()));
            return;
        }
        // The given size counts only if both numbers are positive; otherwise the picture's own
        // size is used. ImageScale applies to either.
        const QSize wanted(tag.Number(u"WIDTH"), tag.Number(u"HEIGHT"));
        TMarkupRun& run = Add(rkImage);
        run.Image = image;
        run.ImageSize =
            (wanted.isEmpty() ? image.deviceIndependentSize().toSize() : wanted) * FDocument.Options.ImageScale;
        run.ImageAlignment = ImageAlignmentOf(tag);
    }

    const bool FHasAccelerators;
    TMarkupDocument FDocument;
    TMarkupStyle FStyle;
    TOuterLooks FFonts;
    TOuterLooks FLinks;
    TOuterLooks FBlinks;
    TOuterLooks FHighlights;
};

} // namespace

TMarkupDocument ParseMarkup(const QString& text, const TMarkupOptions& options)
{
    // One " & " anywhere, as in "Save & Exit", makes every "&" in the text an ordinary character.
    return TMarkupParser(options, !text.contains(u" & ")).Parse(Prepared(text));
}

} // namespace korvale
