/*
 * Builds a processor for a test and stands in for its host: the fixture is itself the play head,
 * so whatever a test stores in position is what the processor reads when it next asks. Tests
 * change parameters through set, then compare what get and getEngineValue return, one for the
 * parameter and one for the engine's own copy.
 */
#pragma once

#include "processor/product/ParameterIds.h"
#include "processor/product/VelmorisDrovanelAudioProcessor.h"
#include "tests/processor/Helpers.h"

#include <gmock/gmock.h>

namespace test
{
namespace Ids = velmoris::ParameterIds;
using Processor = VelmorisDrovanelAudioProcessor;

/** A processor, ready to play, under a host whose position the test sets. */
struct ProductFixture : testing::Test, juce::AudioPlayHead
{
    static constexpr int sampleRate = 48000;

    ProductFixture()
    {
        processor.setPlayHead (this);
        processor.prepareToPlay (sampleRate, 512);
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void set (const char* id, float value) { setValue (processor, id, value); }
    float get (const char* id) const { return getValue (processor, id); }
    float getEngineValue (DelayEngine::ParameterIndex index) const
    {
        return engine.params[static_cast<size_t> (index)];
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    // Must stay ahead of processor and engine, which refer into the object it owns and are
    // initialised after it.
    const std::unique_ptr<Processor> owner = std::make_unique<Processor>();
    Processor& processor = *owner;
    DelayEngine& engine = processor.engine;
    PositionInfo position;
};
} // namespace test
