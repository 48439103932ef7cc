#include "controls/dialogs/form/MessageForm.h"

#include "controls/dialogs/HostModality.h"
#include "controls/dialogs/form/DialogGlyphs.h"
#include "controls/dialogs/form/MessageCaption.h"
#include "controls/dialogs/form/TaskDialogButton.h"
#include "controls/editors/CheckBox.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>

namespace korvale {

namespace {

constexpr TColor BackgroundColor = 0xE5E0D8;
constexpr TColor SeparatorColor = 0xDFDFDF;
constexpr std::chrono::milliseconds TimerInterval{100};

QWidget* CreatePicture(const QImage& image, QWidget* parent)
{
    if (image.isNull())
        return nullptr;
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->adjustSize();
    return picture;
}

bool IsCopyKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).matches(QKeySequence::Copy);
}

} // namespace

TnvMessageForm::TnvMessageForm(TnvCustomTaskDialog& dialog, QWidget* owner)
    : TForm(owner)
    , FDialog(dialog)
{
    setFont(QApplication::font("QMessageBox"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint, dialog.Options.testFlag(doAllowMinimize));
    setWindowTitle(dialog.Title);
    TnvSkinManager::AddSpecialControl(this);
    BuildTaskDialog();
}

void TnvMessageForm::BuildTaskDialog()
{
    FParts.Caption = new TMessageCaption(*this);
    AddIcons();
    AddTexts();
    AddProgressBar();
    AddRadioButtons();
    FButtons.emplace(FDialog, *this);
    AddExpandButton();
    AddVerification();

    // Tab follows the eye, and the custom buttons stand before the common ones.
    QWidget* previous = FParts.RadioButtons.isEmpty() ? FParts.Details : FParts.RadioButtons.last();
    for (QWidget* button : FButtons->Custom() + FButtons->Common())
        setTabOrder(std::exchange(previous, button), button);

    FTimer.callOnTimeout(this, GuardedSlot([this] { Tick(); }));
    FIsExpanded = FDialog.Options.testFlag(doExpandedDefault);
    UpdateDialog();
}

void TnvMessageForm::AddIcons()
{
    const TDialogGlyphs glyphs(devicePixelRatioF());
    FParts.Icon = CreatePicture(FDialog.CustomIcon.isNull() ? glyphs.MainIcon(FDialog.Icon) : FDialog.CustomIcon, this);
    FParts.FooterIcon = CreatePicture(glyphs.FooterIcon(FDialog.FooterIcon), this);
}

void TnvMessageForm::AddTexts()
{
    const auto addText = [this](const QString& name) {
        auto* text = new TDialogText(name, this);
        text->OnLinkClick = [this](const QString& href) { FDialog.FollowLink(href); };
        return text;
    };
    FParts.Instruction = addText(u"Instr"_s);
    FParts.InstructionMemo = FMemo = new QPlainTextEdit(this);
    FParts.Content = addText(u"Content"_s);
    FParts.Details = addText(u"Details"_s);
    FParts.Footer = addText(u"Footer"_s);

    QFont heading = font();
    heading.setPointSize(10);
    heading.setBold(true);
    FParts.Instruction->setFont(heading);
    FMemo->setFont(heading);
    FMemo->setReadOnly(true);
    FMemo->setFrameShape(QFrame::NoFrame);
    FMemo->viewport()->setAutoFillBackground(false);
    FMemo->installEventFilter(this);
}

void TnvMessageForm::AddProgressBar()
{
    if (!FDialog.Options.testAnyFlags(doProgressBar | doProgressBarMarquee))
        return;
    FParts.ProgressBar = FProgressBar = new QProgressBar(this);
    FProgressBar->setObjectName(u"ProgressBar"_s);
    FProgressBar->setTextVisible(false);
    if (FDialog.Options.testFlag(doProgressBarMarquee))
        FProgressBar->setRange(0, 0);
    else
        FProgressBar->setRange(FDialog.ProgressBarMin, FDialog.ProgressBarMax);
    FProgressBar->setValue(FProgressBar->minimum());
}

void TnvMessageForm::AddRadioButtons()
{
    const int chosen = FDialog.DefaultRadioButton < 1 ? FirstRadioButton : FDialog.DefaultRadioButton;
    FDialog.RadioButtonResult = FDialog.Options.testFlag(doNoDefaultRadioButton) ? 0 : chosen;
    QFont small = font();
    small.setPointSize(8);
    for (int index = 0; index < FDialog.RadioButtons.size(); ++index) {
        const int number = FirstRadioButton + index;
        auto* radio = new QRadioButton(FDialog.RadioButtons.at(index), this);
        radio->setObjectName(u"Radio%1"_s.arg(index));
        radio->setFont(small);
        radio->setChecked(number == FDialog.RadioButtonResult);
        connect(radio, &QRadioButton::toggled, this, GuardedSlot<bool>([this, number](bool isChecked) {
            if (!isChecked)
                return;
            FDialog.RadioButtonResult = number;
            if (FDialog.OnDialogRadioClick)
                FDialog.OnDialogRadioClick(number);
        }));
        FParts.RadioButtons << radio;
    }
}

void TnvMessageForm::AddExpandButton()
{
    FParts.ExpandButton = FExpandButton = new TTaskDialogButton(this);
    FExpandButton->setObjectName(u"ExpandButton"_s);
    FExpandButton->resize(19, 19);
    FExpandButton->setFocusPolicy(FDialog.DefaultButton == -1 ? Qt::NoFocus : Qt::TabFocus);
    FExpandButton->OnClick = [this] { SetExpanded(!FIsExpanded); };
}

void TnvMessageForm::AddVerification()
{
    FDialog.VerifyResult = FDialog.Options.testFlag(doVerifyChecked);
    if (FDialog.VerificationText.isEmpty())
        return;
    auto* box = new TnvcxCheckBox(this);
    box->setObjectName(u"Verification"_s);
    box->SetAutoSize(false);
    box->Properties().MultiLine = true;
    box->SetCaption(FDialog.VerificationText);
    box->SetChecked(FDialog.VerifyResult);
    connect(box, &TnvcxCheckBox::EditValueChanged, this, GuardedSlot([this, box] {
        FDialog.VerifyResult = box->Checked();
        if (FDialog.OnDialogVerifyClick)
            FDialog.OnDialogVerifyClick(FDialog.VerifyResult);
    }));
    FParts.Verification = box;
}

int TnvMessageForm::Execute()
{
    // OnDialogCreated may have pressed a button already.
    if (const TModalResult pressed = ModalResult(); pressed != mrNone && CloseQuery())
        return pressed;

    const bool followsOwner = FDialog.DialogPosition == TTaskDialogPosition::dpOwnerFormCenter && parentWidget();
    const QScreen* target = followsOwner ? parentWidget()->screen() : screen();
    move(target->availableGeometry().center() - rect().center());
    FocusFirstButton();
    if (FProgressBar || FDialog.Options.testFlag(doTimer))
        FTimer.start(TimerInterval);
    const THostModality overHost(*this);
    return ShowModal();
}

void TnvMessageForm::FocusFirstButton()
{
    for (QWidget* button : QWidgetList{FButtons->Default()} + FButtons->Custom() + FButtons->Common()) {
        if (button && !button->isHidden() && button->isEnabled() && button->focusPolicy() != Qt::NoFocus) {
            button->setFocus();
            return;
        }
    }
}

void TnvMessageForm::UpdateDialog()
{
    const bool isMarkup = FDialog.Options.testFlag(doHyperlinks);
    FParts.Instruction->SetText(FDialog.Instruction(), false);
    FMemo->setPlainText(FDialog.Instruction());
    FParts.Content->SetText(WithLineBreaks(FDialog.Content()), isMarkup);
    FParts.Details->SetText(FDialog.ExpandedText(), isMarkup);
    FParts.Footer->SetText(WithLineBreaks(FDialog.Footer()), isMarkup);
    SetExpanded(FIsExpanded);
}

void TnvMessageForm::SetExpanded(bool isExpanded)
{
    FIsExpanded = isExpanded;
    FExpandButton->SetPictures(
        std::bind_front(&TDialogGlyphs::Expander, TDialogGlyphs(devicePixelRatioF()), isExpanded));
    FToggleAccelerator.SetCaption(FDialog.ExpandedText().isEmpty() ? QString() : ToggleCaption());
    SetPositions();
}

const QString& TnvMessageForm::ToggleCaption() const
{
    return FIsExpanded ? FDialog.ExpandControlText : FDialog.CollapsControlText;
}

void TnvMessageForm::SetPositions()
{
    FPlaces = TMessageFormLayout(FDialog, *this, FParts, *FButtons).SetPositions(FIsExpanded);
    setFixedSize(FPlaces.Size);
    const QRect room = screen()->availableGeometry();
    if (isVisible() && geometry().bottom() > room.bottom())
        move(x(), std::max(room.top(), room.bottom() - height()));
    update();
}

void TnvMessageForm::ClickButton(int buttonID)
{
    auto* button = qobject_cast<TnvCustomButton*>(FButtons->Find(buttonID));
    if (button && button->isEnabled())
        button->Click();
}

void TnvMessageForm::EnableButton(int buttonID, bool enabled)
{
    if (QWidget* button = FButtons->Find(buttonID))
        button->setEnabled(enabled);
}

bool TnvMessageForm::CloseQuery()
{
    return FDialog.CanClose(ModalResult());
}

void TnvMessageForm::Tick()
{
    if (FDialog.OnDialogTimer)
        FDialog.OnDialogTimer();
    if (!FProgressBar || !FDialog.OnDialogProgress)
        return;
    int position = FProgressBar->value();
    auto state = TTaskDialogProgressState::psNormal;
    FDialog.OnDialogProgress(position, state);
    FProgressBar->setValue(std::clamp(position, FProgressBar->minimum(), FProgressBar->maximum()));
}

QString TnvMessageForm::AsText() const
{
    const QString rule(27, u'-');
    QString buttons;
    for (QString caption : FButtons->PushButtonCaptions())
        buttons += caption.remove(u'&') + u"   "_s;
    return QStringList{rule, windowTitle(), rule, FDialog.Instruction(), rule, buttons, rule, {}}.join(u"\r\n");
}

bool TnvMessageForm::event(QEvent* event)
{
    if (!FToggleAccelerator.IsShortcut(*event))
        return TForm::event(event);
    SetExpanded(!FIsExpanded);
    return true;
}

bool TnvMessageForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FMemo || !IsCopyKey(*event) || FMemo->textCursor().hasSelection())
        return TForm::eventFilter(watched, event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

void TnvMessageForm::closeEvent(QCloseEvent* event)
{
    // Alt+F4 arrives as the window system's request.
    if (event->spontaneous() && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier))
        event->ignore();
    else
        TForm::closeEvent(event);
}

void TnvMessageForm::keyPressEvent(QKeyEvent* event)
{
    if (IsCopyKey(*event)) {
        QApplication::beep();
        QGuiApplication::clipboard()->setText(AsText());
    } else if (FToggleAccelerator.IsDialogKey(*event)) {
        SetExpanded(!FIsExpanded);
    } else {
        TForm::keyPressEvent(event);
        const bool isUnansweredEscape = event->matches(QKeySequence::Cancel) && !event->isAccepted();
        if (isUnansweredEscape && FDialog.Options.testFlag(doAllowDialogCancel))
            Close();
    }
}

void TnvMessageForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && FPlaces.ToggleCaption.contains(event->position().toPoint()))
        SetExpanded(!FIsExpanded);
}

void TnvMessageForm::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!FDialog.ExpandedText().isEmpty())
        QGuiApplication::clipboard()->setText(FDialog.ExpandedText());
}

void TnvMessageForm::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    update();
}

void TnvMessageForm::paintEvent(QPaintEvent*)
{
    const TSkinPainter* skin = FSkinInfo.ActivePainter();
    QPainter painter(this);
    if (skin)
        skin->DrawGroupBoxCaption(painter, FParts.Caption->geometry());
    else
        painter.fillRect(rect(), ToQColor(BackgroundColor));
    DrawHairlines(painter, rect(), AllBorders, ToQColor(clGray));
    if (!FPlaces.ToggleCaption.isEmpty())
        painter.drawText(FPlaces.ToggleCaption,
            Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip, ToggleCaption());
    if (FPlaces.FooterLine >= 0) {
        const QRect lines(2, FPlaces.FooterLine, width() - 4, 2);
        DrawHairlines(painter, lines, Qt::TopEdge, ToQColor(SeparatorColor));
        DrawHairlines(painter, lines, Qt::BottomEdge, Qt::white);
    }
}

} // namespace korvale
