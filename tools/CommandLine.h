#pragma once

#include <stdexcept>
#include <string>

namespace tools
{
/** Hands each option of a command line to `take`, with a function that reads the value that follows it. `take`
    returns false for an option that it does not know. Throws `std::invalid_argument` for such an option, and for a
    value that is missing.
*/
template <typename Take>
void readOptions (int argc, char* argv[], Take&& take)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        const auto value = [&]
        { return i + 1 < argc ? std::string (argv[++i]) : throw std::invalid_argument (option); };

        if (! take (option, value))
            throw std::invalid_argument (option);
    }
}
} // namespace tools
