#pragma once

#include <atomic>

/** A value that crosses threads without a lock, and reads and assigns like a plain field.

    Each load and store is whole but orders nothing else: a reader may see a stale value, or a mix of old and new
    across several fields.
*/
template <typename Value>
class Relaxed
{
public:
    constexpr Relaxed (Value initial = {}) noexcept : value (initial) {}
    Relaxed (const Relaxed& other) noexcept : value (other.get()) {}

    Relaxed& operator= (const Relaxed& other) noexcept { return *this = other.get(); }

    Relaxed& operator= (Value newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    Value get() const noexcept { return value.load (std::memory_order_relaxed); }
    operator Value() const noexcept { return get(); }

private:
    static_assert (std::atomic<Value>::is_always_lock_free);

    std::atomic<Value> value;
};
