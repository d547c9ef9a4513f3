#pragma once
// The PNG file Qt's own writer makes of a bitmap at the quality the program
// has always asked of it: what the program's files are compared with.
#include <string>

class TBitmap;

namespace Platform::Testing {

std::string QtWrittenPng(const TBitmap& bitmap);
// The file the program's own encoder makes of it; empty when it leaves the
// picture to Qt's writer.
std::string OwnEncodedPng(const TBitmap& bitmap);

}  // namespace Platform::Testing
