#pragma once

// The process-wide list of the living objects of one class. It owns none of them.

#include <algorithm>
#include <mutex>
#include <vector>

namespace korvale {

/// Any thread may use the list; an object in it is still for its own thread alone.
template <typename T>
class TInstanceList {
public:
    /// At most once.
    static void Add(T& object)
    {
        const std::scoped_lock lock(State().Lock);
        if (std::ranges::count(State().Objects, &object) == 0)
            State().Objects.push_back(&object);
    }

    static void Remove(T& object)
    {
        const std::scoped_lock lock(State().Lock);
        std::erase(State().Objects, &object);
    }

    static std::vector<T*> Items()
    {
        const std::scoped_lock lock(State().Lock);
        return State().Objects;
    }

private:
    struct TState {
        std::mutex Lock;
        std::vector<T*> Objects;
    };

    // Never destroyed: other process-wide objects leave the list as they are.
    static TState& State()
    {
        static auto* const state = new TState;
        return *state;
    }
};

} // namespace korvale
