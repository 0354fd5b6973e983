#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace test
{
/** Damages XML text, or a block that holds some, in the ways that disks, transfers and text editors do. */
class Mutator
{
public:
    explicit Mutator (juce::int64 seed) : random (seed) {}

    /** The original with one to three injuries. */
    std::string damage (std::string bytes);

private:
    size_t below (size_t limit) { return (size_t) random.nextInt (juce::jmax (1, (int) limit)); }
    void changeBytes (std::string&);
    void replaceValue (std::string&);
    void replaceTag (std::string&);
    void repeatPassage (std::string&);

    juce::Random random;
};
} // namespace test
