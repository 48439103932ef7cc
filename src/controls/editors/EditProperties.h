#pragma once

// The settings of an editor, apart from the editor. A grid column has properties and no editor: it shows its cells
// through them, and the editor that it opens in a cell shares them.

#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QStyleOptionViewItem;

namespace korvale {

class TCustomEdit;
class TEditProperties;

/// One setting. It reads as its value, and assigning to it tells the editors: `edit.Properties().MaxLength = 255`.
template <typename T>
class TSetting {
public:
    explicit TSetting(TEditProperties* owner, T value = {})
        : FOwner(owner)
        , FValue(std::move(value))
    {
    }
    TSetting(const TSetting&) = delete;

    TSetting& operator=(T value);
    TSetting& operator=(const TSetting& other) { return this == &other ? *this : *this = other.FValue; }

    operator const T&() const { return FValue; }
    const T& operator*() const { return FValue; }
    const T* operator->() const { return &FValue; }

    /// Changes part of the value: `Items.Change([](QStringList& items) { items.sort(); })`.
    template <typename TChange>
    void Change(TChange change)
    {
        T value = FValue;
        change(value);
        *this = std::move(value);
    }

private:
    TEditProperties* FOwner;
    T FValue;
};

enum class TEditButtonKind { bkDown, bkEllipsis, bkGlyph, bkText };

struct TEditButton {
    TEditButtonKind Kind = TEditButtonKind::bkDown;
    int Tag = 0;
    QIcon Glyph = {};
    QString Caption = {};
    QString Hint = {};
    int Width = 0; ///< 0 for the usual width.
    bool LeftAlignment = false;
    bool Visible = true;
    bool Enabled = true;
};

/// What the user entered, on its way to becoming the value. A handler may change it or flag an error.
struct TEditValidation {
    QVariant DisplayValue;
    bool Error = false;
    QString ErrorText = {};
};

using TEditEvent = std::function<void(TCustomEdit& sender)>;

/// Create these with std::make_shared.
class TEditProperties : public QObject, public std::enable_shared_from_this<TEditProperties> {
    Q_OBJECT

public:
    /// A new editor of the matching class, which shares these properties.
    virtual TCustomEdit* CreateEditor(QWidget* parent) = 0;

    /// Copies what the two classes have in common.
    virtual void Assign(const TEditProperties& source);

    virtual QString DisplayText(const QVariant& value) const;

    /// Fills in how a cell that is not being edited shows `value`.
    virtual void PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const;

    /// The value that a click or a key gives a cell without its editor being opened, if any.
    virtual std::optional<QVariant> CellInput(const QEvent& event, const QVariant& value) const;

    /// -1 if no button has the tag.
    int IndexOfButton(int tag) const;
    void AddButton(const TEditButton& button);
    void RemoveButtons(int tag);

    TSetting<bool> ReadOnly{this};
    TSetting<Qt::Alignment> Alignment{this, Qt::AlignLeft};
    TSetting<QList<TEditButton>> Buttons{this};
    QKeySequence ClearKey;
    bool ImmediatePost = false; ///< A value picked from a list or toggled is posted at once.
    bool ValidateOnEnter = true;
    bool BeepOnError = false;

    TEditEvent OnChange; ///< What the editor shows has changed, as with each key typed.
    TEditEvent OnEditValueChanged;
    std::function<void(TCustomEdit& sender, TEditValidation& validation)> OnValidate;
    std::function<void(TCustomEdit& sender, int buttonIndex)> OnButtonClick;

Q_SIGNALS:
    void Changed();

protected:
    template <typename TProperties>
    std::shared_ptr<TProperties> Shared(TProperties*)
    {
        return std::static_pointer_cast<TProperties>(shared_from_this());
    }

    /// For Assign: copies the members if `source` is of their class.
    template <typename TProperties, typename... TMembers>
    void CopyFrom(const TEditProperties& source, TMembers TProperties::*... members)
    {
        if (const auto* same = dynamic_cast<const TProperties*>(&source))
            ((static_cast<TProperties*>(this)->*members = same->*members), ...);
    }
};

template <typename T>
TSetting<T>& TSetting<T>::operator=(T value)
{
    FValue = std::move(value);
    Q_EMIT FOwner->Changed();
    return *this;
}

} // namespace korvale
