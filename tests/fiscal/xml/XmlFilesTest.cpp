/*
 * Runs XML documents and the free XML functions against real files in a temporary folder that
 * lives as long as one test. A typical test writes its input through File, opens it with
 * TnvXMLBase::Open, and then compares bytes on disk, decoded text or the error message that the
 * document keeps. Schema and Stylesheet wrap a fragment in the boilerplate that libxml2 and
 * libxslt need. Failures surface in two ways, as a false result or as an exception, depending on a
 * flag or setting, and the tests cover both. The last test also guards libxml2's error handler,
 * which belongs to the host program and not to this code.
 */
#include "fiscal/Support.h"
#include "fiscal/xml/XMLBase.h"
#include "fiscal/xml/XMLFileTools.h"
#include "fixtures/FakeUserInterface.h"
#include "platform/Files.h"
#include "taxservice/TaxService.h"
#include "taxservice/TrustedAuthority.h"

#include <libxml/parser.h>

#include <QBuffer>

namespace korvale {

using namespace fixtures;
using testing::HasSubstr;

namespace {

class XmlFiles : public testing::Test {
protected:
    // The blank, the non-ASCII letter and the bare percent sign make each path a trial of how
    // names are handed to libxml2: a name taken for a URI without escaping would break at "% ".
    QString Path(const char* name) const { return FFolder.filePath(u"č 100% "_s + QLatin1StringView(name)); }

    // Replaces whatever the name held before, so a test can change a file behind the back of a
    // document that is already open.
    QString File(const char* name, const QByteArray& content) const
    {
        WriteWholeFile(Path(name), content);
        return Path(name);
    }

    static QByteArray Schema(const QByteArray& content)
    {
        return R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)" + content + "</xs:schema>";
    }

    static QByteArray Stylesheet(const QByteArray& content)
    {
        return R"(<x:stylesheet version="1.0" xmlns:x="http://www.w3.org/1999/XSL/Transform"><x:template match="/">)"
            + content + "</x:template></x:stylesheet>";
    }

    QTemporaryDir FFolder;
};

TEST_F(XmlFiles, SavesAndLoadsInEachEncoding)
{
    // Characters that a code page lacks must come out as character references. Windows-1250 has
    // all four, Windows-1252 lacks č (&#269;), and ISO 8859-1 also lacks Š and €. UTF-16 is
    // expected in little-endian order, so č, U+010D, is stored as 0D 01. That entry needs the _ba
    // literal because it contains a zero byte, at which a plain C string would end.
    const std::pair<TnvXMLEncode, QByteArray> cases[] = {
        {TnvXMLEncode::encNone, "<A>čŠé€</A>"},
        {TnvXMLEncode::encWindows1250, "<A>\xE8\x8A\xE9\x80</A>"},
        {TnvXMLEncode::encWindows1252, "<A>&#269;\x8A\xE9\x80</A>"},
        {TnvXMLEncode::encISO8859_1, "<A>&#269;&#352;\xE9&#8364;</A>"},
        {TnvXMLEncode::encUTF16, "\x0D\x01\x60\x01\xE9\x00\xAC\x20"_ba},
    };
    for (const auto& [encoding, bytes] : cases) {
        TnvXMLBase document(u"1.0"_s, encoding);
        document.ValueWrite(u"A"_s, u"čŠé€"_s);
        const QString text = document.XMLText();
        ASSERT_TRUE(document.SaveToFile(Path("a.xml")));
        EXPECT_TRUE(ReadWholeFile(Path("a.xml")).contains(bytes)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"<A>čŠé€</A>"));
        // The text was taken before saving, so this shows that nothing was lost on the way through
        // the file's encoding.
        EXPECT_EQ(TnvXMLBase::Open(Path("a.xml"))->XMLText(), text);
        // Parsing the decoded text, where no encoded bytes are involved, must give the same text
        // again.
        EXPECT_EQ(TnvXMLBase(text).XMLText(), text);
    }
}

TEST_F(XmlFiles, SavesCompactlyAndSaysSo)
{
    TFakeUserInterface user;
    TnvXMLBase document(u"<A>\n <B> b </B>\n</A>"_s);
    // A document made from text has no file name yet, so there is nowhere to save. SaveToFile
    // supplies the name that the later Save relies on.
    EXPECT_FALSE(document.Save());
    ASSERT_TRUE(document.SaveToFile(Path("a.xml"), true));
    // Compact saving drops the white space between elements but keeps the blanks around b, which
    // are content.
    EXPECT_TRUE(ReadWholeFile(Path("a.xml")).endsWith("<A><B> b </B></A>\n"));
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_EQ(user.Messages[0].Text, u"Kreiranje datoteke končano (%1)!"_s.arg(Path("a.xml")));

    document.ValueWrite(u"A.B"_s, u"new"_s);
    EXPECT_TRUE(document.Save());
    // The value was written by the path A.B and is found again by the bare name B.
    EXPECT_EQ(TnvXMLBase::Open(Path("a.xml"))->ValueRead(u"B"_s), u"new"_s);
}

// Only what is built up from nothing, or from a file, repeats an element that is written to again.
TEST_F(XmlFiles, StartsToMultiplyAsTheSourceSays)
{
    const QString file = File("a.xml", "<A/>");
    QByteArray bytes = "<A/>";
    QBuffer stream(&bytes);
    // The buffer must be open before the table below is built, because the document is read from
    // it right there.
    stream.open(QIODevice::ReadOnly);
    // The columns are the document, whether a second write to the same path adds an element, and
    // the only entry its log may hold after creation.
    const std::tuple<std::shared_ptr<TnvXMLBase>, bool, QString> cases[] = {
        {std::make_shared<TnvXMLBase>(u"1.0"_s, u"utf-8"_s), true, u"Create('1.0','utf-8')"_s},
        {std::make_shared<TnvXMLBase>(u"1.0"_s, TnvXMLEncode::encWindows1250), true, u"Create('1.0','windows-1250')"_s},
        {TnvXMLBase::Open(file), true, u"Create('%1','False')"_s.arg(file)},
        {TnvXMLBase::Open(stream), false, u"Create('QBuffer')"_s},
        {std::make_shared<TnvXMLBase>(u"<A/>"_s), false, u"Create('<A/>')"_s},
    };
    for (const auto& [document, multiplies, created] : cases) {
        SCOPED_TRACE(created.toStdString());
        QStringList log;
        document->LOG().GetLog(log);
        EXPECT_EQ(log, QStringList{created});
        EXPECT_EQ(document->AutoMultiply(), multiplies);
        document->ValueWrite(u"A.B"_s, 1);
        document->ValueWrite(u"A.B"_s, 2);
        // Both writes go to A.B. A multiplying document ends up with B=1 and B=2, any other with a
        // single B.
        EXPECT_EQ(document->CountNodes(u"A.B"_s), multiplies ? 2 : 1);
    }
}

TEST_F(XmlFiles, ReportsFilesThatAreMissingOrBroken)
{
    EXPECT_THAT([&] { TnvXMLBase::Open(Path("a.xml")); }, RaisesWith<EXmlError>("a.xml ne obstaja!"));
    EXPECT_THAT([&] { TnvXMLBase::Open(File("b.xml", "<A>")); }, RaisesWith<EXmlError>("Ne ustrezajo strukturi XML"));
    // Constructed this way, a document accepts the name of a file that does not exist, where Open
    // raises an error.
    EXPECT_TRUE(TnvXMLBase(Path("a.xml"), true).IsFileNamed());

    // The file b.xml was left behind by the check above and still holds an unclosed element. With
    // false as the last argument the failure is only returned.
    EXPECT_FALSE(LoadXmlFile(Path("b.xml"), false));
    EXPECT_FALSE(SaveXmlString(Path("b.xml"), "<broken", false));
    // The text is checked before the file is touched, so a refused save leaves the old content in
    // place.
    EXPECT_EQ(ReadWholeFile(Path("b.xml")), "<A>"_ba);
    EXPECT_THAT([&] { SaveXmlString(Path("no/a.xml"), "<A/>", true); }, RaisesWith("Cannot create file"));
}

TEST_F(XmlFiles, ValidatesAgainstASchemaWithIncludes)
{
    // Written without the prefix that Path adds, because the include names plain part.xsd and is
    // resolved relative to the folder of the including schema.
    WriteWholeFile(FFolder.filePath(u"part.xsd"_s), Schema(R"(<xs:element name="A" type="xs:int"/>)"));
    const QString schema = File("a.xsd", Schema(R"(<xs:include schemaLocation="part.xsd"/>)"));
    const auto document = TnvXMLBase::Open(File("a.xml", "<A>1</A>"));
    // Without a schema the answer is invalid, not valid by default, and the message gives the
    // reason.
    EXPECT_FALSE(document->IsValid());
    EXPECT_EQ(document->ErrorValidate().Message, u"Manjka XSD datoteka !"_s);
    ASSERT_TRUE(document->LoadSchema(schema));
    EXPECT_TRUE(document->IsValid());

    // The open document was loaded with 1. The verdict changes because the file under its name
    // does.
    File("a.xml", "\n<!-- -->\n<A>one</A>");
    EXPECT_FALSE(document->IsValid());
    EXPECT_THAT(document->ErrorValidate().Message.toStdString(), HasSubstr("'one' is not a valid value"));
    document->SetRaiseErrors(true);
    // With errors raised, the same verdict arrives as an exception and not as false.
    EXPECT_THROW(document->IsValid(), EXmlError);
    document->SetValidateKind(TnvXMLValidation::vldNone);
    // Without validation the content passes even though it still breaks the schema and errors are
    // still raised.
    EXPECT_TRUE(document->IsValid());

    TnvXMLValidator validator{{}, schema};
    EXPECT_FALSE(validator.Validate());
    EXPECT_EQ(validator.Error, u"Manjka XML datoteka !"_s);
}

TEST_F(XmlFiles, ValidatesWithoutASchemaAgainstTheOneTheDocumentNames)
{
    WriteWholeFile(FFolder.filePath(u"own.xsd"_s), Schema(R"(<xs:element name="A" type="xs:int"/>)"));
    const QByteArray start =
        R"(<A xmlns:i="http://www.w3.org/2001/XMLSchema-instance" i:noNamespaceSchemaLocation="own.xsd">)";
    // An empty schema name means the one that the document itself points to, found next to the
    // document.
    EXPECT_NO_THROW(ValidateXmlFileDoc(File("a.xml", start + "1</A>"), {}));
    EXPECT_THAT([&] { ValidateXmlFileDoc(File("a.xml", start + "one</A>"), {}); },
        RaisesWith<EXmlError>("'one' is not a valid value"));
}

TEST_F(XmlFiles, LoadsExternalEntitiesOnlyToValidateAgainstADtd)
{
    WriteWholeFile(FFolder.filePath(u"secret.txt"_s), "secret");
    WriteWholeFile(FFolder.filePath(u"a.dtd"_s), "<!ELEMENT A (#PCDATA)>");
    const auto document =
        TnvXMLBase::Open(File("a.xml", R"(<!DOCTYPE A SYSTEM "a.dtd" [<!ENTITY e SYSTEM "secret.txt">]><A>&e;</A>)"));
    // Opening leaves the external entity unexpanded, so the content of secret.txt does not get
    // into the value.
    EXPECT_EQ(document->ValueRead(u"A"_s), u""_s);

    document->SetValidateKind(TnvXMLValidation::vldDoc);
    // The internal subset declares no element A, so this can be valid only if a.dtd was read.
    EXPECT_TRUE(document->IsValid()) << document->ErrorValidate().Message.toStdString();
    document->ValueWrite(u"A.Undeclared"_s);
    // The DTD allows A nothing but text, so a child element breaks it.
    EXPECT_FALSE(document->IsValid());
}

TEST_F(XmlFiles, StaysOffTheNetworkWhateverADocumentNames)
{
    const TTrustedAuthority withoutProxy;
    const TTaxService server(TTaxAuthority::Croatian);
    // The loader built into libxml2 speaks http but not https. With the https address the
    // connection count would stay at zero for the wrong reason.
    const QByteArray address = server.Url().toLatin1().replace("https", "http");
    // The address is offered both as a DTD and as a schema location, since either could trigger a
    // download.
    const QString document = File("a.xml",
        "<!DOCTYPE A SYSTEM '" + address + "'><A xmlns:i='http://www.w3.org/2001/XMLSchema-instance'"
            + " i:noNamespaceSchemaLocation='" + address + "'/>");
    EXPECT_THROW(ValidateXmlFileDoc(document, {}), EXmlError);
    EXPECT_FALSE(LoadXsdFile(File("a.xsd", Schema("<xs:include schemaLocation='" + address + "'/>")), false));
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(XmlFiles, Transforms)
{
    const auto document = TnvXMLBase::Open(File("a.xml", "<A>č</A>"));
    const QString stylesheet = File("a.xsl", Stylesheet(R"(<R><x:value-of select="A"/></R>)"));
    QString text;
    document->Transform(stylesheet, text);
    EXPECT_EQ(text, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>č</R>\n"_s);
    // The file variant must produce the same bytes as the text variant, encoded as UTF-8.
    TransformXmlFile(document->FileName(), stylesheet, Path("out.xml"));
    EXPECT_EQ(ReadWholeFile(Path("out.xml")), text.toUtf8());

    const std::pair<QString, const char*> failures[] = {
        {{}, "Manjka XSL datoteka !"},
        {File("b.xsl", Stylesheet(R"(<x:value-of select="(("/>)")), "could not compile"},
        {File("c.xsl", Stylesheet(R"(<x:message terminate="yes">Stop here</x:message>)")), "Stop here"},
    };
    for (const auto& [file, message] : failures) {
        // Seeded afresh for each failure, so an empty text afterwards proves that the
        // transformation cleared it and did not just leave it alone.
        text = u"old"_s;
        document->Transform(file, text);
        EXPECT_EQ(text, QString());
        EXPECT_THAT(document->ErrorTransform().Message.toStdString(), HasSubstr(message));
    }
}

TEST_F(XmlFiles, LeavesTheHostsErrorHandlerInPlaceAndUncalled)
{
    int calls = 0;
    // Counts its calls through the user data pointer, as a captureless lambda is needed for a C
    // callback.
    xmlSetStructuredErrorFunc(&calls, [](void* counter, auto*) { ++*static_cast<int*>(counter); });
    EXPECT_FALSE(LoadXmlString("<broken", false));
    EXPECT_EQ(calls, 0);
    // A direct call to libxml2 proves that the handler is still installed after the library's own
    // parse. A failed parse gives null, which xmlFreeDoc accepts.
    xmlFreeDoc(xmlReadMemory("<broken", 7, nullptr, nullptr, 0));
    EXPECT_GT(calls, 0);
    // The handler points to a local variable and must not outlive this test.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

} // namespace

} // namespace korvale
