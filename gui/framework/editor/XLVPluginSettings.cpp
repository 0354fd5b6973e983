/*
 * Reads the stored settings tree once and keeps the GUI size in a child of it; changes reach the
 * file only through save.
 */
#include "gui/framework/editor/XLVPluginSettings.h"

#include "processor/framework/XmlFile.h"

XLVPluginSettings::XLVPluginSettings (juce::File file) : settingsFile (std::move (file))
{
    // An invalid tree leaves the empty default in place.
    if (const auto stored = XLV::XmlFile::readTree (settingsFile); stored.isValid())
        settings = stored;
}

int XLVPluginSettings::getGuiSize()
{
    return getGuiSettings().getProperty (sizeId, defaultGuiSize);
}

void XLVPluginSettings::setGuiSize (int id)
{
    getGuiSettings().setProperty (sizeId, id, nullptr);
}

bool XLVPluginSettings::save() const
{
    return XLV::XmlFile::writeTree (settings, settingsFile);
}
