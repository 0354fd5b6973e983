/*
 * Draws the pictures that allPictures() lists, one canvas each, and saves them as PNG files in the
 * folder named on the command line. The first failure ends the run with its message and leaves the
 * files written until then.
 */
#include "tools/artwork/Pictures.h"
#include "tools/artwork/drawing/PngFile.h"

#include <cstdlib>
#include <iostream>

namespace
{
void drawAllInto (const std::filesystem::path& folder)
{
    // A folder that exists already is no error.
    std::filesystem::create_directories (folder);

    for (const auto& picture : artwork::allPictures())
    {
        artwork::Canvas canvas (picture.area);
        picture.draw (canvas);
        artwork::writePng (canvas, picture.encoding, folder / (picture.name + ".png"));
    }
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: drovanel_artwork <folder>\nDraws all of the plug-in's pictures into the folder.\n";
        return EXIT_FAILURE;
    }

    try
    {
        drawAllInto (argv[1]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
