#pragma once

// Reads the user's skin from the default database in the background, and applies it on the user-interface thread.

#include "component/nvdatabase/threads/ThreadBase.h"

namespace korvale {

/// Reads the skin that the setting cxSkinsID names. Returns that number if the database has no such skin, and otherwise
/// 0, also for a setting that is no number. Throws if the database cannot be read.
int LoadSkinFromDatabase(QByteArray& stream, QString& skinName);

class TnvSkinLoadThread : public TnvThreadBase {
public:
    static constexpr int Group = 4;

    /// `newVersionThread`, which may be null, is resumed once the database has been asked.
    explicit TnvSkinLoadThread(std::shared_ptr<TnvThreadBase> newVersionThread);

protected:
    void Execute() override;

private:
    void LoadSkin();

    std::shared_ptr<TnvThreadBase> FNewVerisonThread;
    QByteArray FSkinStream;
    QString FSkinName;
    bool FDoApplySkinOnTerminate = true;
};

} // namespace korvale
