#pragma once

// Places the parts of the message form, from top to bottom, and shows those that have something to show.

#include "controls/dialogs/DialogUnits.h"
#include "controls/dialogs/form/DialogText.h"
#include "controls/dialogs/form/MessageFormButtons.h"

namespace korvale {

/// The form owns them all.
struct TMessageFormParts {
    QWidget* Caption = nullptr;
    TDialogText* Instruction = nullptr;
    QWidget* InstructionMemo = nullptr; ///< Takes the place of an instruction that is too long for the screen.
    TDialogText* Content = nullptr;
    TDialogText* Details = nullptr;
    TDialogText* Footer = nullptr;
    QWidget* ExpandButton = nullptr;
    QWidgetList RadioButtons;

    // Null where the dialog has none.
    QWidget* Icon = nullptr;
    QWidget* FooterIcon = nullptr;
    QWidget* ProgressBar = nullptr;
    QWidget* Verification = nullptr;
};

/// What the form needs to know of the result.
struct TMessageFormPlaces {
    QSize Size;
    QRect ToggleCaption; ///< Empty without details.
    int FooterLine = -1;
};

class TMessageFormLayout {
public:
    TMessageFormLayout(const TnvCustomTaskDialog& dialog, QWidget& form, const TMessageFormParts& parts,
        const TMessageFormButtons& buttons);

    /// Call it once.
    TMessageFormPlaces SetPositions(bool isExpanded);

private:
    int ClientWidth() const;
    int NaturalWidth() const;
    int ToggleCaptionWidth() const;
    int RowWidth(const QWidgetList& buttons) const;
    bool HasDetails() const { return !FParts.Details->Text().isEmpty(); }
    bool CustomAreInDetails() const;
    QWidgetList RowButtons() const;
    int TextWidth() const { return FWidth - FTextLeft - FHorzMargin; }
    int UnderIcon(int width) const;

    void Place(QWidget& part, const QRect& bounds) const;
    void PlaceNext(QWidget& part, const QSize& size, int gap);
    void PlaceText(TDialogText& text, bool isWanted);
    void PlaceInRows(const QWidgetList& buttons, int left, int right, Qt::AlignmentFlag alignment, int height);

    void PlaceInstruction();
    void PlaceProgressBar();
    void PlaceRadioButtons();
    void PlaceDetails(bool isExpanded);
    void PlaceCommandLinks();
    void PlaceButtonRow();
    void PlaceVerification();
    void PlaceFooter();

    const TnvCustomTaskDialog& FDialog;
    QWidget& FForm;
    const TMessageFormParts& FParts;
    const TMessageFormButtons& FButtons;

    const TDialogUnits FUnits;
    const int FHorzMargin = FUnits.X(8);
    const int FVertMargin = FUnits.Y(8);
    const int FHorzSpacing = FUnits.X(10);
    const int FVertSpacing = FUnits.Y(10);
    const int FButtonHeight = FUnits.Y(14);
    const int FButtonGap = FUnits.X(4);
    const QSize FScreen;
    const QRect FIcon;
    const int FTextLeft;
    const int FWidth;

    int FTop = 0;
    TMessageFormPlaces FPlaces;
};

} // namespace korvale
