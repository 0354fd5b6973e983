#include "tests/allocations/AllocationCounter.h"

#include <cerrno>
#include <cstddef>

namespace
{
thread_local long allocationsOnThisThread [[gnu::tls_model ("initial-exec")]] = 0;
} // namespace

#ifdef DROVANEL_SANITIZER_OWNS_HEAP

// The sanitizer's allocator must stay in place, and reports to a hook.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

namespace
{
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { ++allocationsOnThisThread; }, [] (const volatile void*) {});
} // namespace

#else

// A program's own definitions take the place of the C library's, for `new` and in shared libraries too.
#pragma GCC visibility push(default)

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** block, size_t alignment, size_t size) noexcept
    {
        *block = aligned_alloc (alignment, size);
        return *block != nullptr ? 0 : ENOMEM;
    }
}

#pragma GCC visibility pop

#endif

namespace test
{
AllocationCounter::AllocationCounter() noexcept : countAtStart (allocationsOnThisThread) {}

long AllocationCounter::getCount() const noexcept
{
    return allocationsOnThisThread - countAtStart;
}
} // namespace test
