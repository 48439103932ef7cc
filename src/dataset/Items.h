#pragma once

// A list that owns its items at stable addresses and hands them out as references.

#include "platform/Exception.h"

#include <iterator>
#include <memory>
#include <vector>

namespace korvale {

template <typename T>
class TItems {
    using TList = std::vector<std::unique_ptr<T>>;

public:
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        TIterator() = default;
        explicit TIterator(typename TList::const_iterator position)
            : FPosition(position)
        {
        }

        T& operator*() const { return **FPosition; }
        T* operator->() const { return FPosition->get(); }
        TIterator& operator++()
        {
            ++FPosition;
            return *this;
        }
        TIterator operator++(int) { return TIterator(FPosition++); }
        bool operator==(const TIterator&) const = default;

    private:
        typename TList::const_iterator FPosition;
    };

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    /// Throws EListError when the index is out of bounds.
    T& operator[](int index) const
    {
        if (index < 0 || index >= Count())
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
        return *FItems[static_cast<size_t>(index)];
    }

    TIterator begin() const { return TIterator(FItems.begin()); }
    TIterator end() const { return TIterator(FItems.end()); }

protected:
    TList FItems;
};

} // namespace korvale
