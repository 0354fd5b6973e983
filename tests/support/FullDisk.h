#pragma once

#include <csignal>

#include <sys/resource.h>

namespace test
{
/** While it lives, a write is cut short after a file's first few bytes. Unlike permissions, this also holds for root.
 */
class FullDisk
{
public:
    FullDisk()
    {
        constexpr rlim_t roomInBytes = 20;

        getrlimit (RLIMIT_FSIZE, &previousLimit);
        const rlimit limit { roomInBytes, previousLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);
    }

    FullDisk (const FullDisk&) = delete;
    FullDisk& operator= (const FullDisk&) = delete;

private:
    rlimit previousLimit {};
    void (*previousHandler) (int) = std::signal (SIGXFSZ, SIG_IGN);
};
} // namespace test
