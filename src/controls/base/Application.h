#pragma once

// The application object. The host need not be a Qt program, so whoever is about to show the first window
// calls EnsureApplication.

#include <QApplication>

namespace korvale {

/// An application in the framework's font and language, which also catches what slips past the controls' own guards.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// The host's application object, or else a TApplication made now, on this thread, and kept for good.
/// Either way Qt's own texts are Slovenian afterwards.
/// Throws if no window can be shown: there is no display, or the application object has no widgets or lives on
/// another thread.
QApplication& EnsureApplication();

} // namespace korvale
