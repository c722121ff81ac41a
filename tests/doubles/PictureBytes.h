#pragma once
#include <cairo.h>

#include <string>

namespace lexmoor::test {

// What a picture server sends: the PNG file of a surface, or of a plain rectangle of one colour.
std::string pngOf(cairo_surface_t* surface);
std::string plainPng(int width, int height, double r, double g, double b, double a = 1);

}  // namespace lexmoor::test
