// A generator family's sample table: the sample addresses, texts and pictures its templates
// and its windows hold, written once in samples.json beside the family's forms/. The build
// turns the table into the header "generators/<family>/sample_table.h" (constants in
// <family namespace>::samples, tools/sample_table.cpp), and the family's template-writing
// script reads the same file (scripts/family_samples.py).
#pragma once

#include <span>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

// A sample picture: its address (UTF-8) and the size the family's templates are made for.
// RegisterFamily registers every picture of a family's table as a picture the program draws
// for itself (platform/net/sample_pictures.h), so the picture is shown and measured wherever
// the address appears: probes, picture boxes, previews.
struct SamplePicture {
    const char* address;
    int width;
    int height;
};

// The addresses of a list of the table's pictures, as program text.
inline std::vector<Text> SampleAddresses(std::span<const SamplePicture> pictures) {
    std::vector<Text> out;
    for (const SamplePicture& p : pictures) out.push_back(T(p.address));
    return out;
}

}  // namespace vornel
