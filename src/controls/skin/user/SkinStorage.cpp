// How the skin controller keeps skins in the database and in files.

#include "component/nvdatabase/Dataset.h"
#include "controls/skin/user/SkinController.h"
#include "controls/skin/user/SkinXml.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QXmlStreamReader>

namespace korvale {

namespace {

// These conditions alone match every named skin of one user, which is what Skins() lists; the
// other statements narrow them to one skin through NamedRow().
constexpr QStringView UserRows = u" where acUserId = :acUserId and acType = :acType and acKey = :acKey";

QString NamedRow()
{
    return UserRows.toString() + u" and acKey1 = :acKey1"_s;
}

/// With those of the parameters filled in that the statement has.
std::unique_ptr<TnvDataset> Statement(const QString& sql, const QString& skinName = {}, const QString& xml = {})
{
    auto statement = std::make_unique<TnvDataset>();
    statement->SetDontHandleException(true);
    statement->SetSQL(sql);
    const std::pair<QString, QString> values[] = {{u"acUserId"_s, SkinUserSettings().UserId}, {u"acType"_s, u"U"_s},
        {u"acKey"_s, u"nvSkins"_s}, {u"acKey1"_s, skinName}, {u"acValue"_s, xml}};
    // One list of values serves every statement because names that the SQL lacks are passed over:
    // the list of names has no acKey1, only the update and the insert have acValue, and the query
    // for the shared skin has no parameters at all.
    for (const auto& [name, value] : values) {
        if (statement->Params().FindParam(name))
            statement->SetParam(name, value);
    }
    return statement;
}

// Collects the first column of each row; no rows give an empty list, which LoadFromDatabase takes
// to mean that the skin is not there.
QStringList SelectTexts(const QString& sql, const QString& skinName = {})
{
    const auto rows = Statement(sql, skinName);
    QStringList texts;
    for (rows->Open(); !rows->Eof(); rows->Next())
        texts.append(rows->Fields()[0].AsString());
    return texts;
}

} // namespace

TSkinUserSettings& SkinUserSettings()
{
    static TSkinUserSettings settings;
    return settings;
}

// Properties that the stored XML does not name keep the value they have in Skin now, not the
// default one. Skin is assigned only after SkinFromXml has returned, so an error while reading
// leaves it untouched.
void TnvSkinController::LoadFromDatabase(const QString& skinName)
{
    QStringList found = SelectTexts(u"select acValue from tSV_UserSetting"_s + NamedRow(), skinName);
    if (found.isEmpty() && SkinUserSettings().AllowSharedSkin) {
        // No user is named here, so rows of several users may match, and the first one returned is
        // used.
        found = SelectTexts(
            u"select acValue from tSV_UserSetting where acKey = 'nvSkins' and acKey1 = 'Solvarin KM' and acType = 'U'"_s);
    }
    if (found.isEmpty())
        LoadDefaultSkin();
    else
        Skin = SkinFromXml(QXmlStreamReader(found.first()), Skin);
}

// The update comes first, and its row count tells whether the skin was there; the insert runs only
// when no row was changed.
void TnvSkinController::SaveToDatabase(const QString& skinName) const
{
    const QString xml = SkinToXml(Skin);
    const auto update = Statement(u"update tSV_UserSetting set acValue = :acValue"_s + NamedRow(), skinName, xml);
    update->Execute();
    if (update->RowsAffected() > 0)
        return;
    Statement(u"insert into tSV_UserSetting (acUserId, acType, acKey, acKey1, acValue)"
              " values (:acUserId, :acType, :acKey, :acKey1, :acValue)"_s,
        skinName, xml)
        ->Execute();
}

void TnvSkinController::DeleteSkin(const QString& skinName) const
{
    Statement(u"delete from tSV_UserSetting"_s + NamedRow(), skinName)->Execute();
}

// The default skin exists without a row, so its name, in any case, is answered without a query.
bool TnvSkinController::SkinExists(const QString& skinName) const
{
    return SameText(skinName, DefaultSkinName)
        || SelectTexts(u"select count(*) as anCount from tSV_UserSetting"_s + NamedRow(), skinName).value(0).toInt()
        > 0;
}

QStringList TnvSkinController::Skins() const
{
    return QStringList(DefaultSkinName.toString())
        + SelectTexts(u"select acKey1 from tSV_UserSetting"_s + UserRows.toString());
}

void TnvSkinController::LoadFromFile(const QString& fileName)
{
    Skin = SkinFromXml(QXmlStreamReader(ReadWholeFile(fileName)), Skin);
}

// SkinToXml writes no XML declaration, and a parser takes such a document as UTF-8, so the bytes
// must be in that encoding.
void TnvSkinController::SaveToFile(const QString& fileName) const
{
    WriteWholeFile(fileName, SkinToXml(Skin).toUtf8());
}

} // namespace korvale
