/*
 * Opens a minimal editor on a test processor and puts it in a window, ready for tests to drive.
 * The processor is declared first and so outlives the editor that refers to it, which lets a test
 * close or reopen the editor and then look at what the processor was told. close() also does
 * nothing harmful when nothing is open, as on the first reopen().
 */
#pragma once

#include "gui/framework/editor/XLVAudioProcessorEditorBase.h"
#include "processor/framework/SpecialFolders.h"
#include "tests/support/Input.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

#include <optional>

/** The least that a product adds to the shell: a design size and three size options. */
struct BareEditor : XLVAudioProcessorEditorBase
{
    static constexpr int small = 1, medium = 2, large = 3;

    explicit BareEditor (juce::AudioProcessor& owner)
        : XLVAudioProcessorEditorBase (owner, "Maker", "Product", "1.2.3", "abc")
    {
        mainContainer.contentWidth = 1248;
        mainContainer.viewHeight = 616;
        mainContainer.viewContainer.addAndMakeVisible (panel);

        addGuiSizeOption ({ small, "Small", 0.8f });
        addGuiSizeOption ({ medium, "Medium", 0.9f });
        addGuiSizeOption ({ large, "Large", 1.0f });
        /* Comes after the options, because a number not yet added can't be found. Each editor thus
           starts at 1248 by 616. */
        applyGuiSizeOption (large);
    }

    void handleResetGesture (juce::Component*) override { ++resetGestures; }

    juce::XLVComponentBase panel;
    int resetGestures = 0;
};

struct HookedProcessor : test::TestProcessor
{
    void startInputCalibration() override { ++calibrations; }
    void setHostTempo (double bpm) override { tempo = bpm; }

    int calibrations = 0;
    double tempo = 0.0;
};

struct EditorShellFixture : testing::Test
{
    EditorShellFixture() { reopen(); }

    void reopen()
    {
        close();
        editor.emplace (processor);
        window.emplace (*editor);
    }

    void close()
    {
        editor.reset();
        window.reset();
    }

    HookedProcessor processor;
    std::optional<BareEditor> editor;
    std::optional<test::Window> window;
};
