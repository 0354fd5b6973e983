/*
 * A request ends either in the interceptor, when one is set, or in JUCE's own launcher, never in
 * both, and the caller gets no word of whether it worked.
 */
#include "gui/framework/system/SystemOpener.h"

namespace XLV
{
void SystemOpener::openDocument (const juce::File& file)
{
    if (interceptor)
        interceptor (Action::openDocument, file.getFullPathName());
    else
        file.startAsProcess();
}

void SystemOpener::revealFile (const juce::File& file)
{
    if (interceptor)
        interceptor (Action::revealFile, file.getFullPathName());
    else
        file.revealToUser();
}

void SystemOpener::openWebAddress (const juce::URL& address)
{
    // With `true`, the text keeps the address's GET parameters.
    if (interceptor)
        interceptor (Action::openWebAddress, address.toString (true));
    else
        address.launchInDefaultBrowser();
}
} // namespace XLV
