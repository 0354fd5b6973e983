/*
 * Times how long a preset bar takes to build its menu, for a library of 100 presets and one of
 * 2000, and reports the cost per preset and how it grows. Each library writes its presets to disk
 * when constructed, outside the timed part. The two builds then alternate, and each library keeps
 * its own quickest time, from which the counters are worked out at the end.
 */
#include "gui/framework/presets/VelmorisPresetMenuComponent.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace
{
/** A preset bar over one bank of presets, each about as long as the product's. */
class Library
{
public:
    explicit Library (int size) : numPresets (size)
    {
        constexpr int numParameters = 32;

        juce::XmlElement preset (test::TestProcessor::stateId);

        for (int i = 0; i < numParameters; ++i)
        {
            auto* parameter = preset.createNewChildElement ("PARAM");
            parameter->setAttribute ("id", "parameter" + juce::String (i));
            parameter->setAttribute ("value", 1.0 / (i + 1));
        }

        auto& model = *processor.presetModel;
        // The two libraries get different product names, "100" and "2000", set before the bank
        // folder is asked for.
        model.productName = juce::String (numPresets);
        const auto bank = model.getUserBankFolder ("Bank");

        for (int i = 0; i < numPresets; ++i)
            juce::FileOutputStream (bank.getChildFile ("Preset " + juce::String (i) + "." + model.presetExtension))
                .writeText (preset.toString(), false, false, nullptr);
    }

    void timeOneBuild()
    {
        const auto startMs = juce::Time::getMillisecondCounterHiRes();
        bar.buildPresetMenu();
        bestMs = std::min (bestMs, juce::Time::getMillisecondCounterHiRes() - startMs);
    }

    // A best time of 40 ms over 2000 presets gives 20 microseconds. Needs at least one timed
    // build.
    double getMicrosecondsPerPreset() const { return 1000.0 * bestMs / numPresets; }

private:
    const int numPresets;
    double bestMs = std::numeric_limits<double>::max();
    // Declared before the bar, whose initialiser reads its model.
    test::TestProcessor processor;
    juce::VelmorisPresetMenuComponent bar { processor.presetModel.get() };
};

void buildMenu (benchmark::State& state)
{
    const test::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI runtime;
    Library few (100), many (2000);

    for ([[maybe_unused]] auto round : state)
    {
        few.timeOneBuild();
        many.timeOneBuild();
    }

    state.counters["us_per_preset_of_100"] = few.getMicrosecondsPerPreset();
    state.counters["us_per_preset_of_2000"] = many.getMicrosecondsPerPreset();
    state.counters["ratio"] = many.getMicrosecondsPerPreset() / few.getMicrosecondsPerPreset();
}
} // namespace

// The ratio should stay below 2.
BENCHMARK (buildMenu)->Iterations (10)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
