/*
 * Checks how the processor writes a preset, a live set and a MIDI mappings file back to disk, with
 * the same three tests run for each row of one table. A test creates the file in the scratch
 * folder and restores a session that names it. It then edits the processor, triggers the write and
 * inspects the result on disk. The restore has to come before the edit, since that is how the
 * processor learns the path. Links, modes and owners are checked with JUCE and POSIX calls.
 */
#include "processor/framework/XmlFile.h"
#include "tests/processor/Helpers.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using namespace test;

/** One of the files that the processor writes, named by a session, and an edit that its write takes along. */
struct Writer
{
    // Becomes the suffix of the test names, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* extension;
    // The attribute of the session's additional_data element that carries the file's path.
    const char* sessionKey;
    // A document without the edit, so that holdsTheEdit can only succeed after a write.
    const char* content;
    std::function<void (TestProcessor&)> edit;
    std::function<void (TestProcessor&)> write;
    // Receives the tree read back from disk. An invalid tree gives false in all three rows, as
    // JUCE then yields void properties and no children.
    std::function<bool (const juce::ValueTree&)> holdsTheEdit;
};

// The preset is written by an explicit overwrite, the other two as a side effect of saving the
// session, whose returned data is dropped here.
const Writer writers[] {
    { "Preset", "xlvpreset", "preset_path", "<test_state><PARAM id='level' value='10'/></test_state>",
      [] (TestProcessor& processor) { setValue (processor, TestProcessor::levelId, 20); },
      [] (TestProcessor& processor) { processor.presetModel->overwriteCurrentPreset(); },
      [] (const juce::ValueTree& file)
      { return static_cast<float> (file.getChildWithProperty ("id", TestProcessor::levelId)["value"]) == 20.0f; } },
    { "LiveSet", "xlvliveset", "last_live_set_file", "<live><groups/></live>",
      [] (TestProcessor& processor)
      {
          processor.liveSetsEnabled = true;
          processor.liveModel->groups[0].description = "Edited";
      },
      [] (TestProcessor& processor) { save (processor); },
      [] (const juce::ValueTree& file)
      { return file.getChildWithName ("groups").getChild (0)["description"] == juce::var ("Edited"); } },
    { "Mappings", "xlvmidi", "last_midi_mappings_file", "<midi><mappings/></midi>",
      [] (TestProcessor& processor)
      {
          processor.midiMappingsEnabled = true;
          processor.midiMappingModel->addMapping ({ juce::XLVMidiMapping::parameterType,
                                                    juce::XLVMidiMapping::controlChangeSignal, TestProcessor::levelId,
                                                    -1, 7 });
      },
      [] (TestProcessor& processor) { save (processor); },
      [] (const juce::ValueTree& file) { return file.getChildWithName ("mappings").getNumChildren() == 1; } },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Writer.
void PrintTo (const Writer& writer, std::ostream* stream)
{
    *stream << writer.name;
}

struct AWrite : testing::TestWithParam<Writer>
{
    // Appends the row's extension, so "Kept" becomes "Kept.xlvpreset" in the preset's run.
    juce::File createFile (const juce::String& folder, const juce::String& name) const
    {
        const auto file = scratchFile (folder).getChildFile (name + "." + GetParam().extension);
        file.getParentDirectory().createDirectory();
        return writeText (file, GetParam().content);
    }

    // The path is pasted into a single-quoted attribute without escaping, so it must not hold an
    // apostrophe, an ampersand or a less-than sign.
    void restoreASessionNaming (const juce::File& file)
    {
        restore (processor,
                 toStateBlock ("<test_state><PARAM id='additional_data' " + juce::String (GetParam().sessionKey) + "='"
                               + file.getFullPathName() + "'/></test_state>"));
    }

    /** An edit, and what the processor does to keep it. */
    void editAndWrite()
    {
        GetParam().edit (processor);
        GetParam().write (processor);
    }

    // Reads the file again from disk, so the answer doesn't depend on what the processor holds in
    // memory.
    bool holdsTheEdit (const juce::File& file) const { return GetParam().holdsTheEdit (XLV::XmlFile::readTree (file)); }

    TestProcessor processor;
};

// The user keeps the real file elsewhere, perhaps where another program or a backup finds it too.
TEST_P (AWrite, GoesToTheFileThatALinkLeadsToAndKeepsTheLink)
{
    const auto kept = createFile ("Elsewhere", "Kept");
    const auto link = createFile ("Bank", "Linked");
    // The file made above only provides the folder and the name. It has to go first, because
    // createSymbolicLink doesn't replace an existing file when passed false.
    ASSERT_TRUE (link.deleteFile() && kept.createSymbolicLink (link, false));

    restoreASessionNaming (link);
    editAndWrite();

    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_EQ (link.getLinkedTarget(), kept);
    EXPECT_TRUE (holdsTheEdit (kept));
    // The one child is the kept file itself. A temporary file left beside it would make two.
    EXPECT_EQ (scratchFile ("Elsewhere").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_P (AWrite, KeepsWhoMayReadTheFile)
{
    const auto file = createFile ("Bank", "Private");
    // Readable and writable by the owner alone. A replacement created with default permissions
    // would usually be open to more users and so fail below.
    ASSERT_EQ (chmod (file.getFullPathName().toRawUTF8(), 0600), 0);

    // Only a process that may act for anybody can give a file to another user.
    const bool mayGiveAway = geteuid() == 0;
    constexpr uid_t otherUser = 4321;
    constexpr gid_t otherGroup = 4322;

    if (mayGiveAway)
    {
        // Root can still read and write the file after this, whatever its mode and owner.
        ASSERT_EQ (chown (file.getFullPathName().toRawUTF8(), otherUser, otherGroup), 0);
    }

    restoreASessionNaming (file);
    editAndWrite();

    struct stat status
    {
    };
    ASSERT_EQ (stat (file.getFullPathName().toRawUTF8(), &status), 0);
    // The mask drops the file type bits that st_mode also carries: 0100600 becomes 0600.
    EXPECT_EQ (status.st_mode & 07777, 0600u);
    // Shows that a write took place. Otherwise an untouched file would pass the check of its mode.
    EXPECT_TRUE (holdsTheEdit (file));

    if (mayGiveAway)
    {
        EXPECT_TRUE (status.st_uid == otherUser && status.st_gid == otherGroup);
    }
}

// A link named like one of ours may lead to anybody's file, at the moment the session names it or later.
TEST_P (AWrite, NeverTouchesALinkToAnotherKindOfFileOrWhatItLeadsTo)
{
    // The content is valid for the row's reader, so only the file's name tells it from one of the
    // processor's own.
    const auto other = writeText (scratchFile ("other.xml"), GetParam().content);

    for (const auto linkedBeforeTheSession : { true, false })
    {
        SCOPED_TRACE (linkedBeforeTheSession ? "named by the session" : "swapped in after the session");
        const auto link = createFile ("Bank", linkedBeforeTheSession ? "Before" : "After");
        const auto linkToOther = [&] { return link.deleteFile() && other.createSymbolicLink (link, false); };

        if (linkedBeforeTheSession)
        {
            ASSERT_TRUE (linkToOther());
        }

        restoreASessionNaming (link);

        if (! linkedBeforeTheSession)
        {
            // The session was restored with a real file at this path, so only the write itself can
            // notice the link.
            ASSERT_TRUE (linkToOther());
        }

        editAndWrite();

        EXPECT_TRUE (link.isSymbolicLink());
        EXPECT_EQ (link.getLinkedTarget(), other);
        // Compares the whole text, so even a rewrite that left the edit out would show if it
        // changed the formatting.
        EXPECT_EQ (other.loadFileAsString(), GetParam().content);
    }
}

INSTANTIATE_TEST_SUITE_P (, AWrite, testing::ValuesIn (writers),
                          [] (const auto& instance) { return instance.param.name; });
} // namespace
