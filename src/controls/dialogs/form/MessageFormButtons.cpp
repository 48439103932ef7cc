#include "controls/dialogs/form/MessageFormButtons.h"

#include "controls/dialogs/DialogUnits.h"
#include "controls/dialogs/form/DialogGlyphs.h"
#include "controls/dialogs/form/TaskDialogButton.h"
#include "controls/labels/CustomLabel.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

constexpr int NoDefault = -1;
constexpr int LeastWidth = 60;
constexpr int CaptionRoom = 16;
constexpr TColor LinkTextColor = 0xC45300;
constexpr TColor LinkBorderColor = 0xFFE16C;

constexpr struct {
    TCommonButton Button;
    QStringView Name;
    QStringView Caption;
    TModalResult Result;
} CommonButtonTable[] = {
    {cbOK, u"OK", u"Potrdi", mrOk},
    {cbYes, u"Yes", u"Da", mrYes},
    {cbNo, u"No", u"Ne", mrNo},
    {cbCancel, u"Cancel", u"Prekliči", mrCancel},
    {cbRetry, u"Retry", u"Ponovi", mrRetry},
    {cbClose, u"Abort", u"Zapri", mrAbort},
};

} // namespace

TMessageFormButtons::TMessageFormButtons(TnvCustomTaskDialog& dialog, QWidget& form)
    : FDialog(dialog)
    , FForm(form)
    , FCustomAreLinks(dialog.Options.testFlag(doCommandLinks))
{
    AddCommonButtons();
    for (int index = 0; index < dialog.CustomButtons.size(); ++index)
        AddCustomButton(index);
    for (QWidget* button : FCommon + FCustom)
        button->setFocusPolicy(dialog.DefaultButton == NoDefault ? Qt::NoFocus : Qt::StrongFocus);

    FDefault = ChooseDefault();
    if (FDefault)
        dialog.SetButtonDefault(FDefault, true);
    if (QWidget* cancel = ChooseCancel(); cancel && dialog.Options.testFlag(doAllowDialogCancel))
        dialog.SetButtonCancel(cancel, true);
}

void TMessageFormButtons::AddCommonButtons()
{
    const bool hasNone = !FDialog.CommonButtons && FDialog.CustomButtons.isEmpty();
    const TCommonButtons wanted = hasNone ? cbOK : FDialog.CommonButtons;
    for (const auto& [button, name, caption, result] : CommonButtonTable) {
        if (wanted.testFlag(button)) {
            FCommon << CreatePushButton(caption.toString(), result);
            FCommon.last()->setObjectName(name.toString());
        }
    }
}

void TMessageFormButtons::AddCustomButton(int index)
{
    const QString& caption = FDialog.CustomButtons.at(index);
    const TModalResult result = mrFirstCustom + index;
    FCustom << (FCustomAreLinks ? CreateCommandLink(caption, result) : CreatePushButton(caption, result));
    FCustom.last()->setObjectName(u"Button%1"_s.arg(index));
    if (auto* button = qobject_cast<TnvCustomButton*>(FCustom.last())) {
        button->OnClick = [&dialog = FDialog, result] {
            if (dialog.OnDialogButtonClick)
                dialog.OnDialogButtonClick(result);
        };
    }
}

QWidget* TMessageFormButtons::CreatePushButton(const QString& caption, TModalResult result)
{
    QWidget* button = FDialog.CreateButton(&FForm);
    FDialog.SetButtonCaption(button, caption);
    FDialog.SetButtonModalResult(button, result);
    const int captionWidth = button->fontMetrics().horizontalAdvance(StripAccelerator(caption));
    button->resize(std::max(captionWidth + CaptionRoom, LeastWidth), TDialogUnits(FForm.font()).Y(14));
    FPushButtonCaptions << caption;
    return button;
}

QWidget* TMessageFormButtons::CreateCommandLink(const QString& caption, TModalResult result) const
{
    auto* link = new TTaskDialogButton(&FForm);
    link->SetCaption(caption);
    link->ModalResult = result;
    link->ButtonStyle = FDialog.ButtonStyle;
    link->AutoFocus = FDialog.DefaultButton != NoDefault;
    link->TextColor = LinkTextColor;
    link->BorderColorHot = link->BorderColorDown = LinkBorderColor;
    link->setFont(FForm.font());
    link->HeadingFont = FForm.font();
    link->HeadingFont.setPointSize(11);
    link->HeadingFont.setBold(true);
    if (!FDialog.Options.testFlag(doCommandLinksNoIcon))
        link->SetPictures(std::bind_front(&TDialogGlyphs::Arrow, TDialogGlyphs(FForm.devicePixelRatioF())));
    return link;
}

QWidget* TMessageFormButtons::FirstOf(std::initializer_list<TModalResult> results) const
{
    for (const TModalResult result : results) {
        if (result >= mrFirstCustom && result - mrFirstCustom < FCustom.size())
            return FCustom[result - mrFirstCustom];
        for (QWidget* button : FCommon) {
            if (FDialog.GetButtonModalResult(button) == result)
                return button;
        }
    }
    return nullptr;
}

QWidget* TMessageFormButtons::ChooseDefault() const
{
    switch (FDialog.DefaultButton) {
    case NoDefault:
        return nullptr;
    case mrNone:
        return FirstOf({mrOk, mrYes, mrRetry});
    case mrOk:
        return FirstOf({mrOk, mrYes});
    case mrCancel:
        return FirstOf({mrCancel, mrNo});
    default:
        return FirstOf({FDialog.DefaultButton, mrOk});
    }
}

QWidget* TMessageFormButtons::ChooseCancel() const
{
    return FDialog.DefaultButton == mrNone ? FirstOf({mrCancel, mrNo, mrOk}) : FirstOf({mrCancel});
}

QWidget* TMessageFormButtons::Find(int buttonID) const
{
    return buttonID >= 1 && buttonID <= FCommon.size() ? FCommon[buttonID - 1] : FirstOf({buttonID});
}

} // namespace korvale
