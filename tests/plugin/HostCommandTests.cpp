/*
 * Runs the built host program as a child process and checks its exit code, its output and the
 * files it leaves; a few tests call the host's own functions in this process instead. The tests
 * share one fixture, whose run() starts the program in a scratch folder under a time limit, and
 * whose expectRefusal(), renderQuickly() and renderWith() build on that. Snapshots of the folder
 * before and after show whether a refused command touched a file. The wav helpers assemble input
 * files: format() or extensibleFormat() and chunk() make the parts, and file() joins them.
 */
#include "tests/plugin/BuiltModule.h"
#include "tests/plugin/Echoes.h"
#include "tests/plugin/Probes.h"
#include "tests/support/Sandbox.h"
#include "tools/host/Failure.h"
#include "tools/host/Render.h"
#include "tools/host/WavReader.h"

#include "processor/framework/BoundedRead.h"
#include "processor/framework/XmlFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <sys/stat.h>

#include <gmock/gmock.h>

namespace
{
using namespace test;
using testing::HasSubstr;

// A whole number, so that the casts to int in the WAV headers lose nothing.
constexpr double sampleRate = 22050.0;
// A host that hangs is killed after this time and then shows the exit code of a signal, not 1, so
// that the test fails instead of waiting.
constexpr int secondsForARefusal = 5;
constexpr int secondsForAShortRender = 20; // Under the sanitizers, on a busy machine

/** Builds WAV files byte by byte, so that a test can make them say what JUCE's writer never would. */
namespace wav
{
// Writes the four letters of the id, the size as a little-endian 32-bit number and then the body.
// A negative declaredSize stands for the body's true size; other values go into the header as they
// are, cut to 32 bits, so that 0xffffffff arrives as four bytes of 0xff.
juce::MemoryBlock chunk (const char* id, const juce::MemoryBlock& body, juce::int64 declaredSize = -1)
{
    juce::MemoryOutputStream out;
    out.write (id, 4);
    out.writeInt ((int) (declaredSize < 0 ? (juce::int64) body.getSize() : declaredSize));
    out << body;

    // RIFF chunks begin at even offsets. The padding byte is not counted in the chunk's size.
    if (body.getSize() % 2 != 0)
        out.writeByte (0);

    return out.getMemoryBlock();
}

// Keeps the chunks in the order given, so that a test can put the data before the format. The
// container's size counts "WAVE" and the chunks, but not the eight bytes of its own header.
juce::MemoryBlock file (std::initializer_list<juce::MemoryBlock> chunks, const char* container = "RIFF")
{
    juce::MemoryOutputStream body;
    body.write ("WAVE", 4);

    for (const auto& each : chunks)
        body << each;

    juce::MemoryOutputStream out;
    out.write (container, 4);
    out.writeInt ((int) body.getDataSize());
    out << body;
    return out.getMemoryBlock();
}

// Takes any tag and width, sensible or not. The body comes to 16 bytes, on which
// extensibleFormat() relies.
juce::MemoryBlock format (int tag, int numChannels, int bitsPerSample)
{
    // Each sample takes whole bytes: 12 bits in mono make 1 * ((12 + 7) / 8) = 2 bytes a frame,
    // and 4 bits in stereo make 2 * 1 = 2.
    const auto bytesPerFrame = numChannels * ((bitsPerSample + 7) / 8);

    juce::MemoryOutputStream out;
    out.writeShort ((short) tag);
    out.writeShort ((short) numChannels);
    out.writeInt ((int) sampleRate);
    out.writeInt ((int) sampleRate * bytesPerFrame);
    out.writeShort ((short) bytesPerFrame);
    out.writeShort ((short) bitsPerSample);
    return chunk ("fmt ", out.getMemoryBlock());
}

/** The extensible format, whose GUID names PCM (1) or floats (3). */
juce::MemoryBlock extensibleFormat (int subFormat, int numChannels, int bitsPerSample)
{
    // Follows the four bytes of subFormat to make up the 16 bytes of the GUID.
    constexpr juce::uint8 guidTail[] { 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 };
    const auto plain = format (0xfffe, numChannels, bitsPerSample);

    juce::MemoryOutputStream out;
    // Leaves out the id and size that chunk() put in front, and takes the 16 bytes of the plain
    // format, which the extended one begins with.
    out.write (juce::addBytesToPointer (plain.getData(), 8), 16);
    // The size of what follows: 2 bytes for the valid bits, 4 for the channel mask and 16 for the
    // GUID.
    out.writeShort (22);
    out.writeShort ((short) bitsPerSample);
    // The channel mask: front centre for mono, or front left and right (1 + 2) for stereo.
    out.writeInt (numChannels == 1 ? 4 : 3);
    out.writeInt (subFormat);
    out.write (guidTail, sizeof (guidTail));
    return chunk ("fmt ", out.getMemoryBlock());
}

/** Mono 16-bit samples: a ramp from -1 upwards in steps of 1/256. */
juce::MemoryBlock ramp16 (int numSamples)
{
    juce::MemoryOutputStream out;

    // Starts again after 512 samples, since the highest value, -32768 + 128 * 511 = 32640, is the
    // last step that fits in 16 bits.
    for (int i = 0; i < numSamples; ++i)
        out.writeShort ((short) (-32768 + 128 * (i % 512)));

    return out.getMemoryBlock();
}
} // namespace wav

// Takes out lines that the libraries may print, so that the tests can compare the host's whole
// output word for word. Where a notice was not printed, nothing changes.
std::string withoutLibraryNotices (const juce::String& output)
{
    const auto debugBanner = juce::SystemStats::getJUCEVersion() + "\n";

    // Given no display, JUCE still tries the first, which may be the one that the other tests use.
    const auto sharedMemoryNotice = "Xlib:  extension \"MIT-SHM\" missing on display \":0.0\".\n";

    return output.replace (debugBanner, {}).replace (sharedMemoryNotice, {}).toStdString();
}

struct HostCommand : testing::Test
{
    // The text holds standard output and standard error together, without the libraries' notices.
    // The exit code is the shell's, so a host killed by signal 9 shows as 128 + 9 = 137.
    struct Outcome
    {
        std::string text;
        juce::uint32 exitCode;
    };

    // The members are initialised before this body runs, so the folder is there although it is
    // declared last.
    HostCommand() { host::writeClip ({ createClick (1, 100), sampleRate }, folder.getChildFile ("in.wav")); }

    /** Runs the host in the scratch folder, without a display, and kills it once the time is up. */
    Outcome run (const juce::String& arguments, int maxSeconds = 300)
    {
        // Through a shell, since JUCE reports 0 for a program that a signal ended: a crash shows as 128 and more.
        juce::StringArray command { "sh",
                                    "-c",
                                    "\"$@\"; exit $?",
                                    "sh",
                                    "timeout",
                                    "-s",
                                    "KILL",
                                    juce::String (maxSeconds),
                                    "env",
                                    "-u",
                                    "DISPLAY",
                                    "-C",
                                    folder.getFullPathName(),
                                    DROVANEL_HOST_FILE };
        // Splits at each space and heeds no quotes, so a file name given here cannot hold a space.
        // The names may be relative, as env has made the scratch folder the working directory.
        command.addTokens (arguments, false);

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command));
        // Reads to the end of the output before waiting for the process: a host that had filled
        // the pipe could not finish while nobody read from it. The timeout in the command bounds
        // both steps.
        const auto text = withoutLibraryNotices (process.readAllProcessOutput());
        // A debug build prints a failed assertion and may go on to exit with 0, so the exit code
        // alone would not show it.
        EXPECT_THAT (text, testing::Not (HasSubstr ("JUCE Assertion failure")));
        EXPECT_TRUE (process.waitForProcessToFinish (-1));
        return { text, process.getExitCode() };
    }

    /** Expects the host to refuse at once, in its one line, and to leave every file as it was. */
    void expectRefusal (const juce::String& arguments, const std::string& complaint)
    {
        SCOPED_TRACE (arguments);
        // Has to come before the run, and after the test has written its input files, or those
        // would count as changes.
        const auto before = readFolder();
        const auto outcome = run (arguments, secondsForARefusal);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_EQ (outcome.text, "drovanel-host: " + complaint + "\n");
        EXPECT_TRUE (readFolder() == before);
    }

    /** Renders in.wav into the file named, within the time given, and returns what it wrote. */
    juce::MemoryBlock renderQuickly (const juce::String& arguments, int maxSeconds = secondsForAShortRender)
    {
        SCOPED_TRACE (arguments);
        const auto outcome = run (arguments, maxSeconds);
        EXPECT_EQ (outcome.exitCode, 0u) << outcome.text;

        juce::MemoryBlock written;
        // Takes the last word of the arguments as the output file, so options must come before it:
        // "in.wav --preset a.velmoris b.wav" gives b.wav. If the host wrote nothing, the block
        // stays empty, but the exit code has failed the test by then.
        folder.getChildFile (arguments.fromLastOccurrenceOf (" ", false, false)).loadFileAsData (written);
        return written;
    }

    /** Renders the click with a preset that is the defaults but for the given values. */
    host::Clip renderWith (const std::map<juce::String, double>& values, const juce::String& options = {})
    {
        // Lists just the given parameters; the plug-in's defaults stand for those left out.
        juce::XmlElement preset ("velmoris_drovanel");

        for (const auto& [id, value] : values)
        {
            auto* parameter = preset.createNewChildElement ("PARAM");
            parameter->setAttribute ("id", id);
            parameter->setAttribute ("value", value);
        }

        EXPECT_TRUE (preset.writeTo (folder.getChildFile ("test.velmoris")));

        // The accent checks that the host writes and prints names in UTF-8. The literal is in two
        // pieces because the "c" of "cho" is a hexadecimal digit, which the escape before it would
        // otherwise swallow.
        const juce::String name (juce::CharPointer_UTF8 ("\xc3\xa9"
                                                         "cho.wav"));
        const auto outcome = run ("in.wav " + name + " --preset test.velmoris " + options);
        EXPECT_EQ (outcome.exitCode, 0u);
        EXPECT_EQ (outcome.text, "Wrote " + folder.getChildFile (name).getFullPathName().toStdString() + "\n");
        return host::readClip (folder.getChildFile (name));
    }

    // Maps the path of each regular file, in subfolders too, to its contents. Comparing two such
    // maps finds files added, removed, renamed or changed.
    std::map<juce::String, juce::String> readFolder() const
    {
        std::map<juce::String, juce::String> contents;

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        {
            // Some tests put a named pipe in the folder, and opening one to read would block until
            // something wrote to it.
            if (! XLV::isRegularFile (file))
                continue;

            juce::MemoryBlock bytes;
            file.loadFileAsData (bytes);
            contents[file.getFullPathName()] = bytes.toBase64Encoding();
        }

        return contents;
    }

    const juce::File folder = Sandbox::getScratchFolder();
};

TEST_F (HostCommand, RendersWithThePresetAndTempoUntilTheEchoHasDied)
{
    // At 80 beats a minute, a beat lasts 750 ms, which is where the echo has to be.
    constexpr double oneBeatNote = 9.0, beatMs = 60000.0 / 80.0;

    const auto output = renderWith (
        { { "paramDelaySync", 1.0 }, { "paramDelayNote", oneBeatNote }, { "paramPitch2", 6.0 } }, "--bpm 80");

    EXPECT_EQ (output.sampleRate, sampleRate);
    // The click is mono but the render is stereo; the echo is looked for in the second channel,
    // which the input did not have.
    ASSERT_EQ (output.audio.getNumChannels(), 2);
    EXPECT_NEAR (findEchoMs (output.audio, 1, sampleRate), beatMs, echoToleranceMs);
    // Fewer samples than the rate means less than a second: room for the echo at 750 ms, but not
    // for a long silence after it.
    EXPECT_LT (output.audio.getNumSamples(), sampleRate);
}

TEST_F (HostCommand, FadesOutEchoesThatNeverDie)
{
    const auto audio = renderWith ({ { "paramDelayFeedback", 100.0 } }).audio;
    const auto second = (int) sampleRate;

    // At full feedback the sound never falls silent, so the host has to stop by itself, at about
    // 30 seconds.
    ASSERT_NEAR (audio.getNumSamples() / sampleRate, 30.0, 0.1);
    // Still loud from second 26 to 27, so the fade may not begin much too early; the last 100
    // samples, about 4.5 ms, must be close to silence.
    EXPECT_GT (audio.getMagnitude (26 * second, second), 0.05f);
    EXPECT_LT (audio.getMagnitude (audio.getNumSamples() - 100, 100), 0.005f);
}

TEST_F (HostCommand, RefusesInOneLineAndChangesNoFile)
{
    folder.getChildFile ("out.wav").replaceWithText ("An earlier render");
    folder.getChildFile ("text.wav").replaceWithText ("Not audio");
    folder.getChildFile ("other.velmoris").replaceWithText ("<another_plugin/>");
    folder.getChildFile ("folder.wav").createDirectory();
    // Creates link.wav, which points to in.wav, so that the case below names one file in two ways.
    // Comparing the names alone would miss that, and the render would overwrite its own input.
    folder.getChildFile ("in.wav").createSymbolicLink (folder.getChildFile ("link.wav"), false);
    host::writeClip ({ createClick (3, 100), sampleRate }, folder.getChildFile ("three.wav"));
    host::writeClip ({ createClick (1, 100), 100.0 }, folder.getChildFile ("slow.wav"));
    // Taken once for all cases: a file changed by one of them also fails those after it.
    const auto before = readFolder();

    // Each command has one mistake, beside a part of the complaint that it must bring. The output
    // out.wav exists already, so a host that opened it before checking the rest would show in the
    // snapshot.
    const std::pair<const char*, const char*> cases[] {
        { "missing.wav out.wav", "missing.wav was not found" },
        { "text.wav out.wav", "text.wav cannot be read" },
        { "three.wav out.wav", "neither mono nor stereo" },
        { "slow.wav out.wav", "sample rate" },
        { "in.wav", "give both" },
        { "link.wav in.wav", "both the input and the output" },
        { "in.wav other.velmoris", "must end in .wav" },
        { "in.wav folder.wav", "folder.wav cannot be written" },
        { "in.wav missing/out.wav", "out.wav cannot be written" },
        { "in.wav out.wav --preset missing.velmoris", "missing.velmoris was not found" },
        { "in.wav out.wav --preset other.velmoris", "is not a Velmoris Drovanel preset" },
        { "in.wav out.wav --bpm", "--bpm needs a value" },
        { "in.wav out.wav --bpm 90x", "--bpm takes a number" },
        { "in.wav out.wav --bpm nan", "--bpm takes a number" },
        { "in.wav out.wav --bpm 0", "--bpm takes a number" },
        { "in.wav out.wav --tempo 90", "unknown option --tempo" },
    };

    for (const auto& [arguments, complaint] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto outcome = run (arguments);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_THAT (outcome.text, HasSubstr (complaint));
        // The one newline ends the complaint, so neither a usage text nor a second message may
        // follow.
        EXPECT_EQ (std::ranges::count (outcome.text, '\n'), 1) << outcome.text;
        EXPECT_TRUE (readFolder() == before);
    }
}

TEST_F (HostCommand, ExplainsItself)
{
    // Without --help, a lone input file is refused; asking for help comes first and counts as
    // success.
    const auto outcome = run ("in.wav --help");

    EXPECT_EQ (outcome.exitCode, 0u);
    EXPECT_THAT (outcome.text, HasSubstr ("--preset FILE"));
}

TEST_F (HostCommand, WithoutADisplayRendersThePhraseAndSaysWhere)
{
    // Names no files, so the host plays its own phrase and picks the output file. At 480 beats a
    // minute a beat lasts 125 ms, so the four bars of four beats take just two seconds.
    const auto outcome = run ("--bpm 480");
    // Has to stop the test here: without "Wrote " in it, the whole text would be taken for the
    // path of the file that is deleted below.
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.text;

    const juce::File file (juce::String (outcome.text).fromLastOccurrenceOf ("Wrote ", false, false).trimEnd());
    const auto clip = host::readClip (file);
    file.deleteFile();

    EXPECT_GE (clip.audio.getNumSamples(), 2.0 * clip.sampleRate); // Four bars
    EXPECT_GT (clip.audio.getMagnitude (0, clip.audio.getNumSamples()), 0.1f);
}

TEST_F (HostCommand, RefusesWhatThePluginWouldRefuseAsAPreset)
{
    // Serves as a preset itself and as the document type that another preset refers to. Nothing
    // ever writes to it, so a host that opened it to read would hang until killed.
    const auto pipe = folder.getChildFile ("pipe");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    folder.getChildFile ("out.wav").replaceWithText ("An earlier render");

    // Puts the given number of elements inside the root, each in the one before. At 100000, a
    // parser that calls itself for each level could run out of stack; 65 is one more than the next
    // test finds accepted.
    const auto nested = [] (int depth)
    {
        return "<velmoris_drovanel>" + juce::String::repeatedString ("<a>", depth)
               + juce::String::repeatedString ("</a>", depth) + "</velmoris_drovanel>";
    };
    // The attribute uses the entity e, which gives a parser cause to look into the declarations,
    // or into the outside file that they name. For /dev/zero, that file has no end.
    const auto withDoctype = [] (const juce::String& declarations)
    { return "<!DOCTYPE velmoris_drovanel " + declarations + "><velmoris_drovanel a=\"&e;\"/>"; };

    const std::pair<const char*, juce::String> presets[] {
        { "deep", nested (100000) },
        { "nested", nested (65) },
        { "recursive", withDoctype (R"([ <!ENTITY e "&xe;"> ])") },
        { "unreadable", withDoctype (R"([ <!ENTITY e "&x#xFFFFFFFF;"> ])") },
        { "external", withDoctype ("SYSTEM " + pipe.getFullPathName().quoted()) },
        { "endless", withDoctype (R"(SYSTEM "/dev/zero")") },
        { "case", R"(<Velmoris_Drovanel><PARAM id="paramDelayFeedback" value="90"/></Velmoris_Drovanel>)" },
        { "twice", R"(<velmoris_drovanel><PARAM id="paramDelayFeedback" value="90" value="9"/></velmoris_drovanel>)" },

        // Three megabytes, but nine once written again as "&#233;".
        { "accents", "<velmoris_drovanel note=\""
                         + juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 1500000) + "\"/>" },
    };

    for (const auto& [name, text] : presets)
        ASSERT_TRUE (folder.getChildFile (name + juce::String (".velmoris")).replaceWithText (text));

    // The names above and the pipe, which has no extension and must not be written as text. The
    // command gets the bare file name, while the complaint gives the full path.
    for (const auto* name :
         { "deep", "nested", "recursive", "unreadable", "external", "endless", "case", "twice", "accents", "pipe" })
    {
        const auto path =
            folder.getChildFile (name).withFileExtension (name == juce::String ("pipe") ? "" : "velmoris");
        expectRefusal ("in.wav out.wav --preset " + path.getFileName(),
                       path.getFullPathName().toStdString() + " is not a Velmoris Drovanel preset");
    }
}

TEST_F (HostCommand, PlaysAPresetNestedAsDeepAsThePluginAllows)
{
    // The nested preset sets no parameter, so it must sound like no preset at all, down to the
    // last byte of the file.
    const auto defaults = renderQuickly ("in.wav defaults.wav");
    const auto nested = "<velmoris_drovanel>" + juce::String::repeatedString ("<a>", 64)
                        + juce::String::repeatedString ("</a>", 64) + "</velmoris_drovanel>";
    ASSERT_TRUE (folder.getChildFile ("nested.velmoris").replaceWithText (nested));

    EXPECT_TRUE (renderQuickly ("in.wav --preset nested.velmoris nested.wav") == defaults);
}

TEST_F (HostCommand, HandsOnALongNameBeyondAsciiAtOnce)
{
    const auto preset = [] (const juce::String& note)
    {
        return R"(<velmoris_drovanel><PARAM id="paramDelayFeedback" value="80"/><note text=")" + note
               + R"("/></velmoris_drovanel>)";
    };
    // Two megabytes, and six once written again as "&#233;": as long as a preset that can be saved again may be.
    const auto longNote = juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 1000000);
    // The two presets differ only in the note, which has no effect on the sound. What is tested is
    // the time: work that grew with the square of the note's length could not finish before the
    // host is killed.
    ASSERT_TRUE (folder.getChildFile ("short.velmoris").replaceWithText (preset ("e")));
    ASSERT_TRUE (folder.getChildFile ("long.velmoris").replaceWithText (preset (longNote)));

    EXPECT_TRUE (renderQuickly ("in.wav --preset long.velmoris long.wav")
                 == renderQuickly ("in.wav --preset short.velmoris short.wav"));
}

TEST_F (HostCommand, GivesThePluginThePresetsTextAsItWas)
{
    const juce::String name (juce::CharPointer_UTF8 ("pr\xc3\xa9r\xc3\xa9glage \xf0\x9f\x8e\xb8.velmoris"));
    // Mixes characters that XML must escape with ones of two, three and four bytes in UTF-8. The
    // first six are plain text that looks like a reference: decoded once too often, they would
    // turn into an accented letter.
    const juce::String note (juce::CharPointer_UTF8 ("&#233; \xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8 <&>\t\""));
    const auto presetFile = folder.getChildFile (name);

    juce::XmlElement preset ("velmoris_drovanel");
    preset.createNewChildElement ("note")->setAttribute ("text", note);
    preset.createNewChildElement ("PARAM")->setAttribute ("id", "additional_data");
    ASSERT_TRUE (preset.writeTo (presetFile));

    // Loads the plug-in into this process instead of running the command, since the test has to
    // look at the state that the plug-in ends up with.
    host::HostedPlugin plugin (getVst3Folder());
    plugin.loadPreset (presetFile);

    juce::MemoryBlock saved, component;
    plugin.getInstance().getStateInformation (saved);
    // JUCE's VST3 hosting wraps the plug-in's state in XML of its own, with the component's bytes
    // as base64 text, so there are two layers to unpack before the plug-in's XML.
    const auto hostState = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
    ASSERT_TRUE (component.fromBase64Encoding (hostState->getChildElementAllSubText ("IComponent", {})));

    // Behind the module's own bank header.
    const auto start = std::string (component.begin(), component.end()).find ("VC2!");
    ASSERT_NE (start, std::string::npos);
    // JUCE's binary form of XML begins with the four characters searched for, so the block is
    // parsed from there and its length is cut by as much.
    const auto state = XLV::XmlFile::parseStateBlock (juce::addBytesToPointer (component.getData(), start),
                                                      (int) (component.getSize() - start));
    ASSERT_NE (state, nullptr);

    EXPECT_EQ (state->getChildByName ("note")->getStringAttribute ("text"), note);
    // The preset itself gave no path; after loading, the element with this id carries the file's
    // full path, accents included.
    EXPECT_EQ (state->getChildByAttribute ("id", "additional_data")->getStringAttribute ("preset_path"),
               presetFile.getFullPathName());
}

TEST_F (HostCommand, RefusesWavFilesThatItCannotDecodeExactly)
{
    const auto samples = wav::ramp16 (1000);
    const auto pipe = folder.getChildFile ("pipe.wav");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    // Follows the file's full path in the complaint. The other message is for files in which a
    // chunk is missing.
    const auto undecodable = " holds neither PCM of 8, 16, 24 or 32 bits nor 32-bit floats";
    const auto unreadable = " cannot be read as a WAV file";

    // The widths next to the allowed ones test that none is rounded to its neighbour. A-law has 8
    // bits, an allowed width, so only the tag gives it away, and in the extensible form only the
    // GUID.
    const std::tuple<juce::String, juce::MemoryBlock, const char*> files[] {
        { "bits4", wav::file ({ wav::format (1, 2, 4), wav::chunk ("data", samples) }), undecodable },
        { "bits7", wav::file ({ wav::format (1, 2, 7), wav::chunk ("data", samples) }), undecodable },
        { "bits9", wav::file ({ wav::format (1, 1, 9), wav::chunk ("data", samples) }), undecodable },
        { "bits12", wav::file ({ wav::format (1, 1, 12), wav::chunk ("data", samples) }), undecodable },
        { "bits20", wav::file ({ wav::format (1, 1, 20), wav::chunk ("data", samples) }), undecodable },
        { "bits31", wav::file ({ wav::format (1, 1, 31), wav::chunk ("data", samples) }), undecodable },
        { "float16", wav::file ({ wav::format (3, 1, 16), wav::chunk ("data", samples) }), undecodable },
        { "float64", wav::file ({ wav::format (3, 1, 64), wav::chunk ("data", samples) }), undecodable },
        { "alaw", wav::file ({ wav::format (6, 1, 8), wav::chunk ("data", samples) }), undecodable },
        { "extensible-alaw", wav::file ({ wav::extensibleFormat (6, 1, 8), wav::chunk ("data", samples) }),
          undecodable },
        { "unformatted", wav::file ({ wav::chunk ("data", samples) }), unreadable },
        { "empty", wav::file ({ wav::format (1, 1, 16) }), unreadable },
    };

    for (const auto& [name, bytes, complaint] : files)
    {
        const auto file = folder.getChildFile (name + ".wav");
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        expectRefusal (name + ".wav out.wav", file.getFullPathName().toStdString() + complaint);
    }

    // Has to be refused before it is opened, as opening it would wait for a writer.
    expectRefusal ("pipe.wav out.wav", pipe.getFullPathName().toStdString() + " is not a regular file");
}

// Its reader takes whole frames at a time, and would wait for ever on a frame wider than its buffer.
TEST_F (HostCommand, ItsReaderRefusesFramesWiderThanItCanRead)
{
    const auto file = folder.getChildFile ("wide.wav");

    for (const auto& [numChannels, isRead] : { std::pair { 1440, true }, { 1441, false } })
    {
        // Two frames of 32-bit samples: 4 * 1440 samples of 16 bits are 11520 bytes, or 5760 a
        // frame. One more channel makes 5764 bytes a frame, which is too wide.
        const auto bytes =
            wav::file ({ wav::format (1, numChannels, 32), wav::chunk ("data", wav::ramp16 (4 * numChannels)) });
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        try
        {
            const auto reader = host::openWavFile (file);
            juce::AudioBuffer<float> frames (numChannels, 2);
            // If the wide file is opened after all, isRead is false and the reader is never
            // called, so the test fails here instead of hanging.
            EXPECT_TRUE (isRead && reader->read (&frames, 0, 2, 0, true, true)) << numChannels;
        }
        catch (const host::Failure& failure)
        {
            EXPECT_FALSE (isRead) << numChannels;
            EXPECT_EQ (failure.what(), file.getFullPathName() + " has more channels than can be read");
        }
    }
}

TEST_F (HostCommand, ReadsNoMoreSamplesThanTheFileHolds)
{
    // In stereo, where a length of -4 bytes makes -1 frames.
    constexpr int numFrames = 4500;
    // Two channels of 4500 samples at 2 bytes each, so the data chunk truly holds 18000 bytes.
    const auto samples = wav::ramp16 (2 * numFrames);
    const auto plainFormat = wav::format (1, 2, 16);

    // The body of a ds64 chunk, which holds the 64-bit sizes of an RF64 file. The 0xffffffff in
    // the data chunk's own size field tells a reader to look here.
    juce::MemoryOutputStream sizes;
    sizes.writeInt64 (1 << 20);                             // The RIFF size, past the end
    sizes.writeInt64 ((juce::int64) 0xfffffffffffffffcULL); // The data size, which is -4 as a signed number
    sizes.writeInt64 (0);
    sizes.writeInt (0);

    // Metadata that has no bearing on the sound, nested so deep that parsing it by recursion could
    // run out of stack.
    const auto nestedXml = juce::String::repeatedString ("<a>", 100000) + juce::String::repeatedString ("</a>", 100000);
    const juce::MemoryBlock ixml (nestedXml.toRawUTF8(), nestedXml.getNumBytesAsUTF8());

    // The same samples in each file. "claims" declares 2^30 bytes and "minutes" 4 * 600 * 22050 =
    // 52920000, ten minutes of sound, though both hold 18000; the last three declare true sizes in
    // an unusual layout.
    const std::pair<const char*, juce::MemoryBlock> files[] {
        { "plain", wav::file ({ plainFormat, wav::chunk ("data", samples) }) },
        { "claims", wav::file ({ plainFormat, wav::chunk ("data", samples, juce::int64 { 4 } << 28) }) },
        { "minutes", wav::file ({ plainFormat, wav::chunk ("data", samples, 4 * 600 * (int) sampleRate) }) },
        { "rf64", wav::file ({ wav::chunk ("ds64", sizes.getMemoryBlock()), plainFormat,
                               wav::chunk ("data", samples, 0xffffffff) },
                             "RF64") },
        { "ixml", wav::file ({ plainFormat, wav::chunk ("iXML", ixml), wav::chunk ("data", samples) }) },
        { "extensible", wav::file ({ wav::extensibleFormat (1, 2, 16), wav::chunk ("data", samples) }) },
        { "late-format", wav::file ({ wav::chunk ("data", samples), plainFormat }) },
    };

    for (const auto& [name, bytes] : files)
        ASSERT_TRUE (
            folder.getChildFile (name + juce::String (".wav")).replaceWithData (bytes.getData(), bytes.getSize()));

    const auto expected = renderQuickly ("plain.wav plain-out.wav");
    // Makes sure that the render to compare with holds the whole input, since the others could
    // also match a file that was cut short.
    ASSERT_GE (host::readClip (folder.getChildFile ("plain-out.wav")).audio.getNumSamples(), numFrames);

    // Identical bytes also mean an equal length, so silence or stray data read past the end of the
    // samples would show.
    for (const auto* name : { "claims", "minutes", "rf64", "ixml", "extensible", "late-format" })
        EXPECT_TRUE (renderQuickly (name + juce::String (".wav out.wav")) == expected) << name;
}

TEST_F (HostCommand, ReadsEachPlainSampleFormatExactly)
{
    // Multiples of 1/8, which even 8-bit samples hold exactly. -1 is among them but 1 is not, as
    // integer samples stop just short of it.
    constexpr float values[] { 0.0f, 0.5f, -0.5f, -1.0f, 0.25f, -0.125f };
    constexpr int numSamples = (int) std::size (values);

    for (const auto& [bitsPerSample, numChannels] : { std::pair { 8, 1 }, { 16, 2 }, { 24, 1 }, { 32, 2 } })
    {
        SCOPED_TRACE (bitsPerSample);
        host::Clip clip { { numChannels, numSamples }, sampleRate };

        // Shifts the second channel by one sample, so that it begins with 0.5 where the first has
        // 0. Channels swapped or read twice would then differ.
        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                clip.audio.setSample (channel, i, values[(i + channel) % numSamples]);

        const auto file = folder.getChildFile ("formats.wav");
        // JUCE's file stream appends to an existing file, so the one from the round before has to
        // go. In the first round there is none, which also counts as success.
        ASSERT_TRUE (file.deleteFile());
        {
            // The writer owns the stream. The block ends its life before the file is read, as the
            // header gets its final sizes and the stream is flushed only then.
            const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
                file.createOutputStream().release(), sampleRate, (unsigned int) numChannels, bitsPerSample, {}, 0));
            ASSERT_NE (writer, nullptr);
            ASSERT_TRUE (writer->writeFromAudioSampleBuffer (clip.audio, 0, numSamples));
        }

        const auto read = host::readClip (file);
        ASSERT_EQ (read.audio.getNumChannels(), numChannels);
        ASSERT_EQ (read.audio.getNumSamples(), numSamples);
        EXPECT_EQ (maxDifference (read.audio, clip.audio), 0.0f);
    }
}
} // namespace
