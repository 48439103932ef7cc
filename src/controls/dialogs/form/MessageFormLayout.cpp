#include "controls/dialogs/form/MessageFormLayout.h"

#include "controls/dialogs/form/MessageCaption.h"

#include <QScreen>
#include <QStyle>

namespace korvale {

namespace {

constexpr int NorvaneWidth = 400;
constexpr int ZephWidth = 600;
constexpr int IconTop = 24;
constexpr int TextTop = 32;
constexpr int ProgressBarHeight = 12;
constexpr int RadioButtonGap = 4;
constexpr int CommandLinkGap = 2;
constexpr int DetailButtonHeight = 21;
constexpr int RowEndGap = 4;
constexpr int ToggleGap = 6;
constexpr int FooterIconRoom = 24;
constexpr int FooterIconHeight = 20;

// Shares of the screen's height, in per cent, beyond which a text scrolls so that the buttons stay in reach.
constexpr int TallestInstruction = 80;
constexpr int TallestText = 35;

} // namespace

TMessageFormLayout::TMessageFormLayout(const TnvCustomTaskDialog& dialog, QWidget& form, const TMessageFormParts& parts,
    const TMessageFormButtons& buttons)
    : FDialog(dialog)
    , FForm(form)
    , FParts(parts)
    , FButtons(buttons)
    , FUnits(form.font())
    , FScreen(form.screen()->availableSize())
    , FIcon(QPoint(FHorzMargin, FVertMargin + IconTop), parts.Icon ? parts.Icon->size() : QSize(0, 0))
    , FTextLeft(FHorzMargin + (parts.Icon ? FIcon.width() + FHorzSpacing : 0))
    , FWidth(ClientWidth())
{
}

int TMessageFormLayout::ClientWidth() const
{
    switch (FDialog.ButtonStyle) {
    case TTDButtonStyle::bsNorvane:
        return NorvaneWidth;
    case TTDButtonStyle::bsZEPHNorvane:
        return ZephWidth;
    default:
        return std::min(NaturalWidth(), FScreen.width() - 4);
    }
}

int TMessageFormLayout::NaturalWidth() const
{
    int text = 0;
    for (const TDialogText* block : {FParts.Instruction, FParts.Content, FParts.Details, FParts.Footer})
        text = std::max(text, block->TextSize(FScreen.width() / 2).width() + 1);
    for (const QWidget* part : FParts.RadioButtons + (FButtons.CustomAreLinks() ? FButtons.Custom() : QWidgetList()))
        text = std::max(text, part->sizeHint().width());
    if (CustomAreInDetails())
        text = std::max(text, RowWidth(FButtons.Custom()));
    if (FParts.Verification)
        text = std::max(text, FParts.Verification->sizeHint().width());

    const int toggle = HasDetails() ? FParts.ExpandButton->width() + ToggleCaptionWidth() + 2 * FHorzSpacing : 0;
    return std::max({FDialog.NonNativeMinFormWidth, FForm.fontMetrics().horizontalAdvance(FDialog.Title) + 50,
        FTextLeft + text + FHorzMargin, FHorzMargin + toggle + RowWidth(RowButtons()) + FHorzSpacing + RowEndGap});
}

int TMessageFormLayout::ToggleCaptionWidth() const
{
    const auto width = [&](const QString& text) {
        return FForm.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    };
    return std::max(width(FDialog.ExpandControlText), width(FDialog.CollapsControlText));
}

int TMessageFormLayout::RowWidth(const QWidgetList& buttons) const
{
    int width = buttons.isEmpty() ? 0 : -FButtonGap;
    for (const QWidget* button : buttons)
        width += button->width() + FButtonGap;
    return width;
}

bool TMessageFormLayout::CustomAreInDetails() const
{
    return FDialog.CustomButtonsToExpanded && HasDetails() && !FButtons.CustomAreLinks();
}

QWidgetList TMessageFormLayout::RowButtons() const
{
    return FButtons.CustomAreLinks() || CustomAreInDetails() ? FButtons.Common()
                                                             : FButtons.Custom() + FButtons.Common();
}

int TMessageFormLayout::UnderIcon(int width) const
{
    return FHorzMargin + std::max(0, (FIcon.width() - width) / 2);
}

TMessageFormPlaces TMessageFormLayout::SetPositions(bool isExpanded)
{
    Place(*FParts.Caption, {0, 0, FWidth, TMessageCaption::Height});
    if (FParts.Icon)
        Place(*FParts.Icon, FIcon);
    FTop = FVertMargin + TextTop;
    PlaceInstruction();
    PlaceText(*FParts.Content, true);
    if (FParts.Icon)
        FTop = std::max(FTop, FIcon.bottom() + FVertMargin);
    PlaceProgressBar();
    PlaceRadioButtons();
    PlaceDetails(isExpanded);
    PlaceCommandLinks();
    PlaceButtonRow();
    PlaceVerification();
    PlaceFooter();
    FPlaces.Size = {FWidth, FTop + FVertMargin};
    return FPlaces;
}

void TMessageFormLayout::Place(QWidget& part, const QRect& bounds) const
{
    part.setGeometry(QStyle::visualRect(FForm.layoutDirection(), {0, 0, FWidth, 1}, bounds));
    part.show();
}

void TMessageFormLayout::PlaceNext(QWidget& part, const QSize& size, int gap)
{
    Place(part, {QPoint(FTextLeft, FTop), size});
    FTop += size.height() + gap;
}

void TMessageFormLayout::PlaceText(TDialogText& text, bool isWanted)
{
    if (isWanted && !text.Text().isEmpty())
        PlaceNext(text, text.Fit(TextWidth(), MulDiv(FScreen.height(), TallestText, 100)), FVertSpacing);
    else
        text.hide();
}

/// Buttons that do not fit between `left` and `right` go on in a further row.
void TMessageFormLayout::PlaceInRows(
    const QWidgetList& buttons, int left, int right, Qt::AlignmentFlag alignment, int height)
{
    for (QWidgetList rest = buttons; !rest.isEmpty();) {
        QWidgetList row{rest.takeFirst()};
        while (!rest.isEmpty() && RowWidth(row) + FButtonGap + rest.first()->width() <= right - left)
            row << rest.takeFirst();
        int x = alignment == Qt::AlignRight ? std::max(left, right - RowWidth(row)) : left;
        for (QWidget* button : std::as_const(row)) {
            Place(*button, {x, FTop, std::min(button->width(), right - left), height});
            x += button->width() + FButtonGap;
        }
        FTop += height + (rest.isEmpty() ? 0 : FButtonGap);
    }
}

void TMessageFormLayout::PlaceInstruction()
{
    const int tallest = MulDiv(FScreen.height(), TallestInstruction, 100);
    const QSize size = FParts.Instruction->Fit(TextWidth(), tallest);
    const bool needsMemo = size.height() == tallest;
    (needsMemo ? FParts.Instruction : FParts.InstructionMemo)->hide();
    if (FParts.Instruction->Text().isEmpty())
        FParts.Instruction->hide();
    else
        PlaceNext(needsMemo ? *FParts.InstructionMemo : *FParts.Instruction, size, FVertSpacing);
}

void TMessageFormLayout::PlaceProgressBar()
{
    if (!FParts.ProgressBar)
        return;
    Place(*FParts.ProgressBar, {FHorzMargin, FTop, FWidth - 2 * FHorzMargin, ProgressBarHeight});
    FTop += ProgressBarHeight + FVertSpacing;
}

void TMessageFormLayout::PlaceRadioButtons()
{
    for (QWidget* radio : FParts.RadioButtons) {
        const int gap = radio == FParts.RadioButtons.last() ? FVertSpacing : RadioButtonGap;
        PlaceNext(*radio, {TextWidth(), radio->sizeHint().height()}, gap);
    }
}

void TMessageFormLayout::PlaceDetails(bool isExpanded)
{
    PlaceText(*FParts.Details, isExpanded);
    if (!CustomAreInDetails() || FButtons.Custom().isEmpty())
        return;
    if (isExpanded) {
        PlaceInRows(FButtons.Custom(), FTextLeft, FWidth - FHorzMargin, Qt::AlignLeft, DetailButtonHeight);
        FTop += FVertSpacing;
    } else {
        std::ranges::for_each(FButtons.Custom(), &QWidget::hide);
    }
}

void TMessageFormLayout::PlaceCommandLinks()
{
    if (!FButtons.CustomAreLinks())
        return;
    for (QWidget* link : FButtons.Custom()) {
        const int gap = link == FButtons.Custom().last() ? FVertSpacing : CommandLinkGap;
        PlaceNext(*link, {TextWidth(), link->heightForWidth(TextWidth())}, gap);
    }
}

void TMessageFormLayout::PlaceButtonRow()
{
    QWidgetList buttons = RowButtons();
    const int right = FWidth - FHorzSpacing - RowEndGap;

    // Where one row cannot hold them all, the common buttons stay together in the last.
    if (RowWidth(buttons) > right - FHorzMargin && buttons != FButtons.Common() && buttons != FButtons.Custom()) {
        PlaceInRows(FButtons.Custom(), FHorzMargin, right, Qt::AlignRight, FButtonHeight);
        FTop += FButtonGap;
        buttons = FButtons.Common();
    }

    const QSize toggle = FParts.ExpandButton->size();
    const int toggleLeft = UnderIcon(toggle.width());
    const QRect caption(toggleLeft + toggle.width() + ToggleGap, FTop, ToggleCaptionWidth(), FButtonHeight);
    if (HasDetails()) {
        Place(*FParts.ExpandButton, {QPoint(toggleLeft, FTop + (FButtonHeight - toggle.height()) / 2), toggle});
        FPlaces.ToggleCaption = QStyle::visualRect(FForm.layoutDirection(), {0, 0, FWidth, 1}, caption);
        if (buttons.isEmpty())
            FTop += FButtonHeight;
        else if (caption.right() + FButtonGap > right - RowWidth(buttons))
            FTop += FButtonHeight + FButtonGap;
    } else {
        FParts.ExpandButton->hide();
        if (buttons.isEmpty())
            FTop -= FVertSpacing;
    }
    PlaceInRows(buttons, FHorzMargin, right, Qt::AlignRight, FButtonHeight);
}

void TMessageFormLayout::PlaceVerification()
{
    if (!FParts.Verification)
        return;
    const int left = UnderIcon(FParts.ExpandButton->width()) + 3;
    const int width = FWidth - FHorzMargin - left;
    const int height = FParts.Verification->heightForWidth(width);
    Place(*FParts.Verification, {left, FTop + FButtonGap, width, height});
    FTop += FButtonGap + height;
}

void TMessageFormLayout::PlaceFooter()
{
    if (FParts.Footer->Text().isEmpty()) {
        FParts.Footer->hide();
        if (FParts.FooterIcon)
            FParts.FooterIcon->hide();
        return;
    }
    FPlaces.FooterLine = FTop + FVertMargin;
    FTop = FPlaces.FooterLine + FVertSpacing;
    const int left = FParts.FooterIcon ? std::max(FTextLeft, FHorzMargin + FooterIconRoom) : FHorzMargin;
    const QSize size = FParts.Footer->Fit(FWidth - left - FHorzMargin, MulDiv(FScreen.height(), TallestText, 100));
    Place(*FParts.Footer, {QPoint(left, FTop), size});
    if (QWidget* icon = FParts.FooterIcon)
        Place(*icon, {QPoint(UnderIcon(icon->width()), FTop), icon->size()});
    FTop += std::max(size.height(), FParts.FooterIcon ? FooterIconHeight : 0);
}

} // namespace korvale
