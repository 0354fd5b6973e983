#include "processor/product/LoopDivider.h"

#include "processor/framework/StateTree.h"
#include "processor/product/Choices.h"
#include "processor/product/ParameterIds.h"

#include <algorithm>
#include <utility>

namespace velmoris
{
namespace
{
constexpr std::array switchIds { ParameterIds::pitch1Bypass, ParameterIds::pitch2Bypass };
constexpr std::array lengthIds { ParameterIds::time0, ParameterIds::time1, ParameterIds::time2 };
constexpr std::array engineLengths { DelayEngine::BRXDIV, DelayEngine::BST1DIV, DelayEngine::BST2DIV };

constexpr std::array loopUnits { 32, 64, 128, 256 };
constexpr std::array stepUnits { 2, 3, 3, 4, 6, 6, 8, 12, 12, 16, 24, 24, 32, 48, 48, 64, 128, 192, 256 };
static_assert (loopUnits.size() == Choices::loopLengths.size() && stepUnits.size() == Choices::stepLengths.size());

constexpr int catchUpPeriodMs = 33;
} // namespace

LoopDivider::LoopDivider (juce::AudioProcessorValueTreeState& parameters, DelayEngine& engineToTime)
    : engine (engineToTime), division (read (parameters.copyState()))
{
    // Not through the parameter state, which stays silent when a length is set to the value that its parameter still
    // shows. That too is a choice, and must win over a division that the parameter has yet to hear of.
    for (size_t segment = 0; segment < numSegments; ++segment)
    {
        lengthParameters[segment] = parameters.getParameter (lengthIds[segment]);
        lengthParameters[segment]->addListener (this);
    }

    if (juce::MessageManager::existsAndIsCurrentThread())
        messageThread = juce::Thread::getCurrentThreadId();

    engine.defersDiagnostic = true;
    startTimer (catchUpPeriodMs);
}

LoopDivider::~LoopDivider()
{
    stopTimer();

    for (auto* parameter : lengthParameters)
        parameter->removeListener (this);
}

/** The edit may run more than once, if another thread gets in between. */
template <typename Edit>
void LoopDivider::change (Edit&& edit)
{
    auto before = division.load();
    Division after;

    do
    {
        after = before;
        edit (after);
        ++after.revision;
    } while (! division.compare_exchange_weak (before, after));

    if (after.loopIndex != before.loopIndex || after.stepOn != before.stepOn
        || after.lengthIndices != before.lengthIndices)
        sendToEngine();
}

// Two threads can be in here at once, and the slower would leave stale timing behind: it goes round again.
void LoopDivider::sendToEngine()
{
    auto sent = division.load();

    do
    {
        engine.loopLengthIndex = sent.loopIndex;
        engine.stepOn = { sent.stepOn[0], sent.stepOn[1] };

        for (size_t segment = 0; segment < numSegments; ++segment)
        {
            const float length = sent.lengthIndices[segment];

            if (engine.params[static_cast<size_t> (engineLengths[segment])] != length)
                engine.setParameter (engineLengths[segment], length);
        }

        // A switch moves the boundaries even if every length stays.
        engine.updateStepTiming();
    } while (! division.compare_exchange_strong (sent, sent));
}

void LoopDivider::setLoopLength (int choiceIndex)
{
    const auto lastIndex = static_cast<int> (Choices::loopLengths.size()) - 1;
    const auto index = static_cast<std::uint8_t> (juce::jlimit (0, lastIndex, choiceIndex));

    change (
        [index] (Division& next)
        {
            if (std::exchange (next.loopIndex, index) != index)
                divide (next);
        });

    updateParametersIfOnMessageThread();
}

void LoopDivider::setStepOn (size_t step, bool isOn)
{
    change (
        [step, isOn] (Division& next)
        {
            if (std::exchange (next.stepOn[step], isOn) != isOn)
                divide (next);
        });

    updateParametersIfOnMessageThread();
}

void LoopDivider::parameterValueChanged (int parameterIndex, float normalisedValue)
{
    if (isUpdatingParameters())
        return;

    for (size_t segment = 0; segment < numSegments; ++segment)
    {
        if (const auto* parameter = lengthParameters[segment]; parameter->getParameterIndex() == parameterIndex)
        {
            const auto index = static_cast<std::uint8_t> (parameter->convertFrom0to1 (normalisedValue));
            change ([segment, index] (Division& next) { next.lengthIndices[segment] = index; });
        }
    }
}

bool LoopDivider::isUpdatingParameters() const noexcept
{
    return updatingThread == juce::Thread::getCurrentThreadId();
}

// The timer still follows up: JUCE does not tell the host of a change made inside one that came from the host.
void LoopDivider::updateParametersIfOnMessageThread()
{
    if (messageThread == juce::Thread::getCurrentThreadId() && division.load().status == Status::parametersBehind)
        updateParameters();
}

LoopDivider::Division LoopDivider::updateParameters()
{
    const auto current = division.load();
    updatingThread = juce::Thread::getCurrentThreadId();

    for (size_t segment = 0; segment < numSegments; ++segment)
    {
        auto* parameter = lengthParameters[segment];
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (current.lengthIndices[segment]));
    }

    updatingThread = nullptr;
    return current;
}

void LoopDivider::timerCallback()
{
    messageThread = juce::Thread::getCurrentThreadId();
    engine.printDiagnostic();

    if (division.load().status != Status::parametersBehind)
        return;

    change (
        [written = updateParameters().lengthIndices] (Division& next)
        {
            if (next.status != Status::applyingState)
                next.status = next.lengthIndices == written ? Status::settled : Status::parametersBehind;
        });
}

void LoopDivider::writeTo (juce::ValueTree& state) const
{
    const auto current = division.load();
    XLV::StateTree::setValue (state, ParameterIds::loopLength, current.loopIndex);

    for (size_t step = 0; step < switchIds.size(); ++step)
        XLV::StateTree::setValue (state, switchIds[step], current.stepOn[step] ? 1.0f : 0.0f);

    for (size_t segment = 0; segment < numSegments; ++segment)
        XLV::StateTree::setValue (state, lengthIds[segment], current.lengthIndices[segment]);
}

LoopDivider::Division LoopDivider::read (const juce::ValueTree& state)
{
    const auto getIndex = [&] (const char* id)
    { return static_cast<std::uint8_t> (XLV::StateTree::getValue (state, id)); };

    return { .loopIndex = getIndex (ParameterIds::loopLength),
             .stepOn = { getIndex (switchIds[0]) != 0, getIndex (switchIds[1]) != 0 },
             .lengthIndices = { getIndex (lengthIds[0]), getIndex (lengthIds[1]), getIndex (lengthIds[2]) } };
}

// The loop length and the switches are left to arrive through their parameters, which automation may be moving too.
void LoopDivider::beginApplying (const juce::ValueTree& state)
{
    change (
        [stored = read (state).lengthIndices] (Division& next)
        {
            next.lengthIndices = stored;
            next.status = Status::applyingState;
        });
}

void LoopDivider::endApplying()
{
    change ([] (Division& next) { next.status = Status::settled; });
}

void LoopDivider::divide (Division& next)
{
    if (next.status == Status::applyingState)
        return;

    const auto texts = splitLoopLength (next.stepOn[0], next.stepOn[1], Choices::loopLengths[next.loopIndex]);

    for (size_t segment = 0; segment < numSegments; ++segment)
        next.lengthIndices[segment] =
            static_cast<std::uint8_t> (Choices::indexOf (Choices::stepLengths, texts[segment]));

    next.status = Status::parametersBehind;
}

std::array<std::string_view, LoopDivider::numSegments> LoopDivider::splitLoopLength (bool step1On, bool step2On,
                                                                                     std::string_view loopText)
{
    const auto units = getLoopLengthUnits (loopText);
    const auto half = getStepLengthText (units / 2);
    const auto quarter = getStepLengthText (units / 4);
    const std::string_view off;

    if (step1On && step2On)
        return { quarter, quarter, half };

    return { step1On || step2On ? half : loopText, step1On ? half : off, step2On ? half : off };
}

int LoopDivider::getLoopLengthUnits (std::string_view loopText)
{
    return loopUnits[Choices::indexOf (Choices::loopLengths, loopText)];
}

std::string_view LoopDivider::getStepLengthText (int units)
{
    const auto closest =
        std::ranges::min_element (stepUnits, {}, [units] (int each) { return std::abs (each - units); });
    return Choices::stepLengths[static_cast<size_t> (closest - stepUnits.begin())];
}
} // namespace velmoris
