#pragma once

// The check box. In a cell it changes only on a double click, so that choosing a row never changes it.

#include "controls/editors/CellPainter.h"
#include "controls/editors/CustomEdit.h"
#include "controls/editors/IniKey.h"

#include <QImage>

class QCheckBox;

namespace korvale {

enum class TCheckBoxNullStyle { nssUnchecked, nssGrayedChecked };

class TnvcxCustomCheckBoxProperties : public TEditProperties, public ICellPainter {
public:
    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override;
    void PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const override;
    void PaintCell(QPainter& painter, const QStyleOptionViewItem& cell, const QVariant& value) const override;
    std::optional<QVariant> CellInput(const QEvent& event, const QVariant& value) const override;

    Qt::CheckState StateOf(const QVariant& value) const;
    QVariant ValueOf(Qt::CheckState state) const;

    /// The value after a toggle: unchecked, checked and, if allowed, grayed follow each other.
    QVariant Toggled(const QVariant& value) const;

    TSetting<QString> Caption{this};
    TSetting<QVariant> ValueChecked{this, true};
    TSetting<QVariant> ValueUnchecked{this, false};
    TSetting<QVariant> ValueGrayed{this, Null()};
    TSetting<TCheckBoxNullStyle> NullStyle{this, TCheckBoxNullStyle::nssGrayedChecked};

    /// In place of the style's mark: a strip of GlyphCount images for unchecked, checked and grayed, then for the same
    /// three while pressed. A single image shows only while checked.
    TSetting<QImage> Glyph{this};
    TSetting<int> GlyphCount{this, 6};

    TSetting<bool> MultiLine{this}; ///< The caption wraps.
    TSetting<bool> FullFocusRect{this}; ///< Around the whole control, not the caption.
    TSetting<bool> UseAlignmentWhenInplace{this}; ///< Otherwise a cell has the mark in its middle.
    QString DisplayChecked = QStringLiteral("True");
    QString DisplayUnchecked = QStringLiteral("False");
    QString DisplayGrayed;
    bool AllowGrayed = false;

    /// Adds a toggle on the double-click event to a check box that stands alone. One in a cell always behaves so.
    bool ChangeOnDblClick = false;
};

class TnvcxCustomCheckBox : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvcxCustomCheckBox(QWidget* parent = nullptr);
    TnvcxCustomCheckBox(std::shared_ptr<TnvcxCustomCheckBoxProperties> properties, QWidget* parent);

    TnvcxCustomCheckBoxProperties& Properties() const
    {
        return static_cast<TnvcxCustomCheckBoxProperties&>(TCustomEdit::Properties());
    }

    QString Caption() const { return Properties().Caption; }
    void SetCaption(const QString& caption) { Properties().Caption = caption; }

    Qt::CheckState State() const { return Properties().StateOf(EditValue()); }
    void SetState(Qt::CheckState state) { SetEditValue(Properties().ValueOf(state)); }
    bool Checked() const { return State() == Qt::Checked; }
    void SetChecked(bool checked) { SetState(checked ? Qt::Checked : Qt::Unchecked); }

    /// Changes the state as a click does.
    void Toggle();

    bool ChangeOnDblClick() const { return IsInplace() || Properties().ChangeOnDblClick; }

    /// Keeps the width to the caption: a right-aligned check box grows to the left, a centred one not at all.
    /// A multi-line one keeps its width, and its height follows.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return Properties().MultiLine; }
    int heightForWidth(int width) const override;

protected:
    void ShowEditValue() override;
    void PropertiesChanged() override;
    void DblClick() override;
    bool InnerEvent(QEvent& event) override;
    QRect InnerRect() const override { return rect(); }
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitToCaption();

    QCheckBox* FBox;
    bool FAutoSize = true;
};

/// A check box that can keep its state in a settings list.
class TnvcxCheckBox : public TnvcxCustomCheckBox, public TIniKey, public TComponentFlags {
    Q_OBJECT

public:
    using TnvcxCustomCheckBox::TnvcxCustomCheckBox;
    ~TnvcxCheckBox() override;

    void Loaded() override;
};

} // namespace korvale
