#pragma once

// A command link of the message form: a heading and further lines beside a picture, in one of three styles.
// Without a caption it is just the picture.

#include "controls/buttons/Button.h"
#include "controls/dialogs/TaskDialogTypes.h"

namespace korvale {

class TTaskDialogButton : public TnvCustomButton {
    Q_OBJECT

public:
    explicit TTaskDialogButton(QWidget* parent = nullptr);

    /// Gives each state its picture.
    void SetPictures(const std::function<QImage(TnvButtonState)>& pictureOf);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    TTDButtonStyle ButtonStyle = TTDButtonStyle::bsOldDefault;
    QFont HeadingFont;
    bool AutoFocus = false; ///< Takes the focus when the mouse enters.

    // Of bsOldDefault.
    TColor TextColor = clWindowText;
    TColor BorderColor = clNone;
    TColor BorderColorHot = clNone;
    TColor BorderColorDown = clNone;

    QImage Picture;
    QImage PictureHot;
    QImage PictureDown;
    QImage PictureDisabled;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    struct TLine {
        QString Text;
        QFont Font;
        QSize Size;
    };

    QList<TLine> Lines(int width) const;
    static int HeightOf(const QList<TLine>& lines);
    int PictureLeft() const;
    int TextLeft() const;
    bool IsLit() const;
    const QImage& CurrentPicture() const;
    QColor CurrentTextColor() const;
    void PaintFace(QPainter& painter) const;

    void PaintOldFace(QPainter& painter) const;
    void PaintCaption(QPainter& painter) const;
};

} // namespace korvale
