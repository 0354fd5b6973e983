#include "processor/framework/FileNames.h"
#include "processor/framework/PresetOrdering.h"
#include "processor/framework/SpecialFolders.h"
#include "processor/framework/XmlFile.h"
#include "tests/processor/Helpers.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace
{
using namespace test;
namespace XmlFile = XLV::XmlFile;

std::unique_ptr<juce::XmlElement> parse (const std::string& text)
{
    return XmlFile::parse (text.data(), static_cast<int> (text.size()));
}

TEST (XmlFile, KeepsAwkwardNamesAndValuesThroughARoundTrip)
{
    const juce::String awkward (juce::CharPointer_UTF8 ("<a&b> \"q\" 'r'\n\xc3\xa9\xf0\x9f\x8e\xb5"));
    const juce::MemoryBlock bytes ("\0\1\2\377", 4);
    const juce::ValueTree tree ("root", { { "text", awkward }, { "bytes", bytes } }, { juce::ValueTree ("child") });

    Sandbox::getScratchFolder().createDirectory();
    const auto file = XLV::getChildNamed (Sandbox::getScratchFolder(), "~root.xml");
    ASSERT_TRUE (XmlFile::write (*tree.createXml(), file));

    EXPECT_TRUE (XmlFile::readTree (file).isEquivalentTo (tree));
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<root "));
    EXPECT_TRUE (file.loadFileAsString().endsWith (">\r\n  <child/>\r\n</root>\r\n"));
}

TEST (XmlFile, AFailedWriteIsReportedAndLeavesEverythingAsItWas)
{
    const auto file = writeText (scratchFile ("old.xml"), "<old/>");
    const auto source = writeText (scratchFile ("source.xml"), "<a>" + juce::String::repeatedString ("x", 99) + "</a>");
    const auto folder = scratchFile ("folder.xml");
    folder.createDirectory();

    juce::XmlElement xml ("new");
    xml.setAttribute ("filler", juce::String::repeatedString ("x", 200));

    EXPECT_FALSE (XmlFile::write (xml, folder));
    EXPECT_FALSE (XmlFile::write (xml, scratchFile ("missing/new.xml")));
    EXPECT_FALSE (XmlFile::write (xml, {}));
    EXPECT_FALSE (XmlFile::copy (scratchFile ("missing.xml"), file));
    EXPECT_FALSE ((FullDisk(), XmlFile::write (xml, file)));
    EXPECT_FALSE ((FullDisk(), XmlFile::copy (source, file)));

    EXPECT_EQ (file.loadFileAsString(), "<old/>");
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (Sandbox::getScratchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);

    EXPECT_TRUE (XmlFile::copy (source, file));
    EXPECT_TRUE (file.hasIdenticalContentTo (source));
}

TEST (XmlFile, ReadsWhatAnEditorMayHaveAdded)
{
    for (const auto* text :
         { "\xef\xbb\xbf<a x='1'><b/></a>", "<!-- note --> <a x = \"1\" ><!-- <c> --><b/></a >\n",
           "<?xml version=\"1.0\" encoding=\"latin1\"?><a x='1' y='\xe9'>stray text<b>more</b></a>" })
    {
        const auto xml = parse (text);
        ASSERT_NE (xml, nullptr) << text;

        const auto tree = juce::ValueTree::fromXml (*xml);
        EXPECT_EQ (static_cast<int> (tree["x"]), 1) << text;
        EXPECT_EQ (tree.getNumChildren(), 1) << text;
    }
}

TEST (XmlFile, RefusesDamagedDocuments)
{
    const auto bottomless = juce::String::repeatedString ("<a>", 100000).toStdString();

    for (const auto* text : { "", "not xml", "<a", "<a x='1'", "<a><b/>", "<1a/>", "<a 1x='1'/>", "<a x='1' x='2'/>",
                              "<a x='&#x'/>", "<a x='&#0;'/>", "<a x='&#99999999;'/>", "<a base64:x='-1.A'/>",
                              "<a base64:='1.A'/>", "<!DOCTYPE a SYSTEM '/etc/passwd'><a>&x;</a>", bottomless.c_str() })
        EXPECT_EQ (parse (text), nullptr) << juce::String (text).substring (0, 50);
}

TEST (FileNames, ANameNeverLeadsOutOfItsFolder)
{
    const auto folder = Sandbox::getScratchFolder();

    for (const auto* name : { "Lead", "~", "~root", "..more", ".hidden" })
        EXPECT_EQ (XLV::getChildNamed (folder, name).getFullPathName(), folder.getFullPathName() + "/" + name);

    for (const auto* name : { ".", "..", ".. ", "a/b", "/a", "a\\b", "c:" })
        EXPECT_EQ (XLV::getChildNamed (folder, name), juce::File()) << name;
}

TEST (SpecialFolders, FollowTheXdgVariablesOrTheirDefaults)
{
    using namespace XLV::SpecialFolders;

    setenv ("XDG_DATA_HOME", "/data", 1);
    setenv ("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ (getProductFolder (Location::machineData, "A", "B").getFullPathName(), "/data/A/B");
    EXPECT_EQ (get (Location::programFiles).getFullPathName(), "/data");
    EXPECT_EQ (get (Location::userData).getFullPathName(), "/config");

    unsetenv ("XDG_DATA_HOME");
    setenv ("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ (get (Location::machineData), juce::File ("~/.local/share"));
    EXPECT_EQ (get (Location::userData), juce::File ("~/.config"));
}

TEST (PresetOrdering, ReadsTheFirstPrefixAnywhereInAName)
{
    const std::tuple<const char*, int, const char*> cases[] { { "_02 Leads", 2, "Leads" },
                                                              { "Old_10 Pads", 10, "Pads" },
                                                              { "_01 A_02 B", 1, "A_02 B" },
                                                              { "_1 Keys", 999, "_1 Keys" },
                                                              { "_01Keys", 999, "_01Keys" } };

    for (const auto& [name, order, displayName] : cases)
    {
        EXPECT_EQ (juce::getPresetOrderFromName (name), order) << name;
        EXPECT_EQ (juce::getPresetDisplayName (name), displayName);
    }
}

TEST (PresetOrdering, SortsFoldersByPrefixThenFilesByOrderThenNaturally)
{
    std::vector<juce::File> sorted;

    for (const auto* name : { "z_02 Leads", "_10 Pads", "Basses" })
        sorted.emplace_back (scratchFile (name)).createDirectory();

    sorted.push_back (writeText (scratchFile ("z.xlvpreset"), "<p order='-1'/>"));
    sorted.push_back (writeText (scratchFile ("b 2.velmoris"), "<p order='9'/>"));
    sorted.push_back (writeText (scratchFile ("B 10.xlvpreset"), "<p/>"));
    sorted.push_back (writeText (scratchFile ("c.xlvpreset"), "not xml"));
    sorted.push_back (writeText (scratchFile ("a.xlvpreset"), "<p order='5'/>"));

    std::vector<juce::File> files (sorted.rbegin(), sorted.rend());
    std::sort (files.begin(), files.end(), juce::presetFileLess);
    EXPECT_EQ (files, sorted);
}
} // namespace
