/*
 * Stacks headed panels by working on plain lists of heights and only then moving components. A
 * request for a new height makes a changed copy of the remembered sizes, which is stored, fitted
 * to the present height and animated into place; a change of the component's own bounds fits the
 * remembered sizes again and places the panels at once. `holders` and `currentSizes.panels` run in
 * parallel, one entry for each panel in the same order, so both must grow together before a
 * layout.
 */
#include "gui/framework/widgets/ConcertinaPanel.h"

#include <algorithm>
#include <span>

namespace XLV
{
namespace
{
using Panel = ConcertinaPanel::PanelSizes::Panel;

constexpr int animationMs = 150;
constexpr int maxSharingPasses = 4;
constexpr int headerTextIndent = 4;

int sum (std::span<const Panel> panels, int Panel::*field)
{
    int total = 0;

    for (const auto& panel : panels)
        total += panel.*field;

    return total;
}

/** Negative when the panels are too tall. They are never asked to go below their minimums. */
int getSpareHeight (std::span<const Panel> panels, int height)
{
    // The floor at the sum of the minimums keeps the shortfall payable: with minimums of 60 in
    // all, sizes of 100 and a height of 50, the answer is -40 and not -50.
    return std::max (height, sum (panels, &Panel::minSize)) - sum (panels, &Panel::size);
}

/** Grows or shrinks the panel by as much of the amount as its limits allow, and returns that much. */
int stretch (Panel& panel, int amount)
{
    // The sign picks the limit: at size 80 with limits 20 and 100, an amount of 30 takes 20, and
    // an amount of -100 takes -60.
    const auto taken =
        amount > 0 ? std::min (amount, panel.maxSize - panel.size) : std::max (amount, panel.minSize - panel.size);
    panel.size += taken;
    return taken;
}

// Whatever one panel cannot take passes to the one above it. Two panels of 100 with minimums of
// 20, asked for -100, end at 20 for the lower and 80 for the upper.
void stretchFromEnd (std::span<Panel> panels, int amount)
{
    for (auto panel = panels.rbegin(); panel != panels.rend() && amount != 0; ++panel)
        amount -= stretch (*panel, amount);
}

/** Returns what the open panels could not take. */
int shareAmongOpenPanels (std::span<Panel> panels, int amount)
{
    std::vector<Panel*> open;

    // A panel at either limit is left out, so a collapsed one does not open here while others can
    // still grow.
    for (auto& panel : panels)
        if (panel.size > panel.minSize && panel.size < panel.maxSize)
            open.push_back (&panel);

    // Dividing by the panels still waiting loses nothing to rounding: 10 among three goes out as
    // 3, 3 and 4. A panel that reaches its maximum leaves its rest to those after it, and a
    // further pass offers what remains to those before it. With no open panel the inner loop never
    // runs, so nothing is divided by zero.
    for (int pass = 0; pass < maxSharingPasses; ++pass)
        for (auto waiting = open.size(); waiting > 0; --waiting)
            amount -= stretch (*open[waiting - 1], amount / (int) waiting);

    return amount;
}
} // namespace

ConcertinaPanel::PanelSizes ConcertinaPanel::PanelSizes::fittedInto (int height) const
{
    auto fitted = *this;
    const auto spare = getSpareHeight (panels, height);
    // Spare height that the open panels leave over goes to the panels from the bottom up,
    // collapsed ones included. Three panels collapsed at 20, with maximums of 120 and a height of
    // 300, become 60, 120 and 120.
    stretchFromEnd (fitted.panels, spare > 0 ? shareAmongOpenPanels (fitted.panels, spare) : spare);
    return fitted;
}

ConcertinaPanel::PanelSizes ConcertinaPanel::PanelSizes::withResizedPanel (int index, int size, int height) const
{
    auto result = *this;
    const std::span<Panel> all (result.panels);
    auto& panel = all[(size_t) index];

    // Without a height there is nothing to share out, so the wish is stored as it is, limits
    // unchecked, and the other panels keep their sizes.
    if (height <= 0)
    {
        panel.size = size;
        return result;
    }

    panel.size = juce::jlimit (panel.minSize, panel.maxSize, size);
    // The second call measures again, since the first may have covered all or part of the
    // difference. Its range starts with the resized panel itself, which thus gives way last. With
    // three panels of 100, limits 20 and 200 and a height of 300, resizing the middle one to 200
    // takes 80 from the top one, then 20 from the bottom one: 20, 200, 80.
    stretchFromEnd (all.first ((size_t) index), getSpareHeight (all, height));
    stretchFromEnd (all.subspan ((size_t) index), getSpareHeight (all, height));
    return result.fittedInto (height);
}

//==============================================================================
class ConcertinaPanel::PanelHolder final : public juce::Component
{
public:
    // The panel must stay the holder's only child, as `getPanel` looks for it at index 0. JUCE
    // takes a deleted component out of its parent, which is what makes that lookup null.
    PanelHolder (juce::Component& panel, int heightOfHeader) : headerHeight (heightOfHeader)
    {
        addAndMakeVisible (panel);
    }

    /** Null once the panel's owner has deleted it. */
    juce::Component* getPanel() const { return getChildComponent (0); }

    void paint (juce::Graphics& g) override
    {
        const auto header = getLocalBounds().withHeight (headerHeight);
        g.setColour (findColour (juce::TextButton::buttonColourId));
        g.fillRect (header);

        if (auto* panel = getPanel())
        {
            g.setColour (findColour (juce::TextButton::textColourOffId));
            g.drawText (panel->getName(), header.reduced (headerTextIndent, 0), juce::Justification::centredLeft);
        }
    }

    void resized() override
    {
        if (auto* panel = getPanel())
            panel->setBounds (getLocalBounds().withTrimmedTop (headerHeight));
    }

private:
    int headerHeight;
};

//==============================================================================
ConcertinaPanel::ConcertinaPanel() = default;
// Defined here because destroying the holders needs the full `PanelHolder` type, which the header
// only declares.
ConcertinaPanel::~ConcertinaPanel() = default;

void ConcertinaPanel::addPanel (juce::Component& panel, int headerHeight, int maxBodyHeight)
{
    addAndMakeVisible (*holders.emplace_back (std::make_unique<PanelHolder> (panel, headerHeight)));
    // The header's height doubles as the minimum, so a collapsed panel still shows its header.
    currentSizes.panels.push_back ({ headerHeight, headerHeight, headerHeight + maxBodyHeight });
    resized();
}

bool ConcertinaPanel::setPanelSize (juce::Component* panel, int bodyHeight)
{
    const auto index = indexOfComp (panel);

    if (index < 0)
        return false;

    // A copy, because `setLayout` replaces the list that it came from.
    const auto before = currentSizes.panels[(size_t) index];
    setLayout (currentSizes.withResizedPanel (index, before.minSize + bodyHeight, getHeight()));
    return currentSizes.panels[(size_t) index].size != before.size;
}

bool ConcertinaPanel::toggleExpanded (juce::Component* panel)
{
    // The second request runs only if the first changed nothing. The comparison is made after
    // clamping and fitting, so a panel that its neighbours keep from its maximum still counts as
    // fully expanded and collapses.
    return setPanelSize (panel, getHeight()) || setPanelSize (panel, 0);
}

juce::Component* ConcertinaPanel::getFirstPanel() const
{
    return holders.empty() ? nullptr : holders.front()->getPanel();
}

int ConcertinaPanel::indexOfComp (juce::Component* panel) const
{
    for (size_t i = 0; i < holders.size(); ++i)
        if (holders[i]->getPanel() == panel)
            return (int) i;

    return -1;
}

ConcertinaPanel::PanelSizes ConcertinaPanel::getFittedSizes() const
{
    return currentSizes.fittedInto (getHeight());
}

void ConcertinaPanel::setLayout (const PanelSizes& sizes)
{
    currentSizes = sizes;
    applyLayout (getFittedSizes(), true);
}

void ConcertinaPanel::applyLayout (const PanelSizes& sizes, bool animate)
{
    jassert (sizes.panels.size() == holders.size());

    // An animation still running would go on moving the holders away from the bounds set below.
    if (! animate)
        animator.cancelAllAnimations (false);

    int y = 0;

    for (size_t i = 0; i < holders.size(); ++i)
    {
        const juce::Rectangle<int> bounds (0, y, getWidth(), sizes.panels[i].size);
        y = bounds.getBottom();

        if (animate)
            animator.animateComponent (holders[i].get(), bounds, 1.0f, animationMs, false, 1.0, 1.0);
        else
            holders[i]->setBounds (bounds);
    }
}

void ConcertinaPanel::resized()
{
    // Starts from the remembered sizes and does not store the result, so shrinking the component
    // and growing it back restores the same heights.
    applyLayout (getFittedSizes(), false);
}

std::unique_ptr<juce::AccessibilityHandler> ConcertinaPanel::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::group);
}
} // namespace XLV
