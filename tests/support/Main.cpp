#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <optional>

namespace
{
/** Gives every test a JUCE runtime and special folders of its own, so that no test sees what another left. */
class FreshWorld : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        sandbox.emplace();
        runtime.emplace();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        runtime.reset();
        sandbox.reset();
    }

    std::optional<test::Sandbox> sandbox;
    std::optional<juce::ScopedJuceInitialiser_GUI> runtime;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new FreshWorld);
    return RUN_ALL_TESTS();
}
