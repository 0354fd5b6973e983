/*
 * Builds a fresh menu for each right-click, waits for the choice and passes it to one of the
 * owner's callbacks. The lock and the MIDI entries appear according to their flags, and the lock's
 * tick is asked for anew each time.
 */
#include "gui/framework/widgets/XLVParameterContextMenu.h"

#include "gui/framework/looks/MenuColours.h"

namespace juce
{
namespace
{
// Item ids must not be 0, which JUCE's menus use for "nothing chosen".
constexpr int midiLearnItemId = 100;
constexpr int lockItemId = 101;
constexpr int maxNameLength = 28;

XLVMidiMapping makeUnlearnedMapping (const String& parameterID)
{
    // Only the type and the parameter's ID are filled in; the other fields keep their defaults.
    XLVMidiMapping mapping;
    mapping.type = XLVMidiMapping::parameterType;
    mapping.data1 = parameterID;
    return mapping;
}
} // namespace

XLVParameterContextMenu::XLVParameterContextMenu (Component* widget) : owner (widget)
{
    menuLookAndFeel.setColour (PopupMenu::backgroundColourId, Colour (XLV::MenuColours::background));
    menuLookAndFeel.setColour (PopupMenu::highlightedBackgroundColourId, Colour (XLV::MenuColours::highlight));
}

void XLVParameterContextMenu::show (Rectangle<int> screenArea, AudioProcessorParameter* parameter)
{
    // Null for a missing parameter and for one without an ID; the menu then has no heading, and
    // MIDI learn is not called.
    const auto* identified = dynamic_cast<const AudioProcessorParameterWithID*> (parameter);
    const auto options = PopupMenu::Options().withTargetComponent (owner).withTargetScreenArea (screenArea);

    // If this object is deleted meanwhile, no item is chosen and so no member is touched.
    const auto chosenId = modalRunner.showMenu (buildMenu (identified), options);

    // The id has to be compared first: the short circuit is what keeps the callbacks unread when
    // this object is gone.
    if (chosenId == lockItemId && onToggleLock != nullptr)
        onToggleLock();
    else if (chosenId == midiLearnItemId && identified != nullptr && onMidiLearn != nullptr)
        onMidiLearn (makeUnlearnedMapping (identified->paramID));
}

PopupMenu XLVParameterContextMenu::buildMenu (const AudioProcessorParameterWithID* parameter)
{
    PopupMenu menu;
    // The menu refers to this member and does not copy it, so the object must live while the menu
    // is drawn.
    menu.setLookAndFeel (&menuLookAndFeel);

    if (parameter != nullptr)
        menu.addSectionHeader ("Param: " + parameter->getName (maxNameLength));

    if (lockEnabled)
    {
        menu.addSeparator();
        menu.addItem (lockItemId, "Lock parameter", true, isLocked != nullptr && isLocked());
    }

    if (midiLearnEnabled)
    {
        menu.addSeparator();
        menu.addItem (midiLearnItemId, "MIDI learn...");
    }

    return menu;
}
} // namespace juce
