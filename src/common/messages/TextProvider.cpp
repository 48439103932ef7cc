/*
 * Decodes the embedded catalogue from Windows-1250 into an INI file in memory and looks texts up
 * in the section of the current language. LoadTexts fills FIni, and GetText calls it when that has
 * not happened yet. The GetText that returns a string passes an empty value to the other one, so a
 * missing key yields the error text.
 */
#include "common/messages/TextProvider.h"

#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

namespace korvale {

namespace {

constexpr QStringView CatalogueName = u"NVMSG";
constexpr unsigned char Catalogue[] = {
#include <embedded/NVMSG.ini.inc>
};

} // namespace

QString TMemIniFileEx::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    QString text = TMemIniFile::ReadString(section, key, fallback);
    return text.replace(u"\\\\"_s, u"\\"_s).replace(u"\\r"_s, u"\r"_s).replace(u"\\n"_s, u"\n"_s);
}

TExeIniTextProvider::TExeIniTextProvider(const QString& name, QString languageName)
    : FName(name.size() < 2 ? CatalogueName.toString() : name)
    , FLanguageName(std::move(languageName))
{
}

void TExeIniTextProvider::LoadTexts()
{
    LoadTexts(QString());
}

void TExeIniTextProvider::LoadTexts(const QString& languageName)
{
    // An empty name keeps the current language; any other stays in force for later loads too.
    if (!languageName.isEmpty())
        FLanguageName = languageName;
    if (!SameText(FName, CatalogueName))
        throw EResNotFound(Format(u"Resource %s not found", FName));
    FIni = std::make_unique<TMemIniFileEx>();
    FIni->SetText(FromWindows1250(QByteArrayView(std::begin(Catalogue), std::end(Catalogue))));
}

QString TExeIniTextProvider::GetText(const QString& key)
{
    QString text;
    GetText(text, key);
    return text;
}

void TExeIniTextProvider::GetText(QString& value, const QString& key)
{
    if (!FIni)
        LoadTexts();
    // An entry with an empty text counts as missing: a value of "Save" then stays "Save", and an
    // empty value gets the error text.
    if (const QString text = FIni->ReadString(FLanguageName, key, {}); !text.isEmpty())
        value = text;
    else if (value.isEmpty())
        value = Format(u"Error! Localized text for key \"%s\" in section \"%s\" of \"%s\" has not been found!", key,
            FLanguageName, FName);
}

} // namespace korvale
