#pragma once

#include "processor/framework/PresetManagerModel.h"

namespace XLV
{
/** A user bank's folder, created when it is missing and taken away again if nothing was put into it, so that a failed
    save leaves no empty bank behind. Message thread only.
*/
class ScopedUserBank
{
public:
    ScopedUserBank (juce::PresetManagerModel& model, const juce::String& bankName);
    ~ScopedUserBank();

    juce::File getFile (const juce::String& fileName) const;

private:
    juce::File folder;
    juce::Array<juce::File> createdFolders;

    JUCE_DECLARE_NON_COPYABLE (ScopedUserBank)
};
} // namespace XLV
