#pragma once

#include "gui/product/VelmorisDrovanelAudioProcessorEditor.h"
#include "processor/product/ParameterIds.h"
#include "tests/support/Input.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

namespace ids = velmoris::ParameterIds;

/** Places on the panel, in its design coordinates. */
namespace spot
{
using Point = juce::Point<int>;

constexpr Point logo { 50, 46 }, info { 911, 47 }, size { 969, 47 };
constexpr Point advancedClosed { 624, 562 }, advancedOpen { 624, 804 };
constexpr Point characterTab { 780, 555 }, modulationTab { 1080, 555 };
constexpr Point loopLeft { 1022, 47 }, loopRight { 1130, 47 }, waveLeft { 687, 647 }, waveRight { 770, 647 };
constexpr Point timeKnob { 167, 359 }, mixKnob { 1210, 47 };
} // namespace spot

/** A processor with its defaults, whose editor can be opened in a window. Widgets are found as a user finds them: by
    their place or their text.
*/
class EditorTest : public testing::Test
{
protected:
    using Editor = VelmorisDrovanelAudioProcessorEditor;

    /** Deletes an editor as the wrappers do. */
    struct CloseEditor
    {
        void operator() (Editor* closing) const
        {
            closing->processor.editorBeingDeleted (closing);
            delete closing;
        }
    };

    using EditorPointer = std::unique_ptr<Editor, CloseEditor>;

    static EditorPointer makeEditor (VelmorisDrovanelAudioProcessor& owner)
    {
        return EditorPointer (dynamic_cast<Editor*> (owner.createEditorIfNeeded()));
    }

    void open()
    {
        editor = makeEditor (*processor);
        window = std::make_unique<test::Window> (*editor);
    }

    /** At scale 1, where a distance on the screen is one on the panel. */
    void openLarge()
    {
        open();
        editor->sizeComboBox.setSelectedId (3, juce::sendNotificationSync);
    }

    void close()
    {
        editor.reset();
        window.reset();
    }

    void TearDown() override { close(); }

    DrovanelComponent& panel() const
    {
        return dynamic_cast<DrovanelComponent&> (*editor->mainContainer.viewContainer.getChildComponent (0));
    }

    void click (spot::Point position) const { test::click (panel(), position); }

    void toggleAdvancedPanel() const
    {
        const auto heightBefore = editor->getHeight();
        click (panel().getHeight() == DrovanelComponent::closedHeight ? spot::advancedClosed : spot::advancedOpen);
        ASSERT_NE (editor->getHeight(), heightBefore);
    }

    /** The visible children of that class that lie at a place, from the back to the front. */
    template <typename Widget>
    std::vector<Widget*> findAt (spot::Point position) const
    {
        std::vector<Widget*> found;

        for (auto* child : panel().getChildren())
            if (auto* widget = dynamic_cast<Widget*> (child);
                widget != nullptr && child->isVisible() && child->getBounds().contains (position))
                found.push_back (widget);

        return found;
    }

    juce::Label* findLabel (const juce::String& text) const
    {
        for (auto* child : panel().getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child);
                label != nullptr && label->isVisible() && label->getText() == text)
                return label;

        return nullptr;
    }

    bool shows (const juce::String& text) const { return findLabel (text) != nullptr; }

    juce::RangedAudioParameter& parameter (const char* id) const { return *processor->parameters.getParameter (id); }
    float get (const char* id) const { return processor->parameters.getRawParameterValue (id)->load(); }
    void set (const char* id, float value) const
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /** Sets a parameter from another thread. The message thread has seen nothing of it yet on return. */
    void automate (const char* id, float value) const
    {
        std::thread ([&] { set (id, value); }).join();
    }

    std::map<juce::String, float> getAll() const
    {
        std::map<juce::String, float> values;

        for (auto* each : processor->getParameters())
        {
            const auto id = dynamic_cast<juce::RangedAudioParameter&> (*each).paramID;
            values[id] = get (id.toRawUTF8());
        }

        return values;
    }

    const std::unique_ptr<VelmorisDrovanelAudioProcessor> processor =
        std::make_unique<VelmorisDrovanelAudioProcessor>();
    EditorPointer editor;
    std::unique_ptr<test::Window> window;
};
