#pragma once

namespace Dsp
{
/** What a host of exchangeable multi-channel filters asks of each. A filter belongs to one thread. */
class Filter
{
public:
    virtual ~Filter() = default;

    /** The rate must be above 0, and the channel count must not be negative. */
    virtual void prepare (double sampleRate, int numChannels) = 0;
    virtual void reset() = 0;
    virtual void releaseResources() = 0;

    virtual double getSampleRate() const = 0;
    virtual int getNumChannels() const = 0;

    /** An index must lie below `getNumControls`. */
    virtual int getNumControls() const = 0;
    virtual double getControl (int index) const = 0;
    virtual void setControl (int index, double value) = 0;

    /** The frequency must lie between 0 and half the rate. */
    virtual double getMagnitudeAt (double frequencyHz) const = 0;

    /** In place. Every prepared channel must hold `numSamples`. */
    virtual void processBlock (float* const* channels, int numSamples) = 0;
    virtual void processBlock (double* const* channels, int numSamples) = 0;
};
} // namespace Dsp
