#include "forms/timing/DatabaseLogger.h"

#include "component/nvdatabase/Database.h"
#include "controls/buttons/Button.h"
#include "controls/helpers/Comp.h"
#include "controls/helpers/Graphics.h"
#include "forms/exchange/DataExchgFunc.h"

#include <QPushButton>
#include <QSysInfo>

namespace korvale {

namespace {

constexpr QStringView LogButtonStatement =
    u"exec pSY_LogSkinButtons :cPath, :cName, :cClassName, :cOwnerName, :cOwnerClassName, :nWidth, :nHeight, "
    u":cCaption, :nWidthCaption, :cDepartment";

std::unique_ptr<TDatabaseLogger>& InstalledLogger()
{
    static std::unique_ptr<TDatabaseLogger> logger;
    return logger;
}

/// Nothing for a control that is no button.
std::optional<QString> ButtonCaption(const QWidget& control)
{
    if (const auto* button = qobject_cast<const TnvcxButton*>(&control))
        return button->Caption();
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->text();
    return std::nullopt;
}

} // namespace

TDatabaseLogger::TDatabaseLogger() = default;
TDatabaseLogger::~TDatabaseLogger() = default;

TnvDatabase* TDatabaseLogger::GetConnection()
{
    if (Enabled)
        Connect();
    return Enabled ? FConnection.get() : nullptr;
}

void TDatabaseLogger::Connect()
{
    if (FConnection)
        return;
    auto connection = std::make_unique<TnvDatabase>();
    connection->SetServer(Server);
    connection->SetDatabaseName(DatabaseName);
    connection->SetUsername(Username);
    connection->SetPassword(Password);
    connection->SetUseWindowsAuthentication(false);
    try {
        connection->Connect();
        FConnection = std::move(connection);
    } catch (const Exception&) {
        Enabled = false;
    }
}

void TDatabaseLogger::LogButton(QWidget& control)
{
    TnvDatabase* connection = GetConnection();
    if (!connection)
        return;
    // Qt makes a control's parent its owner; what tells buttons apart in the log is their form.
    const QObject* owner = GetOwnerForm(&control);
    const QString caption = ButtonCaption(control).value_or(u"ERR: "_s + ClassNameOf(control));
    try {
        connection->ExecSQL(LogButtonStatement.toString(),
            {TnvComp::ParentPath(control, u'.'), control.objectName(), ClassNameOf(control),
                owner ? owner->objectName() : QString(), owner ? ClassNameOf(*owner) : QString(), control.width(),
                control.height(), caption, TnvGraphics::TextWidth(caption, Font), DepartmentOf(control)});
    } catch (const Exception&) {
        // A diagnostic must not keep a form from opening.
        return;
    }
}

void TDatabaseLogger::LogFormButtons(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (ButtonCaption(*control) && GetOwnerForm(control) == GetOwnerForm(&form))
            LogButton(*control);
    }
}

QString TDatabaseLogger::DepartmentOf(QWidget& control)
{
    const TForm* form = TnvComp::OwnerForm(&control, true);
    auto* pair = form ? form->findChild<TnvDataExchgFunc*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!pair)
        return u"SV"_s;
    return QString::fromLatin1(QMetaEnum::fromType<TnvDept>().valueToKey(static_cast<int>(pair->Params().Dept())));
}

void TDatabaseLogger::LogSQLTiming(TSQLTiming timing)
{
    if (const TnvDatabase* database = FindDefaultDatabase()) {
        timing.Server = database->Server();
        timing.DatabaseName = database->DatabaseName();
    }
    timing.ComputerName = QSysInfo::machineHostName();
    FLastSQLTiming = std::move(timing);
}

TDatabaseLogger* DatabaseLogger()
{
    return InstalledLogger().get();
}

void SetDatabaseLogger(std::unique_ptr<TDatabaseLogger> logger)
{
    InstalledLogger() = std::move(logger);
}

} // namespace korvale
