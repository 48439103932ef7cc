#include "controls/editors/TextEdit.h"

#include <QFocusEvent>
#include <QStyleOptionViewItem>

namespace korvale {

namespace {

// Unlike QLineEdit's own limit, this one leaves a longer value that was set from outside whole.
class TTypingValidator : public QValidator {
public:
    TTypingValidator(const TTextEditProperties& properties, const QString& shownText, QObject* parent)
        : QValidator(parent)
        , FProperties(properties)
        , FShownText(shownText)
    {
    }

    State validate(QString& text, int& caret) const override
    {
        if (text == FShownText)
            return Acceptable;
        if (FProperties.CharCase != TEditCharCase::ecNormal)
            text = FProperties.CharCase == TEditCharCase::ecUpperCase ? text.toUpper() : text.toLower();
        const int excess = int(text.size()) - std::max<int>(FProperties.MaxLength, int(FShownText.size()));
        if (FProperties.MaxLength > 0 && excess > 0) {
            caret = std::max(0, caret - excess);
            text.remove(caret, excess);
        }
        return Acceptable;
    }

private:
    const TTextEditProperties& FProperties;
    const QString& FShownText;
};

} // namespace

TCustomEdit* TTextEditProperties::CreateEditor(QWidget* parent)
{
    return new TTextEdit(Shared(this), parent);
}

void TTextEditProperties::Assign(const TEditProperties& source)
{
    using T = TTextEditProperties;
    TEditProperties::Assign(source);
    CopyFrom(source, &T::MaxLength, &T::EchoMode, &T::CharCase, &T::AutoSelect);
}

void TTextEditProperties::PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const
{
    TEditProperties::PrepareCell(cell, value);
    if (*EchoMode != QLineEdit::Normal)
        cell.text.fill(u'●');
}

TTextEdit::TTextEdit(QWidget* parent)
    : TTextEdit(std::make_shared<TTextEditProperties>(), parent)
{
}

TTextEdit::TTextEdit(std::shared_ptr<TTextEditProperties> properties, QWidget* parent)
    : TCustomEdit(std::move(properties), parent)
    , FInnerEdit(new QLineEdit(this))
{
    FInnerEdit->setFrame(false);
    FInnerEdit->setContentsMargins(1, 1, 1, 0);
    FInnerEdit->setValidator(new TTypingValidator(Properties(), FShownText, FInnerEdit));
    connect(FInnerEdit, &QLineEdit::textChanged, this, GuardedSlot<QString>([this](const QString& text) {
        if (text != FShownText)
            TextEdited(text);
    }));
    SetInnerWidget(FInnerEdit);
    TTextEdit::PropertiesChanged();
}

TTextEdit::~TTextEdit()
{
    // The inner edit outlives what the validator looks at.
    FInnerEdit->disconnect(this);
    FInnerEdit->setValidator(nullptr);
}

void TTextEdit::PropertiesChanged()
{
    TCustomEdit::PropertiesChanged();
    FInnerEdit->setReadOnly(!IsTextEditable());
    FInnerEdit->setAlignment(Properties().Alignment);
    FInnerEdit->setEchoMode(Properties().EchoMode);
}

void TTextEdit::SetText(const QString& text)
{
    const std::optional<QVariant> value = Properties().ParseText(text);
    if (!value)
        RaiseValidationError(Properties().ParseErrorText());
    SetEditValue(*value);
}

void TTextEdit::SetEditingText(const QString& text)
{
    FInnerEdit->selectAll();
    FInnerEdit->insert(text);
}

void TTextEdit::Undo()
{
    FInnerEdit->undo();
}

QString TTextEdit::PrepareDisplayValue(const QVariant& value)
{
    return Properties().DisplayText(value);
}

void TTextEdit::ShowEditValue()
{
    ShowText(PrepareDisplayValue(TCustomEdit::EditValue()));
}

void TTextEdit::ShowText(const QString& text)
{
    if (text == FInnerEdit->text())
        return;
    {
        const QSignalBlocker quiet(FInnerEdit);
        FShownText = text;
        FInnerEdit->setText(text);
        FShownText = FInnerEdit->text();
    }
    if (!Focused())
        FInnerEdit->setCursorPosition(0);
    DoChange();
}

void TTextEdit::TextEdited(const QString& text)
{
    // Asking may start a dataset's edit, which shows the field's value anew.
    const int caret = FInnerEdit->cursorPosition();
    const bool canModify = ModifiedAfterEnter() || CanModify();
    if (canModify)
        FShownText = text;
    if (FInnerEdit->text() != FShownText) {
        FInnerEdit->setText(FShownText);
        FInnerEdit->setCursorPosition(caret);
    }
    if (!canModify)
        return;
    SetEditModified(true);
    DoTextEdited();
    DoChange();
}

QVariant TTextEdit::EditingValue() const
{
    return EditModified() ? Properties().ParseText(Text()).value_or(EditValue()) : EditValue();
}

void TTextEdit::ValidateDisplayValue(TEditValidation& validation)
{
    if (!Properties().ParseText(VarToStr(validation.DisplayValue)))
        validation = {validation.DisplayValue, true, Properties().ParseErrorText()};
}

void TTextEdit::AcceptDisplayValue(const QString& text)
{
    const std::optional<QVariant> value = Properties().ParseText(text);
    if (!value)
        RaiseValidationError(Properties().ParseErrorText());
    SetEditModified(false);
    InternalSetEditValue(*value);
}

bool TTextEdit::ValidateEdit(bool raiseOnError)
{
    if (!EditModified())
        return true;
    TEditValidation validation{Text()};
    ValidateDisplayValue(validation);
    DoOnValidate(validation);
    if (!validation.Error) {
        AcceptDisplayValue(VarToStr(validation.DisplayValue));
        return true;
    }
    SelectAll();
    if (raiseOnError)
        RaiseValidationError(validation.ErrorText);
    return false;
}

void TTextEdit::PickValidated(const QVariant& value)
{
    const QString text = Properties().DisplayText(value);
    TEditValidation validation{text};
    DoOnValidate(validation);
    const QString passed = VarToStr(validation.DisplayValue);
    const std::optional<QVariant> chosen = passed == text ? value : Properties().ParseText(passed);
    if (validation.Error || !chosen)
        RaiseValidationError(validation.ErrorText);
    if (PickValue(*chosen) && IsTextEditable())
        SelectAll();
}

bool TTextEdit::InnerEvent(QEvent& event)
{
    if (event.type() != QEvent::FocusIn)
        return TCustomEdit::InnerEvent(event);

    // QLineEdit decides on the selection by the reason; here AutoSelect does.
    const bool isEntering = !Focused() && static_cast<QFocusEvent&>(event).reason() != Qt::MouseFocusReason;
    if (isEntering && Properties().AutoSelect) {
        SelectAll();
    } else if (isEntering) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        static_cast<QObject*>(FInnerEdit)->event(&plain);
        TCustomEdit::InnerEvent(event);
        return true;
    }
    return TCustomEdit::InnerEvent(event);
}

} // namespace korvale
