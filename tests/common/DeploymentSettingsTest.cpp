#include "common/DeploymentSettings.h"

#include "fixtures/ScopedSettings.h"
#include "platform/Exception.h"
#include "platform/Files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale {

namespace {

using enum TDeploymentSetting;
using fixtures::TScopedEnvironment;

TEST(DeploymentSettings, EnvironmentOverridesTheFileAndTheFileTheDefault)
{
    const QTemporaryDir folder;
    const TScopedEnvironment unset("KORVALE_COUNTRY", std::nullopt);
    EXPECT_EQ(DeploymentSetting(dsCountry, folder.path()), u"1"_s);

    for (const char* text : {"[Korvale]\nKORVALE_COUNTRY=2\n", "korvale_country = 2"}) {
        WriteWholeFile(folder.filePath(u"korvale.ini"_s), text);
        EXPECT_EQ(DeploymentSetting(dsCountry, folder.path()), u"2"_s);
    }

    const TScopedEnvironment set("KORVALE_COUNTRY", "3"_ba);
    EXPECT_EQ(DeploymentSetting(dsCountry, folder.path()), u"3"_s);
}

TEST(DeploymentSettings, ABadNumberIsNamedButNotShown)
{
    const TScopedEnvironment lowest("KORVALE_PASSPHRASE_COUNTER", "-9223372036854775808"_ba);
    EXPECT_EQ(DeploymentSettingInt(dsPassPhraseCounter), std::numeric_limits<qint64>::min());

    const TScopedEnvironment bad("KORVALE_PASSPHRASE_COUNTER", "0x4711"_ba);
    EXPECT_THAT([] { DeploymentSettingInt(dsPassPhraseCounter); },
        testing::ThrowsMessage<EConvertError>(testing::AllOf(
            testing::HasSubstr("KORVALE_PASSPHRASE_COUNTER"), testing::Not(testing::HasSubstr("4711")))));
}

TEST(DeploymentSettings, TheServedCountryIsOneOfTwo)
{
    const std::tuple<QByteArray, int, bool> cases[] = {
        {"1", 1, true}, {"1", 2, false}, {"2", 2, true}, {"2", 1, false}, {"0", 0, false}, {"3", 3, false}};
    for (const auto& [setting, country, served] : cases) {
        const TScopedEnvironment variable("KORVALE_COUNTRY", setting);
        EXPECT_EQ(IsCountry(country), served) << setting.constData() << " " << country;
    }
}

} // namespace

} // namespace korvale
