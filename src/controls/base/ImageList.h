#pragma once

// Images that several controls share and name by index. Hold it by QPointer: it may be freed first.

#include <QIcon>
#include <QObject>

namespace korvale {

class TImageList : public QObject {
public:
    using QObject::QObject;

    /// Returns the image's index.
    int Add(const QIcon& image)
    {
        FImages << image;
        return Count() - 1;
    }

    int Count() const { return int(FImages.size()); }

    /// A null icon for an index outside the list.
    QIcon Image(int index) const { return FImages.value(index); }

    QSize ImageSize{16, 16};

private:
    QList<QIcon> FImages;
};

} // namespace korvale
