#pragma once

#include "tools/host/HostedPlugin.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace host
{
/** Loops the built-in phrase through the plug-in for as long as it lives: on the default sound device, or else on a
    thread that keeps time and throws the audio away. Made and destroyed on the message thread.
*/
class Player : private juce::AudioIODeviceCallback, private juce::Thread
{
public:
    explicit Player (HostedPlugin& pluginToPlay);
    ~Player() override;

    bool isAudible() const { return ! isThreadRunning(); }

private:
    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}
    void run() override;

    void playNextBlock (int numSamples);

    HostedPlugin& plugin;
    juce::AudioBuffer<float> phrase, block { 2, HostedPlugin::blockSize };
    juce::AudioDeviceManager devices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Player)
};
} // namespace host
