/*
 * Pins down how an XML document is addressed by dotted paths for writing, reading, counting,
 * searching and deleting. In a path a dot steps down, a number in brackets picks among elements of
 * one name, counted from 0, and a semicolon leads to an attribute. Many cases compare the whole
 * markup after the calls, which also shows that refused calls left nothing behind. The last ones
 * cover closing a document by its number and the text helpers of TCNXML.
 */
#include "fiscal/xml/XMLBase.h"

#include "fiscal/Support.h"
#include "fiscal/xml/CNXML.h"
#include "platform/Variant.h"

#include <QBuffer>

namespace korvale {

using namespace fixtures;

namespace {

QString Markup(const TnvXMLBase& document)
{
    return document.XMLText().section(u'\n', 1).trimmed();
}

TEST(XMLBase, WritesWherePathsAndSwitchesSay)
{
    // Multiply decides whether the last step of a path adds a new element or overwrites an
    // existing one; Group puts a new element behind the others of its name, not at the end of its
    // parent.
    struct TCase {
        const char16_t* Before;
        bool Multiply;
        bool Group;
        const char16_t* Path;
        const char16_t* After;
    };
    // Some rows traced: a.b without Multiply ignores case, finds the last B and replaces its 2.
    // B[2] under an empty A first adds two empty B, as index 2 is the third place. B[1] with
    // Multiply goes in before the B that held 2. [B]N lands after the last B and [-C]N before the
    // first C. Parentheses keep a dot as part of a name, and a new element without a prefix takes
    // that of its parent.
    const TCase cases[] = {
        {u"", true, false, u"A.B.C", u"<A><B><C>x</C></B></A>"},
        {u"<A><B>1</B><C/></A>", true, false, u"A.B", u"<A><B>1</B><C/><B>x</B></A>"},
        {u"<A><B>1</B><B>2</B></A>", false, false, u"a.b", u"<A><B>1</B><B>x</B></A>"},
        {u"<A><B/><B/></A>", true, false, u"B.C", u"<A><B/><B><C>x</C></B></A>"},
        {u"<A/>", true, false, u"A", u"<A>x</A>"},
        {u"<A/>", true, false, u"A.B[2]", u"<A><B/><B/><B>x</B></A>"},
        {u"<A><B>1</B><B>2</B></A>", true, false, u"A.B[1]", u"<A><B>1</B><B>x</B><B>2</B></A>"},
        {u"<A><B/><C/></A>", false, false, u"A.B[1]", u"<A><B/><C/><B>x</B></A>"},
        {u"<A><B/><C/></A>", false, true, u"A.B[1]", u"<A><B/><B>x</B><C/></A>"},
        {u"<A><B/><B/><C/></A>", false, false, u"A.[B]N", u"<A><B/><B/><N>x</N><C/></A>"},
        {u"<A><B/><C/></A>", false, false, u"A.[+B]N", u"<A><B/><N>x</N><C/></A>"},
        {u"<A><B/><C/><C/></A>", false, false, u"A.[-C]N", u"<A><B/><N>x</N><C/><C/></A>"},
        {u"<A><B/></A>", true, false, u"A.B;id", uR"(<A><B id="x"/></A>)"},
        {u"<A/>", true, false, u"A.(a.b)", u"<A><a.b>x</a.b></A>"},
        {uR"(<p:A xmlns:p="P" xmlns:q="Q"/>)", true, false, u"A.B.q:C",
            uR"(<p:A xmlns:p="P" xmlns:q="Q"><p:B><q:C>x</q:C></p:B></p:A>)"},
    };
    for (const TCase& row : cases) {
        TnvXMLBase document(QString::fromUtf16(row.Before));
        document.SetAutoMultiply(row.Multiply);
        document.SetAutoGroup(row.Group);
        document.ValueWrite(QString::fromUtf16(row.Path), u"x"_s);
        EXPECT_EQ(Markup(document), QString::fromUtf16(row.After));
    }
}

TEST(XMLBase, WritesValuesAsTextAndRefusesWhatXmlCannotHold)
{
    TnvXMLBase document(u"1.0"_s, QString());
    // A document started from nothing adds elements by default, while one read from text does not,
    // as ReadsAndCounts checks. With the switch off, the writes below go to one and the same B.
    EXPECT_TRUE(document.AutoMultiply());
    document.SetAutoMultiply(false);
    // The value is taken as text, so its ampersand is escaped once more. Writing Null afterwards
    // leaves it as it is, and a blank given to ValueWriteNotEmpty creates no C.
    document.ValueWrite(u"A.B"_s, u"<č &amp;>"_s);
    document.ValueWrite(u"A.B"_s, Null());
    document.ValueWrite(u"A.B"_s, 7, u"n"_s);
    EXPECT_FALSE(document.ValueWriteNotEmpty(u"A.C"_s, u" "_s));

    EXPECT_THROW(document.ValueWrite(u"A"_s, u"would drop B"_s), EXmlError);
    EXPECT_THROW(document.ValueWrite(u"A.B"_s, u"a\x01"_s), EXmlError);
    EXPECT_THROW(document.ValueWrite(u"A.no name"_s), EXmlError);
    EXPECT_THROW(document.ValueWrite(u"A.B[-1]"_s), EXmlError);
    EXPECT_EQ(document.XMLText(),
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A><B n=\"7\">&lt;č &amp;amp;&gt;</B></A>\n"_s);
}

TEST(XMLBase, WritesNamespaces)
{
    TnvXMLBase document(u"1.0"_s, TnvXMLEncode::encUTF8);
    document.NodeNameSpace(u"A"_s, u"p"_s, u"P");
    document.DeclareNamespace(u"A"_s, u"q"_s, u"Q");
    document.NodeNameSpace(u"A.B.C"_s, u"q"_s, u"Q");
    document.NodeNameSpace(u"A.D"_s, {}, u"R");
    // An attribute without a prefix gets the one already declared for its namespace, here q; a
    // prefix not yet known is declared on the element itself, as s is on B. B was created on the
    // way to C and took p from A.
    document.AttributeNameSpace(u"A.B"_s, u"known"_s, 1, u"Q");
    document.AttributeNameSpace(u"A.B"_s, u"s:named"_s, 2, u"S");
    EXPECT_EQ(Markup(document),
        uR"(<p:A xmlns:p="P" xmlns:q="Q"><p:B xmlns:s="S" q:known="1" s:named="2"><q:C/></p:B><D xmlns="R"/></p:A>)"_s);
}

// A declaration holds the name as it stands, so these would read back as other names, or not as XML at all.
TEST(XMLBase, RefusesNamespaceNamesThatADeclarationCannotHold)
{
    const std::pair<const char*, QString> cases[] = {
        {"LessThan", u"urn:r:Item><s:Item n=Note/>"_s},
        {"Ampersand", u"urn:a?b=1&c=2"_s},
        {"LineBreak", u"urn:a\nb"_s},
        {"Tab", u"urn:a\tb"_s},
        {"ControlCharacter", u"urn:\x01"_s},
        {"EmptyForAPrefix", u""_s},
    };
    for (const auto& [name, namespaceUri] : cases) {
        TnvXMLBase document(u"<A/>"_s);
        EXPECT_THROW(document.DeclareNamespace(u"A.B"_s, u"p"_s, namespaceUri), EXmlError) << name;
        EXPECT_THROW(document.ValueWrite(u"A"_s, namespaceUri, u"xmlns:q"_s), EXmlError) << name;
        // An empty name may not be bound to a prefix, but XML allows it for the default namespace,
        // so the calls without a prefix leave that row out.
        if (!namespaceUri.isEmpty()) {
            EXPECT_THROW(document.NodeNameSpace(u"A.C"_s, {}, namespaceUri), EXmlError) << name;
            EXPECT_THROW(document.AttributeNameSpace(u"A"_s, u"n"_s, 1, namespaceUri), EXmlError) << name;
        }
        EXPECT_EQ(TnvXMLBase(document.XMLText()).XMLText(), document.XMLText()) << name;
    }
}

TEST(XMLBase, KeepsTheReservedPrefixesToThemselves)
{
    TnvXMLBase document(u"<A/>"_s);
    EXPECT_THROW(document.ValueWrite(u"xmlns:r"_s, u"x"_s), EXmlError);
    EXPECT_THROW(document.DeclareNamespace(u"A"_s, u"xmlns"_s, u"urn:x"), EXmlError);
    EXPECT_THROW(document.DeclareNamespace(u"A"_s, u"xml"_s, u"urn:x"), EXmlError);
    // The rule holds both ways: xml takes no other name, and its name takes no other prefix. The
    // right pair is accepted below and writes nothing, because XML binds it from the start.
    EXPECT_THROW(document.DeclareNamespace(u"A"_s, u"x"_s, u"http://www.w3.org/XML/1998/namespace"), EXmlError);
    EXPECT_THROW(document.DeclareNamespace(u"A"_s, {}, u"http://www.w3.org/2000/xmlns/"), EXmlError);
    document.DeclareNamespace(u"A"_s, u"xml"_s, u"http://www.w3.org/XML/1998/namespace");
    EXPECT_EQ(Markup(document), u"<A/>"_s);
}

TEST(XMLBase, ReadsAndCounts)
{
    const TnvXMLBase document(uR"(<s:Envelope xmlns:s="S"> <s:Body> <X n="1">a</X> <Y/> <X><![CDATA[<b>]]></X>
        </s:Body></s:Envelope>)"_s);
    EXPECT_FALSE(document.AutoMultiply());
    // Case and prefix are ignored in the steps, so body.other:x finds X. An empty element reads as
    // an empty string, a missing attribute as Null, and a missing element or one with only child
    // elements as Unassigned; the log below tells these last two apart.
    const std::pair<QString, QVariant> cases[] = {{u"Envelope.Body.X"_s, u"a"_s}, {u"body.other:x"_s, u"a"_s},
        {u"Body.X[1]"_s, u"<b>"_s}, {u"Body.X;n"_s, u"1"_s}, {u"Body.Y"_s, u""_s}, {u"Body.X;m"_s, Null()},
        {u"Body.X[2]"_s, Unassigned()}, {u"Body"_s, Unassigned()}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(document.ValueRead(path), expected) << path.toStdString();

    QStringList log;
    document.LOG().GetLog(log);
    EXPECT_EQ(log.last(3),
        (QStringList{u"ValueRead('Body.X','m')"_s, u"ValueRead('Body.X[2]','Node not found')"_s,
            u"ValueRead('Body','Element contains no value')"_s}));

    EXPECT_EQ(document.CountNodes(u"Body.X"_s), 2);
    EXPECT_EQ(document.CountNodes(u"Body.Z"_s), 0);
    const TXMLNode body = document.FindNode(u"Body"_s);
    EXPECT_EQ(TnvXMLBase::NodeIndex(body, u"y"_s, true), 1);
    EXPECT_EQ(TnvXMLBase::NodeIndex(body, u"X"_s, false), 3);
    EXPECT_EQ(TnvXMLBase::NodeIndex(body, u"Z"_s, true), -1);
}

TEST(XMLBase, WalksAllValues)
{
    TnvXMLBase document(uR"(<A> <B n="1">b</B> <C><D/>tail</C> </A>)"_s);
    QStringList names;
    QStringList values;
    document.ReadValues({}, names, values);
    document.ReadValues(u"A.Missing"_s, names, values);
    // Attributes come before the value of their element, and children before their parent. A has
    // only white space of its own and is left out, while the missing path still adds a name with
    // an empty value, so the two lists keep equal length.
    EXPECT_EQ(names.join(u' '), u"A.B;n A.B A.C.D A.C A.Missing"_s);
    EXPECT_EQ(values.join(u'|'), u"1|b||tail|"_s);
}

TEST(XMLBase, FindsOneMatchAfterAnother)
{
    TnvXMLBase document(uR"(<A><L><N k="">1</N></L><G><L><N>2</N></L></G><N>no</N><L><N k="">3</N></L></A>)"_s);
    const auto allMatches = [&](const QString& attribute) {
        QString texts;
        // Each call goes on from the previous match, and the null node at the end stops the loop;
        // the next search starts from the beginning again. L.N matches at any depth, and an
        // attribute counts even when empty, which gives 1 and 3 for k.
        while (const TXMLNode found = document.FindPath(u"L.N"_s, attribute))
            texts += found.Text();
        return texts;
    };
    EXPECT_EQ(allMatches({}), u"123"_s);
    EXPECT_EQ(allMatches(u"k"_s), u"13"_s);
    EXPECT_FALSE(document.FindPath({}));
}

TEST(XMLBase, DeletesAllButTheDocumentElement)
{
    TnvXMLBase document(uR"(<A n="1"><B>b</B><C/></A>)"_s);
    const TXMLNode deleted = document.FindNode(u"B"_s);
    EXPECT_FALSE(document.Delete(u"A"_s));
    EXPECT_FALSE(document.Delete(u"A.Z"_s));
    EXPECT_TRUE(document.Delete(u"A;n"_s));
    EXPECT_TRUE(document.Delete(u"A.B"_s));
    EXPECT_EQ(Markup(document), u"<A><C/></A>"_s);
    EXPECT_EQ(deleted.Text(), u"b"_s);
}

TEST(XMLBase, TakesTextThatIsNotXmlButNoSuchStream)
{
    const TnvXMLBase document(u"<A>broken"_s);
    // The constructor keeps text that does not parse and gives it back unchanged, whereas opening
    // a stream with such bytes raises.
    EXPECT_TRUE(document.IsEmpty());
    EXPECT_EQ(document.ValueRead(u"A"_s), Unassigned());
    EXPECT_EQ(document.XMLText(), u"<A>broken"_s);

    for (QByteArray bytes : {"<A>broken"_ba, "<A>\xE8</A>"_ba, ""_ba}) {
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        EXPECT_THAT([&] { TnvXMLBase::Open(stream); },
            RaisesWith<EXmlError>("Vhodni podatki so napačni!\rNe ustrezajo strukturi XML (QBuffer)!\r\n"));
    }
}

TEST(XMLBase, ClosesOneWrapperByItsNumber)
{
    const TnvXMLBase kept(u"<A/>"_s);
    const TnvXMLBase closed(u"<A/>"_s);
    // The temporary is gone by the end of this line, so its number belongs to no live document,
    // and closing it must not touch the one in kept.
    const int destroyed = TnvXMLBase(u"<A/>"_s).MyClassID();
    TnvXMLBase::Close(closed.MyClassID());
    TnvXMLBase::Close(destroyed);
    EXPECT_TRUE(closed.IsEmpty());
    EXPECT_FALSE(TnvXMLBase::IsOpen(closed.MyClassID()));
    EXPECT_FALSE(kept.IsEmpty());
    EXPECT_TRUE(TnvXMLBase::IsOpen(kept.MyClassID()));
}

TEST(CNXML, JoinsAndQuotes)
{
    EXPECT_EQ(TCNXML::Add2Text(u"a"_s, u"b"_s, u"-"_s, true), u"a-b"_s);
    EXPECT_EQ(TCNXML::Add2Text(u"a"_s, u" "_s, u"-"_s), u"a"_s);
    // A separator inside double quotes still splits, so the second part becomes two items; each
    // item is put in single quotes, and the apostrophe in the last one is doubled.
    EXPECT_EQ(TCNXML::ListQuoteItems(uR"(a b;"c;d')"_s, u';'), uR"('a b';'"c';'d''')"_s);
    EXPECT_EQ(TCNXML::ListQuoteItems(u"'a';b"_s, u';', true), u"a;b"_s);
    EXPECT_EQ(TCNXML::Var2Str(Null(), u"none"_s), u"none"_s);
}

} // namespace

} // namespace korvale
