#pragma once

#include "common/Relaxed.h"
#include "processor/framework/LiveModel.h"
#include "processor/framework/MidiDispatcher.h"
#include "processor/framework/MidiMappingModel.h"
#include "processor/framework/PresetManagerModel.h"
#include "processor/framework/PreseteableProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

/** What every product's processor has in common: the buses, the host's bypass, the parameter state and its saving,
    and the preset, MIDI-mapping and live-set models. The `Relaxed` members are for any thread, the other data for the
    message thread.
*/
class XLVAudioProcessorBase : public juce::AudioProcessor,
                              public juce::AudioProcessorValueTreeState::Listener,
                              public juce::PreseteableProcessor,
                              private juce::LiveModel::Listener,
                              private juce::Timer
{
public:
    /** The largest absolute sample of the left and the right channel in the last block. */
    using Peaks = std::array<Relaxed<float>, 2>;

    XLVAudioProcessorBase();
    explicit XLVAudioProcessorBase (const BusesProperties&);
    ~XLVAudioProcessorBase() override;

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return true; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlockBypassed;

    void parameterChanged (const juce::String& parameterId, float newValue) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool loadPresetFile (const juce::File&, bool skipApply) override;
    std::unique_ptr<juce::XmlElement> createPresetXml() override;

    /** The next fitting MIDI message completes the mapping, which is then added on the message thread. */
    void startMidiLearn (juce::XLVMidiMapping);

    /** Acts on a block's MIDI messages. Audio thread. */
    virtual void handleMidiMappings (juce::MidiBuffer&);

    virtual void writeAdditionalState (juce::ValueTree& /*extras*/) {}
    virtual void restoreAdditionalState (juce::ValueTree extras);
    virtual void startInputCalibration() {}

    /** A chance to alter a preset before it is applied. */
    virtual void preparePresetState (juce::ValueTree /*preset*/) {}

    virtual void presetLoaded (juce::String path, juce::ValueTree extras);
    virtual void setHostTempo (double /*bpm*/) {}
    virtual void setInputMode (int mode) { inputMode = mode; }

    /** The child of a state tree that holds the framework's keys. */
    static juce::ValueTree getOrCreateAdditionalData (juce::ValueTree& state);

    juce::String currentPresetPath;
    Peaks inputPeak;
    Peaks outputPeak;
    Relaxed<bool> editorVisible;
    Relaxed<double> currentSampleRate { 44100.0 };
    Relaxed<int> currentBlockSize { 1024 };

    Relaxed<bool> midiLearnActive;
    juce::XLVMidiMapping pendingMidiLearn;

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState parameters { *this, &undoManager };

    const std::unique_ptr<juce::PresetManagerModel> presetModel;
    const std::unique_ptr<juce::MidiMappingModel> midiMappingModel;
    const std::unique_ptr<juce::LiveModel> liveModel;

    int guiLastView = -1;
    int inputMode = 1;

    // With a feature on, saving the state also writes its file, and the editor's menu offers it.
    Relaxed<bool> liveSetsEnabled;
    Relaxed<bool> midiMappingsEnabled;

protected:
    /** Leaves the input in place, copies a mono one to both sides of a stereo output, and clears other outputs. */
    void passInputThrough (juce::AudioBuffer<float>&) const;

    /** Every state and preset is saved from this copy, which holds the values of this moment. */
    virtual juce::ValueTree copyParameterState();

    /** Every state and preset is applied here. The tree holds a legal value for each parameter. */
    virtual void replaceParameterState (const juce::ValueTree&);

private:
    bool isOwnState (const juce::ValueTree&) const;

    /** Repairs and applies a state or a preset, unless this plug-in could not read it again once saved. */
    bool applyState (juce::ValueTree, const juce::String& presetPath);

    /** The keys that every save writes afresh. */
    void writeSessionKeys (juce::ValueTree& extras);
    void sceneActivated (int sceneIndex, int groupIndex) override;
    void timerCallback() override;

    /** Keeps our timer off the undo history while a host saves or restores on another thread. */
    juce::CriticalSection undoHistoryLock;

    XLV::MidiDispatcher midiDispatcher { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XLVAudioProcessorBase)
};
