#pragma once

namespace test
{
/** Counts the heap allocations that its own thread makes while it lives, be they by `new` or by `malloc`. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    long getCount() const noexcept;

private:
    long countAtStart;
};
} // namespace test
