// These open real windows: run them through scripts/with-display.

#include "gui/product/VelmorisDrovanelAudioProcessorEditor.h"
#include "processor/product/ParameterIds.h"
#include "tests/support/Sandbox.h"
#include "tools/host/Transport.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace
{
constexpr int mediumSize = 2, largeSize = 3;

// Counts CPU time of the calling thread alone, so neither waiting nor the audio thread's work
// shows up in it.
double getThreadCpuMs()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return (double) time.tv_sec * 1e3 + (double) time.tv_nsec * 1e-6;
}

double getResidentMegabytes()
{
    double totalPages = 0, residentPages = 0;
    // Both fields count pages; the total is read only to reach the resident count after it. If the
    // file cannot be opened, the result is 0.
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * (double) sysconf (_SC_PAGESIZE) * 1e-6;
}

/** A fresh JUCE runtime, with nothing cached, and a processor in it. */
struct Instance
{
    // Members are destroyed in reverse order, so the processor goes while the JUCE runtime still
    // exists, and the sandbox goes last.
    test::Sandbox sandbox;
    juce::ScopedJuceInitialiser_GUI runtime;
    std::unique_ptr<VelmorisDrovanelAudioProcessor> processor = std::make_unique<VelmorisDrovanelAudioProcessor>();
};

/** The editor in a window, painted once. */
struct OpenEditor
{
    explicit OpenEditor (VelmorisDrovanelAudioProcessor& processor) : editor (processor, processor.parameters)
    {
        editor.addToDesktop (0);
        editor.setVisible (true);
        // Paints now rather than from the message loop, so timing the constructor includes the
        // first paint. The peer exists only once the editor is on the desktop.
        editor.getPeer()->performAnyPendingRepaintsNow();
    }

    void openAdvancedPanel()
    {
        constexpr juce::Point<int> advancedSwitch { 624, 562 };
        // The click is posted as a message, so the panel opens only when the caller next runs the
        // dispatch loop. The cast throws if the component at that point is not a button.
        dynamic_cast<juce::Button&> (*editor.mainContainer.getComponentAt (advancedSwitch)).triggerClick();
    }

    VelmorisDrovanelAudioProcessorEditor editor;
};

/** Feeds a processor in real time from a thread of its own, under a running transport. */
class AudioThread
{
public:
    // The level is copied because the parameter is gone once the constructor returns. The
    // processor is held by reference and must outlive the thread.
    AudioThread (juce::AudioProcessor& processor, float level)
        : thread ([&, level] (std::stop_token stop) { run (processor, level, stop); })
    {
    }

private:
    static void run (juce::AudioProcessor& processor, float level, std::stop_token stop)
    {
        constexpr int blockSize = 480;
        constexpr auto blockPeriod = std::chrono::milliseconds (10);

        host::Transport transport;
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (1);

        processor.setPlayHead (&transport);
        processor.prepareToPlay (transport.sampleRate, blockSize);

        // Deadlines advance by a fixed step from the start, so a late block shortens the next wait
        // instead of shifting all that follow.
        for (auto due = std::chrono::steady_clock::now(); ! stop.stop_requested(); due += blockPeriod)
        {
            // A new loudness for every block, so that the meters never rest.
            const auto peak = level * random.nextFloat();

            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, peak * (2.0f * random.nextFloat() - 1.0f));

            processor.processBlock (buffer, midi);
            transport.positionSamples += blockSize;
            std::this_thread::sleep_until (due);
        }

        // The transport lives on this function's stack, so the processor must let go of it before
        // the return.
        processor.setPlayHead (nullptr);
    }

    // Its destructor requests a stop and joins, so it waits for the block in progress and the
    // sleep after it.
    std::jthread thread;
};

void opening (benchmark::State& state)
{
    Instance instance;

    const auto timeOpening = [&] (std::optional<OpenEditor>& opened)
    {
        const auto startMs = getThreadCpuMs();
        opened.emplace (*instance.processor);
        return getThreadCpuMs() - startMs;
    };

    for (auto _ : state)
    {
        std::optional<OpenEditor> opened;
        const auto megabytesBefore = getResidentMegabytes();
        const auto firstMs = timeOpening (opened);

        opened->editor.sizeComboBox.setSelectedId (largeSize, juce::sendNotificationSync);
        opened->openAdvancedPanel();
        // Lets the posted click and pending repaints run before memory is read.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        state.counters["added_MB"] = getResidentMegabytes() - megabytesBefore;

        opened->editor.sizeComboBox.setSelectedId (mediumSize, juce::sendNotificationSync);
        opened.reset();

        // As if the editor had been closed for a while.
        juce::ImageCache::releaseUnusedImages();
        const auto laterMs = timeOpening (opened);

        state.counters["first_ms"] = firstMs;
        state.counters["later_ms"] = laterMs;
        // A first opening of 80 ms and a later one of 20 ms give 0.25.
        state.counters["later/first"] = laterMs / firstMs;
    }
}

void messageThreadLoad (benchmark::State& state)
{
    constexpr int settlingMs = 1000, measuredMs = 6000;

    Instance instance;
    instance.processor->parameters.getParameter (velmoris::ParameterIds::filterPower)->setValueNotifyingHost (1.0f);

    OpenEditor opened (*instance.processor);
    opened.editor.sizeComboBox.setSelectedId ((int) state.range (0), juce::sendNotificationSync);
    opened.openAdvancedPanel();

    // Declared after the editor so that it is destroyed first, which stops processing before the
    // editor and processor go. At level 0 it still processes blocks, of silence.
    const AudioThread audio (*instance.processor, state.range (1) != 0 ? 0.5f : 0.0f);
    auto& messages = *juce::MessageManager::getInstance();
    // Gets the opening's work and the posted click out of the way before the measurement.
    messages.runDispatchLoopUntil (settlingMs);

    for (auto _ : state)
    {
        const auto startCpuMs = getThreadCpuMs();
        const auto startMs = juce::Time::getMillisecondCounterHiRes();

        // The loop with a time limit would poll, and count that as load.
        juce::Timer::callAfterDelay (measuredMs, [&] { messages.stopDispatchLoop(); });
        messages.runDispatchLoop();

        // 300 ms of CPU time over 6000 ms gives 5.
        state.counters["%_of_a_core"] =
            100.0 * (getThreadCpuMs() - startCpuMs) / (juce::Time::getMillisecondCounterHiRes() - startMs);
    }
}

// First, while the process has no freed memory to reuse.
BENCHMARK (opening)->Iterations (1)->Unit (benchmark::kMillisecond);

// Four runs, each size with silence and with noise; false and true arrive as 0 and 1 in the second
// range.
BENCHMARK (messageThreadLoad)
    ->ArgsProduct ({ { mediumSize, largeSize }, { false, true } })
    ->ArgNames ({ "size", "signal" })
    ->Iterations (1)
    ->Unit (benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
