/*
 * Surrounds the signal processing with presets, MIDI mappings, live scenes and an undo history.
 * The constructor creates the models and subscribes to the live model, whose scene changes then
 * load presets, while parameter changes mark the current preset as modified. MIDI is handed to the
 * dispatcher, and a timer keeps the undo history from growing without bound.
 */
#include "processor/framework/XLVAudioProcessorBase.h"

#include "processor/framework/Identifiers.h"

using XLV::ProductInfo::companyName;
using XLV::ProductInfo::productName;

XLVAudioProcessorBase::XLVAudioProcessorBase()
    : XLVAudioProcessorBase (BusesProperties()
                                 .withInput ("Input", juce::AudioChannelSet::stereo())
                                 .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

// The preset model receives `*this` while the processor is still being built. That works because
// its constructor merely stores the address; it must not call the processor there.
XLVAudioProcessorBase::XLVAudioProcessorBase (const BusesProperties& buses)
    : AudioProcessor (buses),
      presetModel (std::make_unique<juce::PresetManagerModel> (*this, companyName, productName)),
      midiMappingModel (std::make_unique<juce::MidiMappingModel> (companyName, productName)),
      liveModel (std::make_unique<juce::LiveModel> (juce::File(), productName, companyName))
{
    // Whether or not it exists: the model takes only a real preset from a stored path, but this one is its own.
    presetModel->currentPresetFile = presetModel->getDefaultPresetFile();
    liveModel->listeners.add (this);

    constexpr int undoHistoryCheckMs = 1000;
    startTimer (undoHistoryCheckMs);
}

XLVAudioProcessorBase::~XLVAudioProcessorBase()
{
    // Both steps undo what the constructor set up, while the members that the callbacks use still
    // exist.
    stopTimer();
    liveModel->listeners.remove (this);
}

const juce::String XLVAudioProcessorBase::getName() const
{
    return productName;
}

bool XLVAudioProcessorBase::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    // Allows mono to mono, stereo to stereo and mono to stereo. Stereo to mono is refused, as
    // `passInputThrough` does no downmix.
    return (output == mono || output == juce::AudioChannelSet::stereo()) && (input == output || input == mono);
}

void XLVAudioProcessorBase::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    currentSampleRate = sampleRate;
    currentBlockSize = maximumBlockSize;
}

void XLVAudioProcessorBase::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    passInputThrough (buffer);
}

void XLVAudioProcessorBase::passInputThrough (juce::AudioBuffer<float>& buffer) const
{
    const auto numInputs = getTotalNumInputChannels();
    // The buffer may hold fewer channels than the layout names, and the smaller count keeps the
    // indices below in range.
    const auto numOutputs = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());

    // Channels without an input may hold leftover samples, which would be heard if they were not
    // cleared.
    for (auto channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    // A mono input goes to both sides: channel 1, just cleared, receives a copy of channel 0.
    if (numInputs == 1 && numOutputs == 2)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
}

void XLVAudioProcessorBase::parameterChanged (const juce::String&, float)
{
    // Any change counts, even one back to the preset's own value, as nothing is compared.
    presetModel->modified = true;
}

void XLVAudioProcessorBase::startMidiLearn (juce::XLVMidiMapping mapping)
{
    midiDispatcher.startLearning (mapping);
}

void XLVAudioProcessorBase::handleMidiMappings (juce::MidiBuffer& midi)
{
    midiDispatcher.dispatch (midi);
}

void XLVAudioProcessorBase::sceneActivated (int sceneIndex, int groupIndex)
{
    // The indices swap places: the group comes first here. Without force, a scene whose preset is
    // already current loads nothing, so edits made since then survive.
    presetModel->loadPreset (liveModel->getScenePreset (groupIndex, sceneIndex), false);
}

// The undo manager only ever drops whole transactions, and automation never begins one: left alone, hours of it would
// pile up in memory.
void XLVAudioProcessorBase::timerCallback()
{
    constexpr int maxActionsPerTransaction = 500;
    // Does not wait: if the lock is taken, the check is simply made again at the next tick, a
    // second later.
    const juce::ScopedTryLock lock (undoHistoryLock);

    // 500 actions are left alone, 501 close the transaction. What follows lands in a new one, so
    // the old one can be dropped as a whole.
    if (lock.isLocked() && undoManager.getNumActionsInCurrentTransaction() > maxActionsPerTransaction)
        undoManager.beginNewTransaction();
}
