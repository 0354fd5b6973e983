#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace juce
{
/** What the preset model needs of a processor. Message thread. */
class PreseteableProcessor
{
public:
    virtual ~PreseteableProcessor() = default;

    /** Applies the preset, unless `skipApply` is set, and records it as the one in use.
        Returns false, with nothing changed, if it had to be applied and is unreadable or another product's.
    */
    virtual bool loadPresetFile (const File&, bool skipApply) = 0;

    /** The current values, without what belongs to the session alone. */
    virtual std::unique_ptr<XmlElement> createPresetXml() = 0;

    /** The root tag of this product's presets and states. */
    virtual String getStateIdentifier() = 0;
};
} // namespace juce
