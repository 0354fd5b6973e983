#pragma once

#include <array>

namespace delaycore
{
/** The engine's parameters, numbered as the rows of parameterInfoTable. */
enum ParameterIndex : int
{
    BMIX,
    BDELAY, ///< Free delay time in ms.
    BCKDIV, ///< Synced delay time, an index into noteBeats.
    BFB,    ///< Feedback gain; the delay line itself loses a little.
    BLGLIDE,
    BCKSYNC,
    BSHORT, ///< Shortens the delay to a sixteenth.
    BSTEREO,
    BPING,
    BFLTON,
    BCUTOFF, ///< Low-pass frequency in Hz.
    BQ,
    BHP, ///< High-pass frequency in Hz.
    BHPQ,
    BF4,     ///< The fixed low-pass after the delay line.
    BSQMODE, ///< Runs the sequence; while off, the delay stays on step 2.
    BST1DIV, ///< Length of step 1, an index into noteBeats.
    BSTEP1,  ///< Pitch of step 1 in semitones.
    BST2DIV,
    BSTEP2,
    BRXDIV,  ///< Length of the base segment, an index into noteBeats.
    BRXAUTO, ///< Stored, without effect.
    BHALF,   ///< Stored, without effect.
    BMODULATION,
    BLFOMOD,
    BLFORATE,   ///< In Hz.
    BLFOSPREAD, ///< The right channel's lead in degrees.
    BLFOSHAPE,  ///< An LfoShape.
    BLQUANT,    ///< Steps the periodic shapes and sharpens the random one.
    BPRE,       ///< Input gain in dB.
    BPOST,      ///< Output gain in dB.
    BARTIFACTS, ///< Enables drive, noise, clock leak and clock mod.
    BDRIVE,
    BNOISE,
    BNSFLT, ///< From dark noise at 0 to white at 1.
    BCLKAD, ///< Clock leak.
    BADCLK, ///< Clock mod: unequal gains for alternate clocked samples.
    numParameters
};

enum class LfoShape
{
    triangle,
    sawtooth,
    sine,
    random
};

struct ParameterInfo
{
    const char* identifier;
    const char* label;
    float minimum;
    float centre;
    float maximum;
    float stepped;
    float defaultValue;
};

// clang-format off
inline constexpr std::array<ParameterInfo, numParameters> parameterInfoTable { {
    // identifier    label           minimum  centre   maximum  stepped  default
    { "BMIX",        "Mix",          0,       0,       1,       0,       0.5f },
    { "BDELAY",      "Delay",        50,      380,     2532,    0,       400 },
    { "BCKDIV",      "Delay",        0,       0,       18,      1,       4 },
    { "BFB",         "Feedback",     0,       0,       2,       0,       0 },
    { "BLGLIDE",     "Glide",        0,       0,       1,       0,       0 },
    { "BCKSYNC",     "Sync",         0,       0,       1,       1,       0 },
    { "BSHORT",      "Short",        0,       0,       1,       1,       0 },
    { "BSTEREO",     "Stereo",       0,       0,       1,       1,       0 },
    { "BPING",       "Ping-pong",    0,       0,       1,       1,       0 },
    { "BFLTON",      "FILTER",       0,       0,       1,       0,       0 },
    { "BCUTOFF",     "Lowpass",      20,      632.45f, 20000,   0,       20000 },
    { "BQ",          "LP Q",         0,       0,       1,       0,       0 },
    { "BHP",         "Highpass",     19.8f,   632.45f, 20000,   0,       19.8f },
    { "BHPQ",        "HP Q",         0,       0,       1,       0,       0 },
    { "BF4",         "Post",         0,       0,       1,       1,       1 },
    { "BSQMODE",     "SEQUENCE",     0,       0,       1,       1,       0 },
    { "BST1DIV",     "Length",       0,       0,       21,      1,       12 },
    { "BSTEP1",      "Pitch",        -24,     0,       24,      1,       0 },
    { "BST2DIV",     "Length",       0,       0,       21,      1,       15 },
    { "BSTEP2",      "Pitch",        -24,     0,       24,      1,       12 },
    { "BRXDIV",      "Length",       0,       0,       21,      1,       12 },
    { "BRXAUTO",     "Align",        0,       0,       1,       1,       1 },
    { "BHALF",       "Halftime",     0,       0,       1,       1,       0 },
    { "BMODULATION", "MODULATION",   0,       0,       1,       1,       0 },
    { "BLFOMOD",     "Depth",        0,       0,       1,       0,       0 },
    { "BLFORATE",    "Rate",         0.05f,   1,       15,      0,       0.5f },
    { "BLFOSPREAD",  "Phase",        0,       0,       360,     0,       0 },
    { "BLFOSHAPE",   "Shape",        0,       0,       3,       1,       0 },
    { "BLQUANT",     "Quantize",     0,       0,       1,       0,       0 },
    { "BPRE",        "in dB",        -36,     0,       36,      0,       0 },
    { "BPOST",       "out dB",       -36,     0,       36,      0,       0 },
    { "BARTIFACTS",  "ADVANCED",     0,       0,       1,       1,       0 },
    { "BDRIVE",      "Drive",        0,       0,       1,       0,       0 },
    { "BNOISE",      "Noise",        0,       0,       1,       0,       0 },
    { "BNSFLT",      "Noise Filter", 0,       0,       1,       0,       1 },
    { "BCLKAD",      "Clock Leak",   0,       0,       1,       0,       0 },
    { "BADCLK",      "Clock Mod",    0,       0,       1,       0,       0.5f },
} };
// clang-format on
} // namespace delaycore
