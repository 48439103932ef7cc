#pragma once

// The task dialog as a form of our own, for where the operating system has none.

#include "controls/base/Accelerator.h"
#include "controls/base/Form.h"
#include "controls/dialogs/form/MessageFormLayout.h"
#include "controls/skin/SkinInfo.h"

#include <QTimer>

class QPlainTextEdit;
class QProgressBar;

namespace korvale {

class TTaskDialogButton;

class TnvMessageForm : public TForm, public InvSkinSupport {
    Q_OBJECT

public:
    TnvMessageForm(TnvCustomTaskDialog& dialog, QWidget* owner);

    /// Shows the form in the middle of the screen and returns the closing button's number.
    int Execute();

    /// Takes over the dialog's texts and lays the form out again.
    void UpdateDialog();

    void ClickButton(int buttonID);
    void EnableButton(int buttonID, bool enabled);

    bool CloseQuery() override;
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildTaskDialog();
    void AddIcons();
    void AddTexts();
    void AddProgressBar();
    void AddRadioButtons();
    void AddExpandButton();
    void AddVerification();

    void SetExpanded(bool isExpanded);
    const QString& ToggleCaption() const;
    void SetPositions();
    void FocusFirstButton();
    void Tick();
    QString AsText() const;

    TnvCustomTaskDialog& FDialog;
    TMessageFormParts FParts;
    std::optional<TMessageFormButtons> FButtons;
    TMessageFormPlaces FPlaces;
    QPlainTextEdit* FMemo = nullptr;
    QProgressBar* FProgressBar = nullptr;
    TTaskDialogButton* FExpandButton = nullptr;
    TAccelerator FToggleAccelerator{*this};
    QTimer FTimer;
    TnvSkinInfo FSkinInfo;
    bool FIsExpanded = false;
};

} // namespace korvale
