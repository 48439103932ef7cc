#pragma once

// The base of the model's lists. Their items point back at them, so they stay where they are made.

#include "dataset/Items.h"

#include <algorithm>

namespace korvale {

template <typename T>
class TOwningList : public TItems<T> {
public:
    TOwningList() = default;
    virtual ~TOwningList() = default;
    Q_DISABLE_COPY_MOVE(TOwningList)

    int IndexOf(const T& item) const
    {
        return IndexWhere([&item](const T& other) { return &other == &item; });
    }

    virtual void Clear() { this->FItems.clear(); }

protected:
    template <typename TItem>
    TItem& Append(std::unique_ptr<TItem> item)
    {
        TItem& appended = *item;
        this->FItems.push_back(std::move(item));
        return appended;
    }

    /// -1 when no item matches.
    template <typename Predicate>
    int IndexWhere(Predicate matches) const
    {
        const auto found = std::find_if(this->begin(), this->end(), matches);
        return found == this->end() ? -1 : static_cast<int>(std::distance(this->begin(), found));
    }

    T* ItemOrNull(int index) const { return index < 0 ? nullptr : &(*this)[index]; }
};

} // namespace korvale
