#pragma once

// A form's handle on the skin: it repaints the form when asked, and lends the painter to the form's bands.

#include <QPointer>
#include <QWidget>

namespace korvale {

class TSkinPainter;

class TSkinFormController : public QObject {
    Q_OBJECT

public:
    /// Owned by the form. Without a form it serves controls that stand on none.
    explicit TSkinFormController(QWidget* form);

    QWidget* Form() const { return FForm; }

    /// Null while no skin is on for the form.
    const TSkinPainter* Painter() const;
    void Refresh();

private:
    QWidget* FForm;
};

} // namespace korvale
