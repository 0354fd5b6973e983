#pragma once

#include "common/Relaxed.h"
#include "processor/framework/PreseteableProcessor.h"

#include <juce_core/juce_core.h>

namespace juce
{
/** Knows where the presets are and which one is in use, and loads, saves and renames them.
    Message thread, except that any thread may set `modified`.
*/
class PresetManagerModel
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** A preset was applied or renamed. `currentPresetFile` still names the previous one. */
        virtual void presetChanged (File preset) = 0;
    };

    static constexpr auto factoryFolderName = "Factory";
    static constexpr auto userFolderName = "User";
    static constexpr auto frameworkExtension = "xlvpreset";

    PresetManagerModel (PreseteableProcessor& owner, const String& company, const String& product);

    File getPresetsFolder() const;
    File getDefaultPresetFile() const;
    StringArray getUserBankNames() const;

    /** Creates the bank if it is missing. A name that is not plain gives no file. */
    File getUserBankFolder (const String& bankName) const;

    /** These two read the file. */
    bool isValidPresetFile (const File&) const;
    bool isFactoryPreset (const File&) const;

    bool isCurrentPreset (const File&) const;

    /** Ignores a file that is not a valid preset, and the current one unless forced. */
    void loadPreset (File, bool force);

    /** Neither loads the file nor tells the listeners. A path that is not `isPresetKindOfFile` is ignored, since a
        stored one may name anybody's file, and overwriting or renaming the current preset would change that file.
    */
    void setCurrentPresetFile (const File&);

    /** A regular file with the preset extension, also behind a link: the only kind that is written over or moved. */
    bool isPresetKindOfFile (const File&) const;

    /** On failure the file and `modified` are as they were. */
    bool overwriteCurrentPreset();

    /** Writes the current values as a user's preset, without making it the current one. */
    bool savePresetAs (const File&);

    /** Keeps the current values and `modified`. Fails for a name that is empty, not plain or another file's;
        the name that the preset already has succeeds and does nothing.
    */
    bool renameCurrentPreset (const String& newName);

    /** A loaded preset's root attributes stay in the state. This takes off those that must not pass to a new preset. */
    static void makeUserPreset (XmlElement& preset);

    String productName;
    String companyName;
    String defaultPresetName { "Default" };
    String presetExtension { frameworkExtension };
    File currentPresetFile;

    /** A parameter has changed since the current preset was applied or written. */
    Relaxed<bool> modified;

    ListenerList<Listener> listeners;

private:
    /** What can be told of a preset without reading it. */
    bool mayBePreset (const File&) const;
    std::unique_ptr<XmlElement> readPreset (const File&) const;
    void announce (const File&);

    PreseteableProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManagerModel)
};
} // namespace juce
