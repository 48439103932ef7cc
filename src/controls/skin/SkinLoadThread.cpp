/*
 * Fetches the user's skin on a thread of its own and hands it to the skin manager when the thread
 * ends. Execute fills the stream and name that OnTerminate reads later. A second thread may wait
 * for this one; it is resumed after the database was asked, and gets the number of a missing skin
 * first.
 */
#include "controls/skin/SkinLoadThread.h"

#include "common/hooks/RedirectedFunctions.h"
#include "common/log/Log.h"
#include "component/nvdatabase/Dataset.h"
#include "controls/skin/SkinManager.h"
#include "platform/NumberText.h"

namespace korvale {

int LoadSkinFromDatabase(QByteArray& stream, QString& skinName)
{
    // Without the setting, number 0 is looked up; if that finds no row, the result 0 does not
    // count as a missing skin.
    const std::optional<int> skinNumber =
        TryStrToInt(GetRedirectedFunctions().RIniReadString(u"ProgramU"_s, u"cxSkinsID"_s, u"0"_s));
    if (!skinNumber)
        return 0;

    TnvDataset skin;
    // A query that failed must not pass for a skin that is missing.
    skin.SetDontHandleException(true);
    skin.SetSQL(u"Select acName, acStream, anLinkId\r from tSV_SetSkinsProgram\r"
                " where anQId = :anQId and acVersion = :acVersion"_s);
    skin.SetParam(u"anQId"_s, *skinNumber);
    skin.SetParam(u"acVersion"_s, u"12.X"_s);
    skin.Open();
    if (skin.IsEmpty())
        return *skinNumber;

    skinName = skin.FieldByName(u"acName"_s).AsString();
    stream = skin.CreateBlobStream(skin.FieldByName(u"acStream"_s), TBlobStreamMode::bmRead)->readAll();
    return 0;
}

TnvSkinLoadThread::TnvSkinLoadThread(std::shared_ptr<TnvThreadBase> newVersionThread)
    : TnvThreadBase(Group)
    , FNewVerisonThread(std::move(newVersionThread))
{
    OnTerminate = [this](TnvThreadBase&) {
        if (FDoApplySkinOnTerminate && !Terminated())
            TnvSkinManager::ApplyNewSkin(FSkinStream, FSkinName);
    };
}

void TnvSkinLoadThread::Execute()
{
    InitializeCOM(true);
    try {
        LoadSkin();
    } catch (const std::exception& error) {
        AddToLogError(error, nullptr, u"LoadSkinFromDatabase"_s);
    }
    // This stands after the catch so that a failed read also lets the waiting thread go on.
    if (FNewVerisonThread)
        FNewVerisonThread->Resume();
    InitializeCOM(false);
}

void TnvSkinLoadThread::LoadSkin()
{
    const int missingSkin = LoadSkinFromDatabase(FSkinStream, FSkinName);
    if (missingSkin != 0 && FNewVerisonThread) {
        // With a thread to take the number, nothing is applied here; without one, the empty stream
        // still goes to ApplyNewSkin.
        FDoApplySkinOnTerminate = false;
        FNewVerisonThread->SetCustomID(missingSkin);
    }
}

} // namespace korvale
