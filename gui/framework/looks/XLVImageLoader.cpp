/*
 * Looks images up by name in a list of memory blocks and decodes them through JUCE's `ImageCache`,
 * with a file on disk as the second choice.
 */
#include "gui/framework/looks/XLVImageLoader.h"

#include <utility>

namespace juce
{
JUCE_IMPLEMENT_SINGLETON (XLVImageLoader)

XLVImageLoader::~XLVImageLoader()
{
    clearSingletonInstance();
}

void XLVImageLoader::addImage (String name, const void* data, int size)
{
    entries.push_back ({ std::move (name), data, size, {} });
}

Image XLVImageLoader::getImage (const String& name, const String& fallbackFolder)
{
    for (auto& entry : entries)
    {
        if (entry.name.equalsIgnoreCase (name))
        {
            // A block that fails to decode yields a null image here, without a try at the folder.
            entry.decoded = ImageCache::getFromMemory (entry.data, entry.size);
            return entry.decoded;
        }
    }

    if (fallbackFolder.isNotEmpty() && File (fallbackFolder).exists())
        return ImageCache::getFromFile (File (fallbackFolder).getChildFile (name));

    return {};
}
} // namespace juce
