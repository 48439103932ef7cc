#pragma once

// The words of markup: a tag with its attributes, and the entities.

#include <QStringList>

#include <optional>

namespace korvale {

class TMarkupTag {
public:
    /// `text` is what stands between "<" and ">".
    explicit TMarkupTag(QStringView text);

    /// A tag is known by its first letters. A pattern in capitals that ends with ">" stands for the whole tag.
    bool Is(QStringView pattern) const { return FHead.startsWith(pattern); }

    bool Mentions(QStringView name) const;

    /// The text in double quotes after the name, which is given in capitals.
    std::optional<QString> Attribute(QStringView name) const;

    /// 0 for a missing attribute or one that is no number. No number is larger than a screen could use.
    int Number(QStringView name) const;

private:
    QString FHead;
    QStringList FNames; ///< What stands before each value, and after the last.
    QStringList FValues;
};

struct TMarkupEntity {
    QChar Character;
    qsizetype Length = 0; ///< 0 if the text does not start with an entity.
};

TMarkupEntity EntityAtStart(QStringView text);

} // namespace korvale
