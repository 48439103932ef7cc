#pragma once

// Translates the texts of Qt's own buttons, context menus, and file and print dialogs into Slovenian.

#include <QTranslator>

namespace korvale {

class TQtTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation, int count) const override;
};

} // namespace korvale
