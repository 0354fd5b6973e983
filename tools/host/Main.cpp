/*
 * Runs the plug-in from the command line in one of three ways: rendering a file to a file,
 * rendering the built-in phrase when there is no display, or playing it beside the plug-in's
 * editor. `initialise` hands the parsed options to `start`, which loads the plug-in, sets it up
 * and picks the way. Only playing leaves a window open, and only then does the program go on
 * running after `initialise`.
 */
#include "tools/host/EditorWindow.h"
#include "tools/host/Options.h"
#include "tools/host/Phrase.h"
#include "tools/host/Player.h"
#include "tools/host/Render.h"

#include <Usage.h>

#include <iostream>

namespace host
{
namespace
{
juce::File getOwnFolder()
{
    // Taken from the executable, not the working directory, so the module is found wherever the
    // program is started from.
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
}

bool hasDisplay()
{
#if JUCE_LINUX
    // JUCE would try display :0, which may well be somebody else's.
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return false;
#endif

    return ! juce::Desktop::getInstance().isHeadless();
}

class Application : public juce::JUCEApplication
{
    const juce::String getApplicationName() override { return "drovanel-host"; }
    const juce::String getApplicationVersion() override { return {}; }

    void initialise (const juce::String&) override
    {
        try
        {
            start (Options::parse (getCommandLineParameterArray()));
        }
        catch (const std::exception& failure)
        {
            std::cerr << getApplicationName() << ": " << failure.what() << std::endl;
            setApplicationReturnValue (EXIT_FAILURE);
        }

        // The window is the last thing `play` makes, so without one the work is either done or has
        // failed. If the editor fails to open, the player is already running, and `shutdown` stops
        // it.
        if (! window)
            quit();
    }

    void shutdown() override
    {
        // The window holds the plug-in's editor and the player holds a reference to the plug-in,
        // so both must be gone before the plug-in is destroyed.
        window.reset();
        player.reset();
        plugin.reset();
    }

    void start (const Options& options)
    {
        if (options.wantsHelp)
        {
            std::cout << usage;
            return;
        }

        plugin.emplace (getOwnFolder().getChildFile ("VST3"));
        // Set before anything is rendered or played, because the phrase is composed at the
        // transport's tempo.
        plugin->transport.bpm = options.bpm;

        if (options.preset)
            plugin->loadPreset (*options.preset);

        // Files on the command line come first, so they are rendered whether or not there is a
        // display. The input is read before `renderTo` begins, so a bad one fails before any
        // processing.
        if (options.filesToRender)
            renderTo (options.filesToRender->output, readClip (options.filesToRender->input));
        else if (! hasDisplay())
            renderPhrase();
        else
            play();
    }

    void renderTo (const juce::File& file, const Clip& input)
    {
        writeClip (render (*plugin, input), file);
        std::cout << "Wrote " << file.getFullPathName() << std::endl;
    }

    void renderPhrase()
    {
        const auto& transport = plugin->transport;

        std::cout << "There is no display, so the built-in phrase goes to a file." << std::endl;
        renderTo (getOwnFolder().getChildFile ("phrase.wav"),
                  { createPhrase (transport.sampleRate, transport.bpm), transport.sampleRate });
    }

    void play()
    {
        // The player's constructor prepares the plug-in and starts the playback, so the phrase is
        // already running when the editor opens.
        player.emplace (*plugin);
        window.emplace (plugin->getInstance());

        std::cout << (player->isAudible() ? "Playing the built-in phrase."
                                          : "There is no sound device, so the built-in phrase plays silently.")
                  << " Close the window to stop." << std::endl;
    }

    std::optional<HostedPlugin> plugin;
    std::optional<Player> player;
    std::optional<EditorWindow> window;
};
} // namespace
} // namespace host

// START_JUCE_APPLICATION would make this a program without a console on Windows.
int main ([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
    // JUCE's own `main` calls this to create the application, so it must be set first.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return new host::Application; };
    return juce::JUCEApplicationBase::main (JUCE_MAIN_FUNCTION_ARGS);
}
