#include "gui/framework/system/RepaintWatchdog.h"

namespace XLV
{
namespace
{
constexpr int tickMs = 33;
constexpr int patienceTicks = 5;
} // namespace

RepaintWatchdog::RepaintWatchdog (juce::Component& editor)
    : vBlankAttachment (&editor, [this] { ticksSinceVBlank = 0; })
{
    startTimer (tickMs);
}

RepaintWatchdog::~RepaintWatchdog()
{
    stopTimer();
}

void RepaintWatchdog::timerCallback()
{
    if (ticksSinceVBlank < patienceTicks)
    {
        ++ticksSinceVBlank;
        return;
    }

    // Painting lets Windows deliver messages, which may close any window, this editor included.
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        juce::ComponentPeer::getPeer (i)->performAnyPendingRepaintsNow();
}
} // namespace XLV
