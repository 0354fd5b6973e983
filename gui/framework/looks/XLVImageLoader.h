#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace juce
{
/** The process-wide registry of named images that are compiled into the module. An image is decoded on its first
    request and kept until JUCE shuts down, so that only the first editor pays for it. Message thread only.
*/
class XLVImageLoader final : private DeletedAtShutdown
{
public:
    XLVImageLoader() = default;
    ~XLVImageLoader() override;

    /** The bytes are not copied. Of several images with one name, the first is the one that is found. */
    void addImage (String name, const void* data, int size);

    /** The image registered under the name in any case, else the file of that name in the folder, else null. */
    Image getImage (const String& name, const String& fallbackFolder);

    JUCE_DECLARE_SINGLETON (XLVImageLoader, false)

private:
    struct ImageEntry
    {
        String name;
        const void* data;
        int size;

        // `ImageCache` drops an image within seconds once nobody else refers to it.
        Image decoded;
    };

    std::vector<ImageEntry> entries;

    JUCE_DECLARE_NON_COPYABLE (XLVImageLoader)
};
} // namespace juce
