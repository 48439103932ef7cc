#pragma once

// The one-line editor, and the base of every editor whose value is entered as text. With buttons in its properties it
// is a button edit.

#include "controls/editors/CustomEdit.h"

#include <QLineEdit>

namespace korvale {

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TTextEditProperties : public TEditProperties {
public:
    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    void PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const override;

    /// The value that a text stands for; nothing if it stands for none.
    virtual std::optional<QVariant> ParseText(const QString& text) const { return text; }

    /// What the user is told then; empty for the general message.
    virtual QString ParseErrorText() const { return {}; }

    TSetting<int> MaxLength{this}; ///< How much can be typed; 0 for no limit.
    TSetting<QLineEdit::EchoMode> EchoMode{this, QLineEdit::Normal};
    TEditCharCase CharCase = TEditCharCase::ecNormal;
    bool AutoSelect = true; ///< The text is selected when the keyboard brings the focus.
};

class TTextEdit : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TTextEdit(QWidget* parent = nullptr);
    TTextEdit(std::shared_ptr<TTextEditProperties> properties, QWidget* parent);
    ~TTextEdit() override;

    TTextEditProperties& Properties() const { return static_cast<TTextEditProperties&>(TCustomEdit::Properties()); }
    QLineEdit& InnerEdit() const { return *FInnerEdit; }

    /// What is shown, validated or not.
    QString Text() const { return FInnerEdit->text(); }

    /// Sets the value that the text stands for. Raises EEditValidationError if it stands for none.
    virtual void SetText(const QString& text);

    /// Changes the text as typing would.
    void SetEditingText(const QString& text);

    void SelectAll() { FInnerEdit->selectAll(); }

    /// Takes back the last typing.
    virtual void Undo();

    QVariant EditingValue() const override;
    bool ValidateEdit(bool raiseOnError = true) override;
    bool IsEditClass() const override { return true; }

protected:
    /// The text for a value.
    virtual QString PrepareDisplayValue(const QVariant& value);

    /// Checks the entry before OnValidate sees it.
    virtual void ValidateDisplayValue(TEditValidation& validation);

    /// Makes an entry that has passed the value.
    virtual void AcceptDisplayValue(const QString& text);

    /// The user has changed the text: by a key, the clipboard or a drop.
    virtual void DoTextEdited() { }

    /// Whether the text can be typed at all, as it cannot in a fixed list.
    virtual bool IsTextEditable() const { return !ReadOnly(); }

    /// PickValue for what was chosen in a popup, once OnValidate has seen its text. Raises if that is refused.
    void PickValidated(const QVariant& value);

    /// Shows a text and changes neither the value nor the modified states.
    void ShowText(const QString& text);

    void ShowEditValue() override;
    void PropertiesChanged() override;
    bool InnerEvent(QEvent& event) override;

private:
    void TextEdited(const QString& text);

    QLineEdit* FInnerEdit;
    QString FShownText;
};

} // namespace korvale
