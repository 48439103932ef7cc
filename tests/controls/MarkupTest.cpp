/*
 * Markup text goes through parsing, layout, hit-testing and painting here, and the results are
 * looked up by word instead of by run number. Read stores a parsed document and the layout made
 * from it; placed runs hold indexes into the document's runs, so the two members are only
 * meaningful as a pair from the same Read. The lookup helpers walk that pair, and Drawn paints it
 * into an image whose pixels can be compared. Options feed the parser, so a test that changes them
 * has to call Read again.
 */
#include "controls/dialogs/markup/MarkupColor.h"
#include "controls/dialogs/markup/MarkupPainter.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QPainter>
#include <QRandomGenerator>

namespace korvale {
namespace {

using namespace fixtures;

// Serves as both layout width and image width. Expected positions depend on it: the centred word
// sits at 100, and an indent of 170 leaves 30 pixels for text.
constexpr int Width = 200;

class MarkupTest : public TWidgetTest {
protected:
    MarkupTest()
    {
        // The size shows up in later expectations: a word after the picture starts at x 20, two
        // pictures side by side are 40 wide, and a point 38 pixels down still hits it.
        QImage picture(20, 40, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // Stored with a capital letter while the markup asks for "logo", so the lookup has to
        // ignore case.
        Options.Pictures.Container.insert(u"Logo"_s, picture);
        Options.TextColor = clBlack;
    }

    void Read(const QString& text)
    {
        Document = ParseMarkup(text, Options);
        Layout = LayOutMarkup(Document, Width);
    }

    // Joins the texts of the runs on each line. A line without runs gives an empty string, which
    // is how a doubled line break shows up in the expected lists.
    QStringList Lines() const
    {
        QStringList lines;
        for (const TMarkupLine& line : Layout.Lines) {
            QString& text = lines.emplace_back();
            for (const TPlacedRun& placed : line.Runs)
                text += Document.Runs[placed.Run].Text;
        }
        return lines;
    }

    // Returns the first run, in layout order, whose trimmed text equals the word. A missing word
    // throws, so a test stops with that word in the message. The reference points into Layout and
    // lasts only until the next Read.
    const TPlacedRun& Placed(const QString& word) const
    {
        for (const TMarkupLine& line : Layout.Lines) {
            for (const TPlacedRun& placed : line.Runs) {
                if (Document.Runs[placed.Run].Text.trimmed() == word)
                    return placed;
            }
        }
        throw std::out_of_range(word.toStdString());
    }

    QRectF BoundsOf(const QString& word) const { return Placed(word).Bounds; }
    const TMarkupStyle& StyleOf(const QString& word) const { return Document.Runs[Placed(word).Run].Style; }

    // The image stays 100 pixels high whatever the argument; height only limits the rectangle
    // given to DrawMarkup. Pixels below that rectangle can therefore still be read.
    QImage Drawn(int height = 100) const
    {
        QImage image(Width, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawMarkup(painter, {0, 0, Width, height}, Document, Layout);
        return image;
    }

    TMarkupOptions Options;
    TMarkupDocument Document;
    TMarkupLayout Layout;
};

TEST_F(MarkupTest, ColoursHaveNamesAndNumbers)
{
    // Numbers keep red in the low byte, so #12ab56 becomes 0x56AB12. Names match in either case,
    // and an unknown name, five digits or a digit outside hexadecimal all give 0.
    const std::pair<QStringView, TColor> cases[] = {{u"clRed", 0x0000FF}, {u"#12ab56", 0x56AB12},
        {u"clbackground", 0xFF000001}, {u"CLBTNFACE", 0xFF00000F}, {u"clinfobk", 0xFF000018}, {u"red", 0},
        {u"#12345", 0}, {u"#12345G", 0}};
    for (const auto& [name, color] : cases)
        EXPECT_EQ(MarkupColorFromName(name), color) << name.toString().toStdString();
}

TEST_F(MarkupTest, TextBecomesLines)
{
    // A carriage return breaks the line while a line feed disappears, and a break at the very end
    // adds no line. Entities are decoded once: &amp;quot; ends as &quot; and not as a quotation
    // mark. With the indent of 170 only 30 pixels remain, so c wraps, while the no-break space
    // holds a and bbbbbb together.
    const std::pair<QString, QStringList> cases[] = {
        {u"a\rb\nc"_s, {u"a"_s, u"bc"_s}},
        {u"a<br><BR>b<br>"_s, {u"a"_s, {}, u"b"_s}},
        {u"&AMP;&permil;&euro;&lt;b&gt;&amp;quot;"_s, {u"&‰€<b>&quot;"_s}},
        {u"&Da &&"_s, {u"Da &"_s}},
        {u"R&D & co &amp;"_s, {u"R&D & co &"_s}},
        {u"<#ime> <xyz>1 < 2"_s, {u"ime 1 < 2"_s}},
        {u"a<ul><li>b</li><li>c<li>d"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {u"<ind x=\"170\">a&nbsp;bbbbbb c"_s, {u"a bbbbbb "_s, u"c"_s}},
        {u"<img src=\"none\" alt=\"slika\"><hr>b"_s, {u"slika"_s, u"b"_s}},
    };
    for (const auto& [text, lines] : cases) {
        Read(text);
        EXPECT_EQ(Lines(), lines) << text.toStdString();
    }
}

TEST_F(MarkupTest, ClosingTagsPutBackWhatTheyFound)
{
    Read(u"<font bgcolor=\"clyellow\" size=\"2\">a<b><FONT color=\"#FF0000\" size=\"20\">b</font>c</b><hi>d</hi></font>"
         "<a href=\"x\">e</a><sup>f</sup><s><z>g</z></s>h"_s);
    EXPECT_EQ(StyleOf(u"a"_s).Color, clBlack);
    EXPECT_EQ(StyleOf(u"b"_s).Color, clRed);
    EXPECT_EQ(StyleOf(u"b"_s).Background, clYellow);
    EXPECT_EQ(StyleOf(u"b"_s).Font.pointSize(), 20);
    // c stands after the inner closing tag, so the 20 points are gone and the outer size 2, which
    // comes out as 10 points, is back. The bold opened before the inner font has to survive that
    // closing tag.
    EXPECT_EQ(StyleOf(u"c"_s).Font.pointSize(), 10);
    EXPECT_TRUE(StyleOf(u"c"_s).Font.bold());
    EXPECT_EQ(StyleOf(u"d"_s).Background, clHighlight);
    EXPECT_TRUE(StyleOf(u"e"_s).Font.underline());
    EXPECT_LT(BoundsOf(u"f"_s).top(), BoundsOf(u"h"_s).top());
    // Hidden text is still placed in the layout; otherwise the lookup of g would throw.
    EXPECT_TRUE(StyleOf(u"g"_s).IsHidden && StyleOf(u"g"_s).Font.strikeOut());
    EXPECT_EQ(StyleOf(u"h"_s).Font, Options.Font);
    EXPECT_EQ(StyleOf(u"h"_s).Color, clBlack);
    EXPECT_EQ(StyleOf(u"h"_s).Background, clNone);
}

TEST_F(MarkupTest, ParagraphsListsAndIndentsPlaceTheirWords)
{
    Read(u"<p align=\"center\">a</p><p align=\"RIGHT\">b </p><p indent=\"7\">c</p>d<ind x=\"90\">e<ofs "
         u"x=\"5\"><br>f</ofs>"
         "<ul><li>g<ul><li>h</ul><li>i"_s);
    EXPECT_NEAR(BoundsOf(u"a"_s).center().x(), Width / 2.0, 1);
    EXPECT_NEAR(BoundsOf(u"b"_s).right(), Width, 1);
    // The first list level starts at 24 and the nested one 12 further, at 36. Closing the inner
    // list without closing its item still brings i back to 24. f starts at 5 because the offset
    // applies to the line after the break, whereas the 90 applied to e alone.
    const std::pair<QString, int> lefts[] = {
        {u"c"_s, 7}, {u"d"_s, 0}, {u"e"_s, 90}, {u"f"_s, 5}, {u"g"_s, 24}, {u"h"_s, 36}, {u"i"_s, 24}};
    for (const auto& [word, left] : lefts)
        EXPECT_EQ(BoundsOf(word).left(), left) << word.toStdString();
    // The eight lines are a, b, c, d with e, f, g, h and i.
    EXPECT_EQ(Layout.Size.height(), 8 * QFontMetrics(Options.Font).height() + 2);
}

TEST_F(MarkupTest, LinksAreHitOnTheirWordsAndPictures)
{
    Read(u"a <a href=\"http://x/?A=1&amp;b\">b</a> c<br><a href=\"2\"><img src=\"logo\" align=\"top\"></a>d"_s);
    // Targets are collected in the order of the text, with entities decoded, and a hit returns the
    // index into this list or -1 beside any link.
    EXPECT_EQ(Document.Links, (QStringList{u"http://x/?A=1&b"_s, u"2"_s}));
    EXPECT_EQ(MarkupLinkAt(Document, Layout, BoundsOf(u"b"_s).center()), 0);
    EXPECT_EQ(MarkupLinkAt(Document, Layout, BoundsOf(u"c"_s).center()), -1);
    // A point 38 pixels below the top of the line is within the 40 pixels of the picture, so the
    // whole picture has to react and not just the height of the text.
    EXPECT_EQ(MarkupLinkAt(Document, Layout, QPointF(10, Layout.Lines[1].Top + 38)), 1);
    EXPECT_EQ(BoundsOf(u"d"_s).topLeft(), QPointF(20, Layout.Lines[1].Top));
}

TEST_F(MarkupTest, BackgroundsPicturesAndRulesAreDrawnAsFarAsWholeLinesFit)
{
    // The end colour is given before the start colour, so the order of the attributes must not
    // matter. WW is hidden, which leaves the yellow behind it free of glyphs for the pixel checks.
    Read(u"<body bgcolorto=\"clblue\" bgcolor=\"clred\"><p bgcolor=\"clyellow\"><z>WW</z></p>"
         "<img src=\"logo\" width=\"50\" height=\"30\"><hr>"_s);
    const QImage image = Drawn();
    // The top of the second line is also the height of the first, so half of it is a row in the
    // middle of the first line.
    const int second = Layout.Lines[1].Top;
    EXPECT_EQ(image.pixelColor(0, 99), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(Width - 1, 99), QColor(Qt::blue));
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(image.pixelColor(x, second / 2), QColor(Qt::yellow));
    // Column 49 is the last of the 50 asked for, so it is green only if the 20 pixel picture was
    // stretched.
    EXPECT_EQ(image.pixelColor(49, second), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(100, second + 29), QColor(Qt::black));
    // The second line needs at least the picture's 30 pixels and gets 29, so it is left out as a
    // whole and the red background shows in its place.
    EXPECT_EQ(Drawn(second + 29).pixelColor(0, second), QColor(Qt::red));
}

TEST_F(MarkupTest, AnAddressIsLoadedOnceAndOnlyIntoACache)
{
    int loads = 0;
    TPictureCache cache;
    // The comma operator counts the call and then returns the picture, so loads tells how often
    // the cache really asked.
    cache.OnLoad = [&](const QString&) { return ++loads, Options.Pictures.Find(u"logo"_s); };
    const QString text = u"<img src=\"https://x/y.png\">"_s.repeated(2);
    Read(text);
    // With no cache set, the address yields no run at all, not even an empty one.
    EXPECT_TRUE(Document.Runs.isEmpty());
    Options.Pictures.Cache = &cache;
    Read(text);
    // Both pictures are there, 20 pixels each, although the load below is counted once.
    EXPECT_EQ(Layout.Size.width(), 40);
    EXPECT_EQ(loads, 1);
}

TEST_F(MarkupTest, HostileTextIsLaidOutWithinLimitsAndDrawn)
{
    // Tags left open, stray closers and numbers at both ends of the int range, where careless
    // adding would overflow. The bar separates the pieces, so no piece can contain one.
    const QStringList pieces =
        u"<|>|<#|&|&amp;|\"|</|<ul>|</ul>|<li>|</font>|</a>|<a href=\"|<e>|\t| |x|\r|<r a=\"-1\">|"
        "<font size=\"2147483647\">|<ind x=\"2147483647\">|<p indent=\"-2147483648\">|"
        "<img src=\"logo\" width=\"99999999\" height=\"99999999\">"_s.split(u'|');
    // Three very long texts come first; work that grows with the square of the length would show
    // here as a test that hardly ends.
    QStringList texts{QString(200'000, u'<'), u"<#"_s.repeated(100'000), u"<e>"_s + QString(50'000, u'W')};
    // The fixed seed gives the same 97 mixed texts on each run, so a failure can be repeated.
    QRandomGenerator random(1);
    while (texts.size() < 100) {
        QString& text = texts.emplace_back();
        for (int count = 0; count < 40; ++count)
            text += pieces[random.bounded(int(pieces.size()))];
    }
    for (const QString& text : std::as_const(texts)) {
        Read(text);
        EXPECT_LE(Layout.Lines.size(), text.size());
        EXPECT_TRUE(Layout.Size.isValid());
        // No pixel is compared; the painting only has to come back.
        Drawn();
    }
}

} // namespace
} // namespace korvale
