#pragma once

#include "database/Server.h"
#include "fixtures/SampleCompany.h"
#include "library/Library.h"
#include "library/korvale.h"

#include <gmock/gmock.h>

namespace korvale::fixtures {

// Of the sample company: a stored document, a deleted one between two others, and one far from any.
inline constexpr auto StoredKey = u"1632000000146";
inline constexpr auto DeletedKey = u"1632000000147";
inline constexpr auto UnknownKey = u"1632000000900";

inline constexpr KorvaleDate March5 = 42434 + (8 * 3600 + 7 * 60 + 6) / 86400.0; // 2016, at 08:07:06

inline QString Text(KorvaleText text)
{
    return text ? QString::fromUtf16(text) : u"a null pointer"_s;
}

inline KorvaleText Wide(const QString& text)
{
    return reinterpret_cast<KorvaleText>(text.utf16());
}

inline std::string LastError()
{
    return Text(GetLastErrorText()).toStdString();
}

// A server with the sample company, and the exports as they are after loading.
class TCompanyTest : public testing::Test {
protected:
    TCompanyTest() { Server.RunScript(TSampleCompany::Script()); }
    ~TCompanyTest() override { FinalizeLibrary(); }

    void LogIn(decltype(Init)* init = Init)
    {
        const testdb::TServerOptions& options = Server.Options();
        init(Wide(Server.Address()), Wide(options.Database), Wide(options.User), Wide(options.Password));
    }

    // What openssl makes of a document of type 3200 issued at March5.
    static QString ExpectedMark(int fiscalNumber, QStringView amount = u"12.50")
    {
        return TSampleCompany::ReferenceMark(
            u"1234567805.03.2016 08:07:06%1TRGOVINA1BLAG1%2"_s.arg(QString::number(fiscalNumber), amount));
    }

    TSampleCompany Company;
    testdb::TServer Server;
};

} // namespace korvale::fixtures
