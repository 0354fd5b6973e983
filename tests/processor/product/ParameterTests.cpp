/*
 * Pins down the parameters that hosts and sessions see and the engine values they turn into. One
 * test compares the whole parameter list as text, and the others set parameters and compare the
 * engine's values with what they should have become. Comparing the full list of values, not just
 * the one expected to move, also catches a parameter that disturbs another's value. The tests also
 * follow the preset model's modified flag, which a change sets and a fresh processor leaves clear.
 */
#include "tests/processor/product/ProductFixture.h"

namespace
{
using namespace test;
using enum delaycore::ParameterIndex;
using Parameters = ProductFixture;

// Returns a copy, so a list taken earlier doesn't follow later changes of the engine.
std::vector<float> getEngineValues (const DelayEngine& engine)
{
    return { engine.params.begin(), engine.params.end() };
}

TEST_F (Parameters, KeepTheIdsOrderRangesAndDefaultsThatSessionsRelyOn)
{
    juce::StringArray rows;

    // Walks the parameters in the order the processor reports them, so moving one fails the test
    // as surely as renaming it.
    for (const auto* each : processor.getParameters())
    {
        // Casting to a reference throws if a parameter has no range, which fails the test instead
        // of leaving a null pointer.
        const auto& parameter = dynamic_cast<const juce::RangedAudioParameter&> (*each);
        const auto& range = parameter.getNormalisableRange();
        juce::String row;
        // Columns are id, name, start, end and interval, then the current text with its unit. The
        // processor is new, so current means default. Parameters that hosts can't automate get
        // "manual" at the end.
        row << parameter.paramID << "|" << parameter.name << "|" << range.start << " " << range.end << " "
            << range.interval << "|" << parameter.getCurrentValueAsText() << parameter.label
            << (parameter.isAutomatable() ? "" : "|manual");
        rows.add (row);
    }

    // One comparison of the joined rows also catches a parameter that was added or left out.
    EXPECT_EQ (rows.joinIntoString ("\n").toStdString(), R"(paramDelayTime|Delay Time|5 2532 1|400ms
paramDelayNote|Delay Note|0 18 1|1/32T
paramDelayFeedback|Delay Feedback|0 100 1|0%
paramDelayGlide|Delay Glide|0 100 1|0%
paramDelaySync|Delay Sync|0 1 1|Off
paramLoopLength|Loop Length|0 3 1|1 bar
paramTime0|Time 0|0 18 1|1/4|manual
paramTime1|Time 1|0 18 1|1/4|manual
paramPitch1|Pitch 1|0 12 1|0
paramPitch1Bypass|Pitch 1 Bypass|0 1 1|On
paramTime2|Time 2|0 18 1|1/2|manual
paramPitch2|Pitch 2|0 12 1|12
paramPitch2Bypass|Pitch 2 Bypass|0 1 1|On
paramCharacterDrive|Character - Drive|0 100 1|0%
paramCharacterGrit|Character - Grit|0 100 1|0%
paramCharacterNoise|Character - Noise|0 100 1|0%
paramCharacterLeak|Character - Leak|0 100 1|0%
paramModulationWave|Modulation - Wave|0 3 1|Triangle
paramModulationDepth|Modulation - Depth|0 100 1|0%
paramModulationRate|Modulation - Rate|0.05 15 0.001|0.500Hz
paramModulationStereo|Modulation - Stereo|0 180 0.1|0.0
paramFilterPower|Filter - Power|0 1 1|Off
paramHighPass|High Pass Filter - Frequency|20 20000 1|20Hz
paramLowPass|Low Pass Filter - Frequency|20 20000 1|20000Hz
paramHighPassResonance|High Pass Filter - Resonance|0 0.8 0.01|0.00
paramLowPassResonance|Low Pass Filter - Resonance|0 0.8 0.01|0.00
paramIn|In|-36 36 1|0dB
paramOut|Out|-36 36 1|0dB
paramPingPong|Ping-Pong|0 1 1|Off
paramMix|Mix|0 100 1|50%
paramBypass|Bypass|0 1 1|Off)");
}

TEST_F (Parameters, TheEngineStartsWhereTheDefaultsWouldPutIt)
{
    // Listed in the order of the engine's own values, not that of the parameters above. Pointwise
    // also requires equal lengths, so a new engine value needs an entry here.
    const auto startingValues = testing::Pointwise (
        testing::FloatEq(), std::vector<float> { 0.5f, 400, 4, 0, 0, 0, 0,    1, 0, 0, 20000, 0, 20, 0, 1, 1, 9, 0, 12,
                                                 12,   9,   0, 0, 1, 0, 0.5f, 0, 0, 0, 0,     0, 1,  0, 0, 1, 0, 0 });
    EXPECT_THAT (getEngineValues (engine), startingValues);
    // Setting up the engine from the defaults must not count as an edit by the user.
    EXPECT_FALSE (processor.presetModel->modified);

    // Sends each parameter to the end of its range away from its default, so none is left at its
    // default. A normalised default of exactly 0.5, such as that of the mix, goes to 0.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue() < 0.5f ? 1.0f : 0.0f);

    // The preset has to bring back all the defaults, or one of the values moved above stays behind
    // and shows in the checks below.
    processor.presetModel->loadPreset (juce::File (PRESETS_FOLDER "/Init.velmoris"), false);
    EXPECT_THAT (getEngineValues (engine), startingValues);

    for (const auto* parameter : processor.getParameters())
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue()) << parameter->getName (99);
}

TEST_F (Parameters, EachMovesItsOwnEngineValuesAndNoOthers)
{
    struct Case
    {
        const char* id;
        // In the parameter's own units, not normalised: 1000 is a delay time in milliseconds.
        float value;
        // Pairs of engine index and expected value. A parameter may drive two of them, or none, as
        // the bypass does.
        std::vector<std::pair<size_t, float>> changes;
    };

    // The cases build on one another, as nothing is reset in between. The wave and ping-pong come
    // twice, so that their second engine value is seen to change both ways. Percentages become
    // fractions, such as 30 to 0.3, but full feedback becomes 2. Pitches are given as indices of
    // choices: 0 stands for -24 semitones and 11 for 19.
    const Case cases[] { { Ids::delayTime, 1000, { { BDELAY, 1000 } } },
                         { Ids::delayNote, 12, { { BCKDIV, 12 } } },
                         { Ids::delayFeedback, 100, { { BFB, 2 } } },
                         { Ids::delayGlide, 30, { { BLGLIDE, 0.3f } } },
                         { Ids::delaySync, 1, { { BCKSYNC, 1 } } },
                         { Ids::time0, 3, { { BRXDIV, 3 } } },
                         { Ids::time1, 18, { { BST1DIV, 18 } } },
                         { Ids::time2, 5, { { BST2DIV, 5 } } },
                         { Ids::pitch1, 0, { { BSTEP1, -24 } } },
                         { Ids::pitch2, 11, { { BSTEP2, 19 } } },
                         { Ids::characterDrive, 10, { { BDRIVE, 0.1f } } },
                         { Ids::characterGrit, 20, { { BADCLK, 0.2f } } },
                         { Ids::characterNoise, 30, { { BNOISE, 0.3f } } },
                         { Ids::characterLeak, 40, { { BCLKAD, 0.4f } } },
                         { Ids::modulationWave, 3, { { BLFOSHAPE, 3 }, { BLQUANT, 1 } } },
                         { Ids::modulationWave, 2, { { BLFOSHAPE, 2 }, { BLQUANT, 0 } } },
                         { Ids::modulationDepth, 50, { { BLFOMOD, 0.5f } } },
                         { Ids::modulationRate, 7, { { BLFORATE, 7 } } },
                         { Ids::modulationStereo, 180, { { BLFOSPREAD, 180 } } },
                         { Ids::filterPower, 1, { { BFLTON, 1 } } },
                         { Ids::highPass, 300, { { BHP, 300 } } },
                         { Ids::lowPass, 4000, { { BCUTOFF, 4000 } } },
                         { Ids::highPassResonance, 0.25f, { { BHPQ, 0.25f } } },
                         { Ids::lowPassResonance, 0.5f, { { BQ, 0.5f } } },
                         { Ids::in, -6, { { BPRE, -6 } } },
                         { Ids::out, 12, { { BPOST, 12 } } },
                         { Ids::pingPong, 1, { { BPING, 1 }, { BSTEREO, 0 } } },
                         { Ids::pingPong, 0, { { BPING, 0 }, { BSTEREO, 1 } } },
                         { Ids::mix, 25, { { BMIX, 0.25f } } },
                         { Ids::bypass, 1, {} } };

    // Starts from the engine's initial values and gathers the changes of each case in turn.
    auto expected = getEngineValues (engine);

    for (const auto& [id, value, changes] : cases)
    {
        for (const auto& [index, engineValue] : changes)
            expected[index] = engineValue;

        // Cleared before each case, so the flag checked below comes from this parameter alone.
        processor.presetModel->modified = false;
        set (id, value);
        // Stops at the first mismatch, since the expected values carry over and later cases would
        // fail along with it.
        ASSERT_THAT (getEngineValues (engine), testing::Pointwise (testing::FloatEq(), expected)) << id;
        EXPECT_TRUE (processor.presetModel->modified) << id;
    }

    // The displayed values still come from the filter cases above, as no later case touches them.
    EXPECT_EQ (processor.highPassFrequencyDisplay, 300);
    EXPECT_EQ (processor.lowPassFrequencyDisplay, 4000);
    EXPECT_FLOAT_EQ (processor.highPassResonanceDisplay, 0.25f);
    EXPECT_FLOAT_EQ (processor.lowPassResonanceDisplay, 0.5f);
}

TEST_F (Parameters, AStepThatIsOffHasNoPitchUntilItIsSwitchedOn)
{
    for (const auto& [pitch, power, index] :
         { std::tuple { Ids::pitch1, Ids::pitch1Bypass, BSTEP1 }, { Ids::pitch2, Ids::pitch2Bypass, BSTEP2 } })
    {
        // Despite the ids, 0 switches the step off and 1 switches it on.
        set (power, 0);
        EXPECT_EQ (getEngineValue (index), 0);
        // A pitch chosen while the step is off is remembered but must not reach the engine yet.
        set (pitch, 8);
        EXPECT_EQ (getEngineValue (index), 0);
        set (power, 1);
        // Choice 8, counted from 0 in the list below, is 7 semitones.
        EXPECT_EQ (getEngineValue (index), 7);
    }

    EXPECT_EQ (Processor::getPitchChoices().joinIntoString (" "), "-24 -17 -15 -12 -7 -5 0 5 7 12 17 19 24");
    // There are 13 choices, so -1 and 13 lie just outside either end. Both give no shift.
    EXPECT_EQ (Processor::getPitchSemitones (-1), 0);
    EXPECT_EQ (Processor::getPitchSemitones (13), 0);
}
} // namespace
