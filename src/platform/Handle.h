#pragma once

// Ownership of a C library's pointer: THandle<X509, X509_free> frees it when it goes out of scope.

#include <memory>

namespace korvale {

template <auto Release>
struct THandleDeleter {
    template <typename T>
    void operator()(T* handle) const noexcept
    {
        Release(handle);
    }
};

template <typename T, auto Release>
using THandle = std::unique_ptr<T, THandleDeleter<Release>>;

} // namespace korvale
