#pragma once

// JUCE's VST3 wrapper includes this file by this name, inside a namespace: nothing can be included from here.

/** The record in front of the state block, in which a host finds the settings of a plug-in that a VST3 module has
    replaced. Only the fields that the wrapper uses have names. Numbers are big-endian.
*/
struct fxBank
{
    int chunkMagic;
    int byteSize;
    int fxMagic;
    int version;
    int fxID;
    int fxVersion;
    char unused[132];

    struct
    {
        struct
        {
            int size;
            char chunk[1];
        } data;
    } content;
};

static_assert (offsetof (fxBank, content.data.chunk) == 160, "Saved projects have the state block at this byte");
