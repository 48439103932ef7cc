#pragma once

// One page of the gallery, which a function in pages/ fills: sections of controls, and the dialogs and popups that
// belong to them.

#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace korvale::gallery {

/// The width of a single editor on a page.
inline constexpr int EditWidth = 280;

/// Something that opens over a page and gets a screenshot of its own.
struct TScene {
    QString Name; ///< Part of the file name.
    std::function<void()> Open; ///< May wait for the window to close, or return at once.
    std::function<bool()> IsReady = {}; ///< Optional: whether the open window has all that it should show.
};

class TGalleryPage : public QWidget {
public:
    TGalleryPage();

    /// The page's column, for whatever is to be added to it directly.
    QVBoxLayout& Column() const { return *FColumn; }

    /// Adds a heading, and beneath it an empty widget to be given a layout. A section that stretches takes the
    /// page's spare height.
    QWidget& AddSection(const QString& heading, bool stretches = false);

    /// Adds a section whose column leaves room on the left for the labels of its editors.
    QVBoxLayout& AddForm(const QString& heading, bool stretches = false);

    /// Adds a button that opens a dialog, beside the previous one unless a section was added since.
    void AddDialog(const QString& caption, const TScene& scene);

    /// Names a popup or menu that the user opens from a control of the page.
    void AddPopup(const TScene& scene) { FScenes << scene; }

    const QList<TScene>& Scenes() const { return FScenes; }

    /// Optional: whether the page has all that it should show, such as rows that are fetched in the background.
    std::function<bool()> IsReady;

private:
    QVBoxLayout* FColumn;
    QHBoxLayout* FButtonRow = nullptr;
    QList<TScene> FScenes;
};

} // namespace korvale::gallery
