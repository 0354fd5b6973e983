/*
 * Exercises the functions that read, write, copy, name and order files, against real files, links,
 * pipes and devices. XML text goes either straight to the parser through the parse helper or by
 * way of scratch files that the shared helpers write. Refusals are expected as values, such as a
 * null pointer, false or an empty File, and not as exceptions. Some cases rest on POSIX behaviour,
 * such as a named pipe that blocks whoever opens it. The tests need a fresh scratch folder each:
 * one counts what lies in it, and several make a pipe.xml, which mkfifo refuses to do twice.
 */
#include "processor/framework/BoundedRead.h"
#include "processor/framework/FileNames.h"
#include "processor/framework/PresetOrdering.h"
#include "processor/framework/SpecialFolders.h"
#include "processor/framework/XmlFile.h"
#include "tests/processor/Helpers.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The length is given because the bytes begin with a zero, which would end a plain string at
    // once.
    const juce::MemoryBlock bytes ("\0\1\2\377", 4);
    const juce::ValueTree tree ("root", { { "text", awkward }, { "bytes", bytes } }, { juce::ValueTree ("child") });

    Sandbox::getScratchFolder().createDirectory();
    // JUCE's getChildFile takes a leading tilde for a home folder, so the name goes through
    // getChildNamed, which keeps it in the scratch folder.
    const auto file = XLV::getChildNamed (Sandbox::getScratchFolder(), "~root.xml");
    ASSERT_TRUE (XmlFile::write (*tree.createXml(), file));

    EXPECT_TRUE (XmlFile::readTree (file).isEquivalentTo (tree));
    // The exact header, CRLF line ends and two-space indent are part of what is checked, so a
    // change of format fails here even if the tree still reads back.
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

    // Each is written as "&#233;": three times the bytes, and more than a file that is read may hold.
    juce::XmlElement unreadable ("new");
    // The é takes two bytes in UTF-8 and six as an escape, so 1,500,000 of them make a file of
    // some 9 MB. The write has to refuse what a later read would not take.
    unreadable.setAttribute ("filler", juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 1500000));
    // The link's target, gone.xml, never exists. A write through the link must neither create the
    // target nor put a file in the link's place.
    const auto dangling = scratchFile ("dangling.xml");
    ASSERT_TRUE (scratchFile ("gone.xml").createSymbolicLink (dangling, false));

    EXPECT_FALSE (XmlFile::write (unreadable, file));
    EXPECT_FALSE (XmlFile::write (xml, dangling));
    EXPECT_FALSE (XmlFile::write (xml, folder));
    EXPECT_FALSE (XmlFile::write (xml, scratchFile ("missing/new.xml")));
    EXPECT_FALSE (XmlFile::write (xml, {}));
    EXPECT_FALSE (XmlFile::copy (scratchFile ("missing.xml"), file));
    // The temporary FullDisk lives until the end of the full expression, so it spans the write and
    // is gone before the next check. The inner parentheses keep the macro from taking the comma
    // for one between its arguments.
    EXPECT_FALSE ((FullDisk(), XmlFile::write (xml, file)));
    EXPECT_FALSE ((FullDisk(), XmlFile::copy (source, file)));

    EXPECT_EQ (file.loadFileAsString(), "<old/>");
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (dangling.isSymbolicLink() && ! scratchFile ("gone.xml").exists());
    // The four are old.xml, source.xml, folder.xml and the dangling link. A temporary file left
    // behind, or a "missing" folder made on the way, would raise the count.
    EXPECT_EQ (Sandbox::getScratchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 4);

    // The same copy that failed on the full disk now succeeds, so the earlier failure came from
    // the disk and left nothing in the way.
    EXPECT_TRUE (XmlFile::copy (source, file));
    EXPECT_TRUE (file.hasIdenticalContentTo (source));
}

TEST (XmlFile, ReadsWhatAnEditorMayHaveAdded)
{
    // In turn: a byte order mark; comments and loose spacing around the tags; and a declared
    // encoding other than UTF-8 with a byte that is not valid UTF-8, plus stray text. In the last,
    // only the element b may count as a child.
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
    // A parser that calls itself for each level without a limit would run out of stack on this.
    // The string is held in a local because the list below keeps only a pointer into it.
    const auto bottomless = juce::String::repeatedString ("<a>", 100000).toStdString();

    // The two base64 cases aim at ValueTree, which decodes attributes with that prefix into binary
    // data from a size, a dot and the characters: one gives a size of -1, the other leaves no
    // property name after the prefix.
    for (const auto* text :
         { "", "not xml", "<a", "<a x='1'", "<a><b/>", "<1a/>", "<a 1x='1'/>", "<a x='1' x='2'/>", "<a x='&#x'/>",
           "<a x='&#0;'/>", "<a x='&#99999999;'/>", "<a x='&'/>", "<a base64:x='-1.A'/>", "<a base64:='1.A'/>",
           "<!DOCTYPE a SYSTEM '/etc/passwd'><a>&x;</a>", bottomless.c_str() })
        EXPECT_EQ (parse (text), nullptr) << juce::String (text).substring (0, 50);
}

TEST (XmlFile, TakesEscapesForTheCharactersTheyStandFor)
{
    // Decimal, hexadecimal and named escapes are mixed with a bare quote of the other kind, which
    // needs no escape. For example, &#233; becomes the bytes c3 a9, and &#x1F3B5; becomes f0 9f 8e
    // b5.
    const auto xml = parse ("<a x='&#233;&#x1F3B5;&lt;&gt;&apos;&quot;&amp;\"&#10;' y=\"'\">text &amp; more</a>");
    ASSERT_NE (xml, nullptr);

    EXPECT_EQ (xml->getStringAttribute ("x"),
               juce::String (juce::CharPointer_UTF8 ("\xc3\xa9\xf0\x9f\x8e\xb5<>'\"&\"\n")));
    EXPECT_EQ (xml->getStringAttribute ("y"), "'");
    EXPECT_EQ (xml->getNumChildElements(), 0) << "text is not kept";
}

// JUCE writes a lone surrogate, which a file name may hold, as an escape, but reads it unescaped too.
TEST (XmlFile, TakesALoneSurrogateInEitherSpelling)
{
    // 0xd800 is 55296 in decimal, so the three spellings below are the raw bytes ed a0 80 and the
    // two escapes. The slash after it shows that parsing goes on at the right place.
    const auto expected = juce::String::charToString (0xd800) + "/";

    for (const auto* text : { "<a x='\xed\xa0\x80/'/>", "<a x='&#55296;/'/>", "<a x='&#xd800;/'/>" })
    {
        const auto xml = parse (text);
        ASSERT_NE (xml, nullptr) << text;
        EXPECT_EQ (xml->getStringAttribute ("x"), expected) << text;

        // Whichever spelling was read, JUCE writes the decimal escape, and that must be readable
        // again.
        const auto written = xml->toString (juce::XmlElement::TextFormat().singleLine());
        EXPECT_TRUE (written.contains ("&#55296;"));
        const auto reread = parse (written.toStdString());
        ASSERT_NE (reread, nullptr) << written;
        EXPECT_EQ (reread->getStringAttribute ("x"), expected);
    }
}

// JUCE's structures take time that grows with the square of these counts.
TEST (XmlFile, RefusesMoreAttributesNamesOrEscapesThanAnyFileOfOursHolds)
{
    const auto withAttributes = [] (int count)
    {
        juce::String text ("<a");

        for (int i = 0; i < count; ++i)
            text << " x" << i << "='1'";

        return text + "/>";
    };

    const auto withNames = [] (int count)
    {
        // The root's own name counts too, so the loop starts at 1: withNames (256) is "a" and the
        // 255 names x1 to x255.
        juce::String text ("<a>");

        for (int i = 1; i < count; ++i)
            text << "<x" << i << "/>";

        return text + "</a>";
    };

    // JUCE's parser copies the whole value for each escape in it: values of 32,768 escapes are as much as is taken.
    const auto withEscapes = [] (int numValues, int length)
    {
        // Each pair is one escape and one bare quote, two characters once parsed, so length is
        // that of the parsed value. It has to be even, which makes 32,770 the next step above
        // 32,768.
        juce::String text ("<a");

        for (int i = 0; i < numValues; ++i)
            text << " x" << i << "='" << juce::String::repeatedString ("&amp;\"", length / 2) << "'";

        return text + "/>";
    };

    // The last two rows agree on a cost that grows with the square of a value's length: 32,768
    // squared is 2^30, and so is four times 16,384 squared. A fifth value of 16,384 goes past
    // that.
    const std::tuple<const char*, juce::String, juce::String> limits[] {
        { "attributes", withAttributes (64), withAttributes (65) },
        { "names", withNames (256), withNames (257) },
        { "escapes in a value", withEscapes (1, 32768), withEscapes (1, 32770) },
        { "escapes in the values together", withEscapes (4, 16384), withEscapes (5, 16384) },
    };

    for (const auto& [what, most, tooMany] : limits)
    {
        EXPECT_NE (parse (most.toStdString()), nullptr) << what;
        EXPECT_EQ (parse (tooMany.toStdString()), nullptr) << what;
    }
}

TEST (XmlFile, ReadsOnlyARegularFileOfAFewMegabytes)
{
    const auto regular = writeText (scratchFile ("regular.xml"), "<a x='1'/>");
    const auto link = scratchFile ("link.xml");
    ASSERT_TRUE (regular.createSymbolicLink (link, true));
    EXPECT_EQ (XmlFile::readTree (link)["x"], juce::var ("1"));

    // Opening a pipe to read blocks until a writer comes, and /dev/zero has no end, so a reader
    // that did not check the kind of file first would hang here.
    const auto pipe = scratchFile ("pipe.xml");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto device = scratchFile ("device.xml");
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (device, true));
    const auto folder = scratchFile ("folder.xml");
    ASSERT_TRUE (folder.createDirectory());

    // Sparse, so that it costs nothing to write.
    const auto huge = writeText (scratchFile ("huge.xml"), "<a x='1'/>");
    // 64 << 20 is 67,108,864 bytes. The file still begins with a well-formed document, with zeros
    // after it.
    ASSERT_EQ (truncate (huge.getFullPathName().toRawUTF8(), 64 << 20), 0);

    for (const auto& file : { pipe, device, folder, huge, scratchFile ("missing.xml"), juce::File() })
    {
        EXPECT_EQ (XmlFile::read (file), nullptr) << file.getFileName();
        EXPECT_FALSE (XmlFile::copy (file, scratchFile ("copy.xml"))) << file.getFileName();
        // Being regular says nothing of size: the huge file counts as regular, and still neither
        // read nor copy takes it.
        EXPECT_EQ (XLV::isRegularFile (file), file == huge) << file.getFileName();
    }

    EXPECT_TRUE (XLV::isRegularFile (link));
    // The text is exactly 10 bytes long, so the limit is inclusive, and one byte less gives no
    // result instead of a shortened one.
    EXPECT_EQ (XLV::readRegularFile (regular, 10)->getSize(), 10);
    EXPECT_FALSE (XLV::readRegularFile (regular, 9).has_value());
}

// Opening a pipe for reading lets a writer that waits on it go on, and a device may act on being opened.
TEST (XmlFile, NeverOpensWhatIsNotARegularFile)
{
    const auto pipe = scratchFile ("pipe.xml");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    std::atomic<bool> writerWentOn { false };
    std::atomic<pid_t> writerId { 0 };
    std::thread writer (
        [&]
        {
            // Stored before the open, which blocks, so that the main thread can look up this
            // thread's state under /proc.
            writerId = gettid();
            close (open (pipe.getFullPathName().toRawUTF8(), O_WRONLY));
            writerWentOn = true;
        });

    // Until the writer sleeps, which it can only do in waiting for a reader.
    while (writerId == 0
           || ! juce::File ("/proc/self/task/" + juce::String (writerId) + "/stat")
                    .loadFileAsString()
                    .fromLastOccurrenceOf (")", false, false)
                    .trim()
                    .startsWithChar ('S'))
        std::this_thread::yield();

    // From here to the join the checks are EXPECTs, because an ASSERT would return with the thread
    // still joinable, and destroying it would end the program.
    EXPECT_FALSE (XLV::isRegularFile (pipe));
    EXPECT_EQ (XmlFile::read (pipe), nullptr);
    EXPECT_EQ (XLV::openRegularFile (pipe), nullptr);

    // Time enough for the writer to go on, had anything opened the pipe.
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    EXPECT_FALSE (writerWentOn);

    // Lets the writer go, or the join would wait for ever. With O_NONBLOCK this open returns at
    // once, even if the writer has already gone on.
    close (open (pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK));
    writer.join();
}

TEST (XmlFile, ReadsTheFileThatWasCheckedEvenIfAnotherTakesItsPlace)
{
    const auto file = writeText (scratchFile ("checked.xml"), "checked");
    const auto stream = XLV::openRegularFile (file);
    ASSERT_NE (stream, nullptr);

    const auto pipe = scratchFile ("pipe.xml");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // The path now names a pipe, while the open stream still holds the old file. Opening the path
    // again for any read below would meet the pipe.
    ASSERT_TRUE (pipe.moveFileTo (file));

    EXPECT_EQ (stream->getTotalLength(), 7);
    EXPECT_EQ (stream->readEntireStreamAsString(), "checked");
    EXPECT_TRUE (stream->setPosition (2));
    EXPECT_EQ (stream->readEntireStreamAsString(), "ecked");
}

TEST (FileNames, ANameNeverLeadsOutOfItsFolder)
{
    const auto folder = Sandbox::getScratchFolder();

    for (const auto* name : { "Lead", "~", "~root", "..more", ".hidden" })
        EXPECT_EQ (XLV::getChildNamed (folder, name).getFullPathName(), folder.getFullPathName() + "/" + name);

    // Backslashes and drive colons are refused on this platform too, and so is ".. " with its
    // trailing space. The answer is an empty File, not a cleaned-up name.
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
    // The XDG specification has relative paths ignored, so this must give the same default as a
    // variable that is not set.
    setenv ("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ (get (Location::machineData), juce::File ("~/.local/share"));
    EXPECT_EQ (get (Location::userData), juce::File ("~/.config"));
}

TEST (PresetOrdering, ReadsTheFirstPrefixAnywhereInAName)
{
    // A prefix is an underscore, two digits and a space. What stands before it is dropped with it,
    // and a second one stays in the name. Without a prefix the order is 999 and the name stays
    // whole: "_1 Keys" lacks a digit, "_01Keys" the space.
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

    // The -1 comes first and the 5 last, so a file without an order ranks between them. The
    // .velmoris file ranks there too, despite its 9, as does the unreadable one. Those three then
    // sort by name, with 2 before 10 and case ignored.
    sorted.push_back (writeText (scratchFile ("z.xlvpreset"), "<p order='-1'/>"));
    sorted.push_back (writeText (scratchFile ("b 2.velmoris"), "<p order='9'/>"));
    sorted.push_back (writeText (scratchFile ("B 10.xlvpreset"), "<p/>"));
    sorted.push_back (writeText (scratchFile ("c.xlvpreset"), "not xml"));
    sorted.push_back (writeText (scratchFile ("a.xlvpreset"), "<p order='5'/>"));

    // Starting from the reverse order puts every pair the wrong way round, so the comparison has
    // to settle each place.
    std::vector<juce::File> files (sorted.rbegin(), sorted.rend());
    std::sort (files.begin(), files.end(), juce::presetFileLess);
    EXPECT_EQ (files, sorted);
}
} // namespace
