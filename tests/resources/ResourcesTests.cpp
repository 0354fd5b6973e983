/*
 * Decodes the pictures and fonts built into the binary and checks that they are usable. Each row
 * of the table is matched against the whole list of resource names, and every picture it finds
 * must have the row's size. A picture whose name fits no row is not looked at, so a new one needs
 * a row or a higher count.
 */
#include <BinaryData.h>
#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <regex>

namespace
{
struct Family
{
    const char* identifierPattern;
    // The count is exact, so a pattern that no longer matches anything fails instead of passing
    // without a check. Sizes are in pixels; a height such as 210 * 101 is that of 101 squares on
    // top of each other.
    int count, width, height;
};

// clang-format off
constexpr Family families[] {
    { "Background(_maximized)?",                  2, 1248, 858 },
    { "Background_minimized",                     1, 1248, 616 },
    { "Modulation_tab",                           1, 611, 240 },
    { "Big_Knob_.*",                              2, 210, 210 * 101 },
    { "Medium_Knob_.*",                           2, 130, 130 * 101 },
    { "Small_Knob_.*",                            2, 90, 90 * 101 },
    { "Drovanel_Logo_.*",                         3, 171, 26 },
    { "Velmoris_Logo_Icon_.*",                    3, 49, 25 },
    { "Bypass_Icon_.*",                           3, 71, 25 },
    { "Bypassed_Bypass_Icon_Activated",           1, 122, 77 },
    { "(Expand|Question_Mark)_Icon_.*",           6, 26, 26 },
    { "Presets_(Left|Right)_Arrow_Icon_.*",       6, 12, 20 },
    { "Save_Icon_.*",                             3, 20, 20 },
    { "Dropdown_Icon_.*",                         6, 16, 10 },
    { "(Left|Right)_Loop_Lenght_Arrow_Icon_.*",   6, 6, 11 },
    { "Delay_Glowing_Bar_.*",                     2, 495, 54 },
    { "Pitch_Glowing_Bar_.*",                     3, 394, 54 },
    { "Pitch_.*Switch.*|Filter_Power_Button",     4, 54, 65 },
    { "Switch_.*",                                4, 53, 30 },
    { "Thumb_.*",                                 4, 42, 42 },
    { ".*wave_Icon|Random_Icon|.*_Wave_Bypassed", 10, 106, 72 },
    { "Sequencer_(.*_Glow|Bypassed_.*)",          5, 1308, 134 },
    { "Sequencer_Handle(_Bypassed)?",             2, 55, 107 },
    { "Sequencer_Line",                           1, 80, 70 },
    { "Sequencer_(Left|Right)_Arrow_Icon_Idle",   2, 9, 17 },
};
// clang-format on

juce::Image decode (const char* identifier)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (identifier, size);
    // Data that cannot be decoded gives a null image, whose width and height are 0, so it fails
    // the size checks of the caller.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
} // namespace

// The panel takes most of its controls' sizes from their pictures.
TEST (Resources, PicturesDecodeToTheirSizes)
{
    for (const auto& family : families)
    {
        // The brackets make the ending apply to every alternative; without them it would belong
        // only to the last one in a row such as Left|Right at the top level. The match covers the
        // whole name, so the first row does not also take in Background_minimized.
        const std::regex pattern ("(" + std::string (family.identifierPattern) + ")_png");
        int count = 0;

        for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        {
            const auto* identifier = BinaryData::namedResourceList[i];

            if (! std::regex_match (identifier, pattern))
                continue;

            const auto image = decode (identifier);
            EXPECT_EQ (image.getWidth(), family.width) << identifier;
            EXPECT_EQ (image.getHeight(), family.height) << identifier;
            ++count;
        }

        EXPECT_EQ (count, family.count) << family.identifierPattern;
    }
}

TEST (Resources, FontsLoadWithTheSignsOfAPitchValue)
{
    for (const auto* identifier : { "RobotoRegular_ttf", "RobotoItalic_ttf", "Eurostile_Extended_Regular_ttf" })
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (identifier, size);
        // Stops here if the name is unknown, since the typeface is built straight from this
        // memory.
        ASSERT_NE (data, nullptr) << identifier;

        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (juce::Font (juce::Typeface::createSystemTypefaceFor (data, (size_t) size)), "+-0", 0, 0);

        juce::Path outline;
        // Turns the text into shapes, which needs no window or screen to draw on.
        glyphs.createPath (outline);
        EXPECT_FALSE (outline.isEmpty()) << identifier;
    }
}
