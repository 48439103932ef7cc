#pragma once

// A reading position in a text, for small hand-written parsers. Copy it to look ahead.

#include <QStringView>

namespace korvale {

class TScanner {
public:
    explicit TScanner(QStringView text)
        : FRest(text)
    {
    }

    bool AtEnd() const { return FRest.isEmpty(); }
    QStringView Rest() const { return FRest; }
    QChar Peek() const { return AtEnd() ? QChar() : FRest.front(); }

    QStringView Take(qsizetype count)
    {
        const QStringView taken = FRest.left(count);
        FRest = FRest.sliced(taken.size());
        return taken;
    }

    template <typename TPredicate>
    QStringView TakeWhile(TPredicate belongs)
    {
        qsizetype count = 0;
        while (count < FRest.size() && belongs(FRest[count]))
            ++count;
        return Take(count);
    }

    QStringView TakeDigits()
    {
        return TakeWhile([](QChar c) { return c >= u'0' && c <= u'9'; });
    }

    // These move on only if the text continues so. A word's case is ignored.
    bool Skip(QChar c) { return FRest.startsWith(c) && !Take(1).isEmpty(); }
    bool Skip(QStringView word) { return FRest.startsWith(word, Qt::CaseInsensitive) && !Take(word.size()).isEmpty(); }

    void SkipBlanks()
    {
        TakeWhile([](QChar c) { return c == u' '; });
    }

private:
    QStringView FRest;
};

} // namespace korvale
