#include "processor/framework/XLVAudioProcessorBase.h"

#include "processor/framework/FileNames.h"
#include "processor/framework/Identifiers.h"
#include "processor/framework/StateTree.h"
#include "processor/framework/XmlFile.h"

namespace Keys = XLV::StateKeys;

namespace
{
/** A preset holds the values and whatever else the state holds, but nothing of the session. */
juce::ValueTree toPreset (juce::ValueTree state)
{
    auto extras = XLVAudioProcessorBase::getOrCreateAdditionalData (state);

    for (const auto* sessionKey : { Keys::presetPath, Keys::presetChanged, Keys::guiLastView, Keys::inputMode,
                                    Keys::sceneGroup, Keys::scene, Keys::lastLiveSetFile, Keys::lastMidiMappingsFile })
        extras.removeProperty (sessionKey, nullptr);

    extras.setProperty (Keys::presetVersion, XLV::ProductInfo::version, nullptr);
    return state;
}
} // namespace

void XLVAudioProcessorBase::getStateInformation (juce::MemoryBlock& block)
{
    auto state = copyParameterState();
    auto extras = getOrCreateAdditionalData (state);

    writeSessionKeys (extras);
    writeAdditionalState (extras);
    copyXmlToBinary (*state.createXml(), block);

    if (liveSetsEnabled)
        liveModel->saveCurrentFile();

    if (midiMappingsEnabled)
        midiMappingModel->saveCurrentFile();
}

void XLVAudioProcessorBase::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = XLV::XmlFile::parseStateBlock (data, sizeInBytes);

    if (xml == nullptr)
        return;

    if (const auto state = juce::ValueTree::fromXml (*xml); isOwnState (state) && ! applyState (state, {}))
        return;

    restoreAdditionalState (getOrCreateAdditionalData (parameters.state));
}

void XLVAudioProcessorBase::restoreAdditionalState (juce::ValueTree extras)
{
    currentPresetPath = extras[Keys::presetPath];
    presetModel->setCurrentPresetFile (XLV::getFileAtStoredPath (currentPresetPath));

    // Silently, or the scene's preset would replace the values that were just restored.
    liveModel->loadFromFile (XLV::getFileAtStoredPath (extras[Keys::lastLiveSetFile]));
    liveModel->activateScene (extras[Keys::sceneGroup], extras[Keys::scene], false);

    midiMappingModel->loadFromFile (XLV::getFileAtStoredPath (extras[Keys::lastMidiMappingsFile]));
    guiLastView = extras[Keys::guiLastView];
    setInputMode (extras[Keys::inputMode]);
    presetModel->modified = extras[Keys::presetChanged].toString() == Keys::changed;
}

bool XLVAudioProcessorBase::loadPresetFile (const juce::File& file, bool skipApply)
{
    if (! skipApply)
    {
        const auto preset = XLV::XmlFile::readTree (file);

        if (! isOwnState (preset))
            return false;

        preparePresetState (preset);

        if (! applyState (preset, file.getFullPathName()))
            return false;
    }

    presetLoaded (file.getFullPathName(), getOrCreateAdditionalData (parameters.state));
    return true;
}

void XLVAudioProcessorBase::presetLoaded (juce::String path, juce::ValueTree extras)
{
    extras.setProperty (Keys::presetPath, path, nullptr);
    extras.setProperty (Keys::presetChanged, Keys::notChanged, nullptr);
    currentPresetPath = path;
    presetModel->modified = false;
}

std::unique_ptr<juce::XmlElement> XLVAudioProcessorBase::createPresetXml()
{
    return toPreset (copyParameterState()).createXml();
}

juce::ValueTree XLVAudioProcessorBase::getOrCreateAdditionalData (juce::ValueTree& state)
{
    return XLV::StateTree::getOrCreateChild (state, Keys::additionalData);
}

juce::ValueTree XLVAudioProcessorBase::copyParameterState()
{
    const juce::ScopedLock lock (undoHistoryLock);
    return parameters.copyState();
}

void XLVAudioProcessorBase::replaceParameterState (const juce::ValueTree& state)
{
    const juce::ScopedLock lock (undoHistoryLock);
    parameters.replaceState (state);
}

bool XLVAudioProcessorBase::isOwnState (const juce::ValueTree& tree) const
{
    return tree.hasType (parameters.state.getType());
}

bool XLVAudioProcessorBase::applyState (juce::ValueTree state, const juce::String& presetPath)
{
    XLV::StateTree::repair (state, *this);

    // While the tree is still ours alone: JUCE's timer may be reading the live one.
    getOrCreateAdditionalData (state);

    // A save adds keys, and a tree that the bounds on what is read only just let through could then be refused at the
    // next restore, and the session's work lost with it. A preset written from it is bound as a file is, and its
    // characters may be written as escapes several times their length. So what is taken is judged as a save, and a
    // preset written from it, would leave it.
    auto saved = state.createCopy();
    auto extras = getOrCreateAdditionalData (saved);

    if (presetPath.isNotEmpty())
        extras.setProperty (Keys::presetPath, presetPath, nullptr);

    writeSessionKeys (extras);
    writeAdditionalState (extras);
    extras.setProperty (Keys::presetVersion, XLV::ProductInfo::version, nullptr);

    if (! XLV::XmlFile::readsBack (saved) || ! XLV::XmlFile::readsBackFromFile (toPreset (state.createCopy())))
        return false;

    replaceParameterState (state);
    return true;
}

void XLVAudioProcessorBase::writeSessionKeys (juce::ValueTree& extras)
{
    extras.setProperty (Keys::scene, liveModel->activeScene.get(), nullptr)
        .setProperty (Keys::sceneGroup, liveModel->activeGroup.get(), nullptr)
        .setProperty (Keys::guiLastView, guiLastView, nullptr)
        .setProperty (Keys::inputMode, inputMode, nullptr)
        .setProperty (Keys::presetChanged, presetModel->modified ? Keys::changed : Keys::notChanged, nullptr)
        .setProperty (Keys::lastLiveSetFile, liveModel->getCurrentFile().getFullPathName(), nullptr)
        .setProperty (Keys::lastMidiMappingsFile, midiMappingModel->getCurrentFile().getFullPathName(), nullptr);
}
