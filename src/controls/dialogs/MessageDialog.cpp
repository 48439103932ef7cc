#include "controls/dialogs/MessageDialog.h"

#include "common/lib/Shell.h"
#include "controls/base/Application.h"
#include "controls/dialogs/TaskDialog.h"
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Windows1250.h"

#include <QFile>
#include <QFileDialog>

namespace korvale {

namespace {

using enum TMsgDlgBtn;
using enum TTaskDialogIcon;

constexpr QStringView SaveCaption = u"Shrani";
constexpr QStringView ShowCaption = u"Prikaži";

/// In the order of TMsgDlgType.
constexpr std::pair<TTaskDialogIcon, QStringView> Kinds[] = {
    {tiWarning, u"Opozorilo"}, {tiError, u"Napaka"}, {tiInformation, u"Informacija"}, {tiQuestion, u"Potrditev"}};

constexpr std::pair<TMsgDlgBtn, TCommonButton> CommonButtonTable[] = {
    {mbYes, cbYes}, {mbNo, cbNo}, {mbOK, cbOK}, {mbCancel, cbCancel}, {mbRetry, cbRetry}};

constexpr std::pair<TMsgDlgBtn, QStringView> CustomButtonTable[] = {{mbAbort, u"Prekini"}, {mbIgnore, u"Prezri"},
    {mbAll, u"Vse"}, {mbNoToAll, u"Ne za vse"}, {mbYesToAll, u"Da za vse"}, {mbHelp, u"Pomoč"}};

constexpr std::pair<TDetailButton, QStringView> DetailButtonTable[] = {{dbSave, SaveCaption}, {dbShow, ShowCaption}};

constexpr std::pair<TExtraButton, QStringView> ExtraButtonTable[] = {{ebWizard, u"Poženi čarovnika"},
    {ebSendToSupport, u"Pošlji napako podporniku"}, {ebRemoteSupport, u"Sproži podporo na daljavo"},
    {ebHelp, u"Pomoč"}};

class TnvTaskDialog : public TnvCustomTaskDialog {
public:
    /// Returns whether any was wanted.
    template <typename TFlags, typename TTable>
    bool AddCustomButtons(TFlags wanted, const TTable& table)
    {
        const qsizetype before = CustomButtons.size();
        for (const auto& [flag, caption] : table) {
            if (wanted.testFlag(flag))
                CustomButtons << caption.toString();
        }
        return CustomButtons.size() > before;
    }

    void CloseAction(bool& canClose) const
    {
        const QString caption = CustomButtons.value(ModalResult - mrFirstCustom);
        if (BugReport.isEmpty() || (caption != SaveCaption && caption != ShowCaption))
            return;
        canClose = false;
        const QString fileName =
            TnvShell::GetTempPath() + u"error_"_s + FormatDateTime(u"ddmmyyyy_hhnnss", Now()) + u".txt"_s;
        try {
            canClose = caption == SaveCaption ? SaveReport(fileName) : ShowReport(fileName);
        } catch (const Exception& error) {
            ShowMessageDialogBasic(ExceptionMessage(error), TMsgDlgType::mtError, mbOK);
        }
    }

    QString BugReport;

private:
    QByteArray ReportText() const
    {
        TStringList lines;
        lines.SetText(BugReport);
        return ToWindows1250(lines.Text());
    }

    bool SaveReport(const QString& proposedName) const
    {
        EnsureApplication();
        const QString fileName = QFileDialog::getSaveFileName(QApplication::activeModalWidget(), {}, proposedName);
        if (!fileName.isEmpty())
            WriteWholeFile(fileName, ReportText());
        return !fileName.isEmpty();
    }

    /// Other users share the temporary folder, and the name is easily guessed, so nothing that stands under it is
    /// written into: not even a link that leads to a file of the user's. It is removed where it can be (a link goes,
    /// not what it leads to), and otherwise the file cannot be created.
    void WriteShownReport(const QString& fileName) const
    {
        QFile::remove(fileName);
        QFile file(fileName);
        const QByteArray text = ReportText();
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
            || file.write(text) != text.size() || !file.flush())
            throw EFCreateError(u"Cannot create file \"%1\". %2"_s.arg(fileName, file.errorString()));
    }

    bool ShowReport(const QString& fileName) const
    {
        WriteShownReport(fileName);
        if (!TnvShell::OpenFile(fileName))
            throw Exception(u"Datoteke %1 ni mogoče odpreti."_s.arg(fileName));
        return true;
    }
};

void AddButtons(TnvTaskDialog& dialog, TMsgDlgButtons buttons, const TMessageExtras& extras)
{
    for (const auto& [button, common] : CommonButtonTable)
        dialog.CommonButtons.setFlag(common, buttons.testFlag(button));
    dialog.AddCustomButtons(buttons, CustomButtonTable);
    if (dialog.AddCustomButtons(extras.DetailButtons, DetailButtonTable)) {
        dialog.BugReport = extras.Details;
        dialog.OnDialogClose = [&dialog](bool& canClose) { dialog.CloseAction(canClose); };
    }
    if (dialog.AddCustomButtons(extras.ExtraButtons, ExtraButtonTable))
        dialog.OnDialogButtonClick = extras.OnButtonClick;
    dialog.DefaultButton = extras.DefaultButton;
}

} // namespace

int ShowMessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, const TMessageExtras& extras)
{
    TnvTaskDialog dialog;
    dialog.SetInstruction(message);
    if (size_t(type) < std::size(Kinds)) {
        dialog.Icon = Kinds[size_t(type)].first;
        dialog.Title = Kinds[size_t(type)].second.toString();
    }
    AddButtons(dialog, buttons, extras);
    dialog.VerificationText = extras.VerifyText;
    if (!extras.ExpandedText.isEmpty()) {
        dialog.SetExpandedText(extras.ExpandedText);
        dialog.CustomButtonsToExpanded = true;
        dialog.ExpandControlText = u"Skrij podrobnosti"_s;
        dialog.CollapsControlText = u"Prikaži podrobnosti"_s;
    }

    // A default button among the details has to be seen. And Escape presses Cancel, as the system's dialog has it.
    dialog.Options.setFlag(doExpandedDefault, extras.DefaultButton >= mrFirstCustom);
    dialog.Options.setFlag(doAllowDialogCancel, buttons.testFlag(mbCancel));
    dialog.Options |= extras.Options;

    const int result = dialog.Execute();
    if (extras.VerifyChecked)
        *extras.VerifyChecked = dialog.VerifyResult;
    return result;
}

int ShowMessageDialogBasic(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton)
{
    return ShowMessageDialog(message, type, buttons, {.DefaultButton = defaultButton});
}

} // namespace korvale
