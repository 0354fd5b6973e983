#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A temporary folder that stands in for the machine's and the user's special folders while it lives.
    The test programs' `main` puts one around every test.
*/
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

    /** A folder in the current sandbox for a test's own files, outside the special folders. */
    static juce::File getScratchFolder();

private:
    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};
} // namespace test
