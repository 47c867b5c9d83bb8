#pragma once
// Parallax background images, painted in code from short recipes in the palette
// (content/backgrounds/*.txt). Every image wraps around horizontally without a seam,
// because the scroller lays two copies side by side.
//
//   sheet NAME                      the images below go into NAME.png/.plist
//   image NAME W H                  one image, painted by the lines below until "end":
//     gradient C1 Y1 C2 Y2 ...      colour bands, dithered where they meet
//     hills base Y amp A cycles N M seed S colour C shade D outline O
//     peaks base Y amp A count N seed S colour C shade D cap E outline O
//     clouds count N y Y0 Y1 seed S colour C shade D outline O
//     trees count N base Y seed S colour C shade D trunk T outline O [snow E]
//     stars count N y Y0 Y1 seed S colour C
//   end
#include <string>

#include "Art.h"

namespace contentgen {

// Adds every image of the file to the library as a frame of its sheet.
void readBackgrounds(const std::string& path, ArtLibrary& art);

}  // namespace contentgen
