/*
 * Feeds the looped phrase through the plug-in, block by block, from one of two drivers: the sound
 * device's callback or, without a device, a thread that keeps time. Both go through
 * `playNextBlock`, which finds its place from the plug-in's transport, so there is no second
 * position to keep in step. The phrase and the plug-in must be ready before a driver starts, as it
 * uses them from another thread.
 */
#include "tools/host/Player.h"

#include "tools/host/Phrase.h"

namespace host
{
Player::Player (HostedPlugin& pluginToPlay) : juce::Thread ("Silent clock"), plugin (pluginToPlay)
{
    devices.initialiseWithDefaultDevices (0, 2);
    auto* device = devices.getCurrentAudioDevice();

    const auto sampleRate = device != nullptr ? device->getCurrentSampleRate() : plugin.transport.sampleRate;
    phrase = createPhrase (sampleRate, plugin.transport.bpm);
    plugin.prepare (sampleRate);

    if (device != nullptr)
        devices.addAudioCallback (this);
    else
        startThread();
}

Player::~Player()
{
    constexpr int forever = -1;

    devices.removeAudioCallback (this);
    // Waits for `run` to return, however long that takes, instead of killing the thread in the
    // middle of a block.
    stopThread (forever);
}

void Player::audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs,
                                               int numSamples, const juce::AudioIODeviceCallbackContext&)
{
    // A device buffer of 1200 samples is played as 512, 512 and 176.
    for (int start = 0; start < numSamples; start += HostedPlugin::blockSize)
    {
        playNextBlock (std::min (HostedPlugin::blockSize, numSamples - start));

        for (int channel = 0; channel < numOutputs; ++channel)
            std::copy_n (block.getReadPointer (channel % 2), block.getNumSamples(), outputs[channel] + start);
    }
}

void Player::run()
{
    const auto blockMs = 1000.0 * HostedPlugin::blockSize / plugin.transport.sampleRate;
    auto dueMs = juce::Time::getMillisecondCounterHiRes();

    while (! threadShouldExit())
    {
        playNextBlock (HostedPlugin::blockSize);
        // Counts on from the last due time, not from now, so late wake-ups do not add up. When
        // behind, the wait is 0, since a negative one would last until notified.
        dueMs += blockMs;
        wait (std::max (0, (int) (dueMs - juce::Time::getMillisecondCounterHiRes())));
    }
}

void Player::playNextBlock (int numSamples)
{
    // The last argument keeps the memory when the block shrinks, which avoids allocating on the
    // audio thread.
    block.setSize (2, numSamples, false, false, true);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto position = (int) ((plugin.transport.positionSamples + i) % phrase.getNumSamples());

        for (int channel = 0; channel < 2; ++channel)
            block.setSample (channel, i, phrase.getSample (channel, position));
    }

    plugin.process (block);
}
} // namespace host
