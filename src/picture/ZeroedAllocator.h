#pragma once
// An allocator for a vector of plain numbers made once at its full size, all zeros: the
// memory comes zeroed from calloc, and the vector does not write its zeros again. A large
// block from calloc is the system's own zero pages, which cost no memory until written, so
// a layer that nothing is drawn on (the views' while none is shown) costs only its address
// space. The vector must not shrink and grow again: what it leaves between is not cleared.
#include <cstdlib>
#include <new>
#include <type_traits>

namespace picture {

template <typename T>
struct TZeroedAllocator {
    static_assert(std::is_trivial_v<T>, "only plain numbers are left as calloc made them");
    using value_type = T;

    TZeroedAllocator() = default;
    template <typename U>
    TZeroedAllocator(const TZeroedAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (void* memory = std::calloc(n, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // Made without a value: already zero. Made from a value (a copy): that value.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
    }

    friend bool operator==(const TZeroedAllocator&, const TZeroedAllocator&) { return true; }
};

}  // namespace picture
