/*
 * Turns the command line into `Options` in one pass from left to right. Arguments that are not
 * options are collected as paths and checked after the loop, so options may stand before, between
 * or after them. Whatever is refused throws a `Failure` that names the problem.
 */
#include "tools/host/Options.h"

#include "tools/host/Failure.h"

namespace host
{
namespace
{
juce::File parseFile (const juce::String& path)
{
    // An absolute path is kept as it is; a relative one starts from the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

double parseBpm (const juce::String& text)
{
    constexpr double minBpm = 20.0, maxBpm = 999.0;

    auto rest = text.getCharPointer();
    const auto bpm = juce::CharacterFunctions::readDoubleValue (rest);

    // Text left over after the number is refused, as in "120x". Written as a negated condition,
    // the test also refuses NaN, which fails every comparison.
    if (! (rest.isEmpty() && bpm >= minBpm && bpm <= maxBpm))
        throw Failure ("--bpm takes a number from 20 to 999, not " + text.quoted());

    return bpm;
}

/** Also true when a link gives one file two paths. */
bool isSameFile (const juce::File& a, const juce::File& b)
{
    // An output that does not exist yet cannot be the input. The contents are compared last, since
    // that means reading the files.
    return a.existsAsFile() && a.getFileIdentifier() == b.getFileIdentifier() && a.hasIdenticalContentTo (b);
}

Options::Files parseFiles (const juce::StringArray& paths)
{
    if (paths.size() != 2)
        throw Failure ("give both IN.wav and OUT.wav, or neither (see --help)");

    const Options::Files files { parseFile (paths[0]), parseFile (paths[1]) };

    if (! files.output.hasFileExtension ("wav"))
        throw Failure (files.output, "must end in .wav to be the output");

    if (isSameFile (files.input, files.output))
        throw Failure (files.output, "cannot be both the input and the output");

    return files;
}
} // namespace

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;
    juce::StringArray paths;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // Moves the loop's own index on, so the value is not read again as an argument: after
        // `--preset`, even "--help" is taken as a file name. `argument` still refers to the
        // option, which the message names.
        const auto takeValue = [&]
        {
            if (++i == arguments.size())
                throw Failure (argument + " needs a value (see --help)");

            return arguments[i];
        };

        if (argument == "--help")
            options.wantsHelp = true;
        else if (argument == "--preset")
            options.preset = parseFile (takeValue());
        else if (argument == "--bpm")
            options.bpm = parseBpm (takeValue());
        else if (argument.startsWithChar ('-'))
            throw Failure ("unknown option " + argument + " (see --help)");
        else
            paths.add (argument);
    }

    // With `--help` the paths go unchecked, so a single path beside it does not hide the help
    // behind an error.
    if (! options.wantsHelp && ! paths.isEmpty())
        options.filesToRender = parseFiles (paths);

    return options;
}
} // namespace host
