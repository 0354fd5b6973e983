/*
 * Turns a word into a single shape from a small alphabet of centre lines. A first pass adds up the
 * letters' relative widths and the gaps between them, and a second one scales the letters to the
 * room that is left and places them side by side. The collected lines become one stroke, which is
 * finally clipped to the box.
 */
#include "tools/artwork/subjects/Lettering.h"

#include <map>

namespace artwork
{
namespace
{
/** Centre lines in the unit square, with roundings as a part of the height. Ends that reach past 0 or 1 are cut off
    flat at the cap line and the base line. */
struct Letter
{
    // Relative to the other letters of the word; the size in pixels follows from the box.
    double width;
    std::vector<Line> lines;
    double kerning = 0; // added to the spacing on both sides, as a part of it
};

// clang-format off
const std::map<char, Letter> alphabet {
    { 'A', { 1.15, { { { -0.04, 1.1 }, { 0.48, 0 }, { 0.52, 0 }, { 1.04, 1.1 } }, { { 0.16, 0.72 }, { 0.84, 0.72 } } }, -0.24 } },
    { 'B', { 0.95, { { { 0, 1.1 }, { 0, -0.1 } },
                     { { 0, 0 }, { 0.94, 0, 0.24 }, { 0.94, 0.5, 0.24 }, { 0, 0.5 } },
                     { { 0, 0.5 }, { 1, 0.5, 0.25 }, { 1, 1, 0.25 }, { 0, 1 } } } } },
    { 'D', { 1.0,  { { { 0, 1.1 }, { 0, -0.1 } }, { { 0, 0 }, { 1, 0, 0.4 }, { 1, 1, 0.4 }, { 0, 1 } } } } },
    { 'E', { 0.88, { { { 0, 1.1 }, { 0, -0.1 } }, { { 0, 0 }, { 1, 0 } }, { { 0, 0.5 }, { 0.88, 0.5 } }, { { 0, 1 }, { 1, 1 } } } } },
    { 'L', { 0.84, { { { 0, 1.1 }, { 0, -0.1 } }, { { 0, 1 }, { 1, 1 } } } } },
    { 'N', { 1.0,  { { { 0, 1.1 }, { 0, -0.1 } }, { { 0.03, 0 }, { 0.97, 1 } }, { { 1, 1.1 }, { 1, -0.1 } } } } },
    { 'O', { 1.08, { { { 0.5, 0 }, { 1, 0, 0.36 }, { 1, 1, 0.36 }, { 0, 1, 0.36 }, { 0, 0, 0.36 }, { 0.5, 0 } } } } },
    { 'P', { 0.92, { { { 0, 1.1 }, { 0, -0.1 } }, { { 0, 0 }, { 1, 0, 0.26 }, { 1, 0.56, 0.26 }, { 0, 0.56 } } }, -0.12 } },
    { 'R', { 0.96, { { { 0, 1.1 }, { 0, -0.1 } },
                     { { 0, 0 }, { 1, 0, 0.26 }, { 1, 0.56, 0.26 }, { 0, 0.56 } },
                     { { 0.56, 0.56 }, { 1.06, 1.1 } } } } },
    { 'S', { 0.92, { { { 0.92, 0 }, { 0, 0, 0.25 }, { 0, 0.5, 0.25 }, { 1, 0.5, 0.25 }, { 1, 1, 0.25 }, { 0.04, 1 } } } } },
    { 'V', { 1.15, { { { -0.04, -0.1 }, { 0.48, 1 }, { 0.52, 1 }, { 1.04, -0.1 } } }, -0.24 } },
    { 'Y', { 1.05, { { { -0.06, -0.1 }, { 0.5, 0.58 }, { 1.06, -0.1 } }, { { 0.5, 0.58 }, { 0.5, 1.1 } } }, -0.15 } },
};
// clang-format on

void appendLetter (std::vector<Line>& lines, const Letter& letter, Box cell)
{
    for (auto line : letter.lines)
    {
        // Roundings scale with the height alone, so that bends stay circular in wide and narrow
        // letters alike.
        for (auto& corner : line)
            corner = { cell.x + corner.x * cell.width, cell.y + corner.y * cell.height, corner.rounding * cell.height };

        lines.push_back (line);
    }
}
} // namespace

// The word needs at least one letter, as `stroke` reads the first line. A character that the
// alphabet lacks throws std::out_of_range.
Shape lettering (std::string_view word, Box box, double thickness, double spacing)
{
    // Half the thickness is left free all round, so the outer edges of the strokes just touch the
    // box.
    const auto centreLines = box.grown (-thickness / 2);
    const auto gapAfter = [&] (std::size_t i)
    {
        const auto isLast = i + 1 == word.size();
        // Between V and A at a spacing of 8 this gives 8 * (1 - 0.24 - 0.24) = 4.16. The check for
        // the last letter also prevents reading past the word.
        return isLast ? 0 : spacing * (1 + alphabet.at (word[i]).kerning + alphabet.at (word[i + 1]).kerning);
    };

    double totalWidth = 0, totalGaps = 0;

    for (std::size_t i = 0; i < word.size(); ++i)
    {
        totalWidth += alphabet.at (word[i]).width;
        totalGaps += gapAfter (i);
    }

    std::vector<Line> lines;
    auto x = centreLines.x;

    for (std::size_t i = 0; i < word.size(); ++i)
    {
        const auto& letter = alphabet.at (word[i]);
        // The gaps are taken off first, so they must add up to less than the width. "BYPASS" in
        // 49.7 with gaps of 13.1 leaves 36.6 for a total of 5.91, which makes the B 0.95 * 6.19 =
        // 5.9 wide.
        const auto width = letter.width * (centreLines.width - totalGaps) / totalWidth;

        appendLetter (lines, letter, { x, centreLines.y, width, centreLines.height });
        x += width + gapAfter (i);
    }

    return stroke (lines, thickness).clippedTo (roundedBox (box, 0));
}
} // namespace artwork
