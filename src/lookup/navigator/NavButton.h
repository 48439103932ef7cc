#pragma once

// One of the record navigator's buttons, which knows its name, hint and glyph.

#include "controls/buttons/Button.h"

#include <array>

namespace korvale {

enum class TNavigate3Btn { nbDelete, nbFirst, nbPrior, nbNext, nbLast, nbPost, nbInsert, nbCopy };
inline constexpr int NavButtonCount = 8;

class TButtonSet {
public:
    /// Bit n stands for the button with ordinal n.
    constexpr explicit TButtonSet(unsigned bits = 0)
        : FBits(bits)
    {
    }
    constexpr TButtonSet(std::initializer_list<TNavigate3Btn> buttons)
    {
        for (const TNavigate3Btn button : buttons)
            *this = With(button);
    }

    constexpr unsigned Bits() const { return FBits; }
    constexpr bool Contains(TNavigate3Btn button) const { return FBits & Bit(button); }
    constexpr TButtonSet With(TNavigate3Btn button) const { return TButtonSet(FBits | Bit(button)); }
    constexpr TButtonSet Without(TNavigate3Btn button) const { return TButtonSet(FBits & ~Bit(button)); }
    constexpr bool operator==(const TButtonSet&) const = default;

private:
    static constexpr unsigned Bit(TNavigate3Btn button) { return 1U << unsigned(button); }

    unsigned FBits = 0;
};

class TNavButton : public TnvcxButton {
    Q_OBJECT

public:
    TNavButton(TNavigate3Btn index, QWidget* navigator);

    TNavigate3Btn Index() const { return FIndex; }
    QString DefaultHint() const;

    /// The navigator holds the focus for its buttons, and has one of them show it.
    void SetShowsFocus(bool showsFocus);

    std::function<void()> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TNavigate3Btn FIndex;
    bool FShowsFocus = false;
};

} // namespace korvale
