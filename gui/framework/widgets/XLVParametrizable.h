#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace juce
{
/** A widget that stands for a host parameter. The parameter is null until an attachment binds it. */
class XLVParametrizable
{
public:
    virtual ~XLVParametrizable() = default;

    virtual RangedAudioParameter* getParameter() = 0;
    virtual void setParameter (RangedAudioParameter*) = 0;
};
} // namespace juce
