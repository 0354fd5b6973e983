/*
 * Reduces a picture's colours by splitting groups of them. Equal pixels are first merged into
 * weighted samples, which form a single group; the group with the largest error is then split
 * until there are 256 groups or no error is left. Each group's mean becomes a palette entry, and a
 * map from colour to entry turns the pixels into indices.
 */
#include "tools/artwork/drawing/Palette.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace artwork
{
namespace
{
constexpr std::size_t paletteSize = 256;

struct Sample
{
    Pixel pixel;
    double weight;
};

/** The colours that share one entry of the palette. */
struct Group
{
    // Needs at least one member, because the mean is divided by their total weight.
    explicit Group (std::vector<Sample> members) : samples (std::move (members))
    {
        for (std::size_t channel = 0; channel < mean.size(); ++channel)
        {
            double totalWeight = 0;

            for (const auto& sample : samples)
            {
                mean[channel] += sample.weight * sample.pixel[channel];
                totalWeight += sample.weight;
            }

            mean[channel] /= totalWeight;

            for (const auto& sample : samples)
                errors[channel] += sample.weight * std::pow (sample.pixel[channel] - mean[channel], 2);
        }
    }

    // A lone colour cannot be split, yet rounding in its mean could leave a tiny error, hence the
    // check of the size.
    double worstError() const { return samples.size() > 1 ? std::ranges::max (errors) : 0; }

    std::pair<Group, Group> split() const
    {
        // Splits at the mean of the channel with the largest error: equally weighted values of 10,
        // 20 and 90 have the mean 40 and part into 10 and 20 against 90.
        const auto channel = (std::size_t) (std::ranges::max_element (errors) - errors.begin());
        std::vector<Sample> low, high;

        for (const auto& sample : samples)
            (sample.pixel[channel] < mean[channel] ? low : high).push_back (sample);

        return { Group (low), Group (high) };
    }

    std::vector<Sample> samples;
    std::array<double, 4> mean {}, errors {};
};

std::vector<Sample> samplesOf (const std::vector<Pixel>& pixels)
{
    std::map<Pixel, int> counts;

    for (const auto& pixel : pixels)
        ++counts[pixel];

    // By the plain counts, wide gradients would leave no colours for thin edges.
    std::vector<Sample> samples;

    // A colour of 10000 pixels weighs 100 and one of 4 pixels weighs 2, so the ratio shrinks from
    // 2500 to 50.
    for (const auto& [pixel, count] : counts)
        samples.push_back ({ pixel, std::sqrt (count) });

    return samples;
}
} // namespace

IndexedPixels reduceToPalette (const std::vector<Pixel>& pixels)
{
    std::vector<Group> groups { Group (samplesOf (pixels)) };

    while (groups.size() < paletteSize)
    {
        const auto worst = std::ranges::max_element (groups, {}, &Group::worstError);

        // A picture with no more than 256 different colours ends here, with each colour in a group
        // of its own.
        if (worst->worstError() <= 0)
            break;

        const auto [low, high] = worst->split();
        *worst = low;
        // Comes after the assignment through `worst`, as growing the vector may invalidate that
        // iterator.
        groups.push_back (high);
    }

    IndexedPixels result;
    std::map<Pixel, std::uint8_t> indexOf;

    for (const auto& group : groups)
    {
        // The size before the push is the index of the entry about to be added. It is at most 255
        // and fits a byte.
        for (const auto& sample : group.samples)
            indexOf[sample.pixel] = (std::uint8_t) result.palette.size();

        result.palette.push_back (Colour { group.mean[0], group.mean[1], group.mean[2], group.mean[3] } * (1 / 255.0));
    }

    for (const auto& pixel : pixels)
        result.indices.push_back (indexOf[pixel]);

    return result;
}
} // namespace artwork
