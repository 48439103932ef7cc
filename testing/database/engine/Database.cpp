#include "database/engine/run/Interpreter.h"

#include <QTemporaryDir>

namespace korvale::testdb {
namespace {

// A file, because only with a write-ahead log can sessions read while another writes.
class TFileDatabase final : public IDatabase {
public:
    explicit TFileDatabase(const QString& name)
        : FShared{name, FilePath(FFolder)}
        , FCreator(FShared.Path)
    {
        FCreator.Execute(u"PRAGMA user_version = 1"_s); // the first write fixes the encoding
    }

    std::unique_ptr<ISession> OpenSession(const TLogin& login) override
    {
        return std::make_unique<TInterpreter>(FShared, login);
    }

private:
    static QString FilePath(const QTemporaryDir& folder)
    {
        if (!folder.isValid())
            throw std::runtime_error("No folder for the database: " + folder.errorString().toStdString());
        return folder.filePath(u"data.sqlite"_s);
    }

    QTemporaryDir FFolder;
    TSharedState FShared;
    TStorage FCreator; // keeps the log's index alive between sessions
};

} // namespace

std::unique_ptr<IDatabase> CreateDatabase(const QString& name)
{
    return std::make_unique<TFileDatabase>(name);
}

} // namespace korvale::testdb
