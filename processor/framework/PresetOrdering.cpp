/*
 * Splits names into a sort order and a display text, and compares entries by kind, then order,
 * then path, each key deciding only where those before it tie. Folders take their order from the
 * name, presets from their XML, so a sort with `presetFileLess` may parse the same file many
 * times.
 */
#include "processor/framework/PresetOrdering.h"

#include "processor/framework/PresetManagerModel.h"
#include "processor/framework/XmlFile.h"

#include <regex>

namespace juce
{
namespace
{
struct OrderedName
{
    int order;
    String displayName;
};

OrderedName splitName (const String& name)
{
    // Higher than any two-digit prefix, so folders without one come last.
    constexpr int orderWithoutPrefix = 999;
    // Needs exactly two digits and a space: "_2 Leads" has no prefix. It is searched for anywhere,
    // so "My_02 Leads" also gives 2 and "Leads".
    static const std::regex pattern (R"(_(\d\d) (.*))");

    if (std::cmatch match; std::regex_search (name.toRawUTF8(), match, pattern))
        return { std::stoi (match.str (1)), match.str (2) };

    return { orderWithoutPrefix, name };
}

int getOrder (const File& entry)
{
    if (entry.isDirectory())
        return getPresetOrderFromName (entry.getFileName());

    if (entry.hasFileExtension (PresetManagerModel::frameworkExtension))
        if (const auto preset = XLV::XmlFile::read (entry))
            return preset->getIntAttribute ("order");

    // The same as for a preset without the attribute, so unreadable files sort among those.
    return 0;
}
} // namespace

int getPresetOrderFromName (const String& name)
{
    return splitName (name).order;
}

String getPresetDisplayName (const String& name)
{
    return splitName (name).displayName;
}

int comparePresetFiles (const File& first, const File& second)
{
    if (const auto firstIsFolder = first.isDirectory(); firstIsFolder != second.isDirectory())
        return firstIsFolder ? -1 : 1;

    if (const auto firstOrder = getOrder (first), secondOrder = getOrder (second); firstOrder != secondOrder)
        return firstOrder < secondOrder ? -1 : 1;

    return first.getFullPathName().compareNatural (second.getFullPathName());
}

bool presetFileLess (const File& first, const File& second)
{
    return comparePresetFiles (first, second) < 0;
}
} // namespace juce
