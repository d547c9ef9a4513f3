// pixel_count: counts in the smoke tests' shots, where ImageMagick's start
// and its histogram cost ten times the count itself.
//   pixel_count count FILE COLOUR [WxH+X+Y]   pixels of COLOUR ("#RRGGBB")
//   pixel_count differ FILE1 FILE2 WxH+X+Y    pixels that differ between two
// An area is cut to the picture, as `convert -crop` cuts it; an area wholly
// outside it holds no pixel. Prints the count.
// Exit status: 0 counted, 1 a picture could not be read or an argument is wrong.
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = 3;

// Rows lie one after the other without padding, three bytes a pixel in the order red, green, blue.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;
    // Does not check its arguments: callers keep x and y inside an area already cut to this
    // picture. In a picture 100 wide, (5, 2) starts at byte (200 + 5) * 3 = 615.
    const png_byte* At(int x, int y) const {
        return rgb.data() + (static_cast<size_t>(y) * width + x) * kChannels;
    }
};

std::optional<Picture> ReadPicture(const char* path) {
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return std::nullopt;
    // Set between the two libpng calls: the first fills in the size, and this format decides both
    // the buffer size below and what the pixels are converted to.
    image.format = PNG_FORMAT_RGB;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// Half-open on both axes, so left == right or top == bottom means no pixels.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;  // one past the last column
    int bottom = 0;
};

std::optional<Area> ParseArea(const std::string& text, const Picture& picture) {
    int width = 0, height = 0, x = 0, y = 0;
    char end = 0;
    // The trailing %c catches leftover text: "10x10+0+0z" converts five fields instead of four and
    // is refused.
    if (std::sscanf(text.c_str(), "%dx%d+%d+%d%c", &width, &height, &x, &y, &end) != 4 || width < 0 || height < 0)
        return std::nullopt;
    Area area;
    area.left = std::clamp(x, 0, picture.width);
    area.top = std::clamp(y, 0, picture.height);
    // The lower bound is the cut left edge, so right never falls below it. In a picture 100 wide,
    // "30x10+90+0" keeps columns 90 to 99, and an x of 200 gives 100 to 100, which is empty.
    area.right = std::clamp(x + width, area.left, picture.width);
    area.bottom = std::clamp(y + height, area.top, picture.height);
    return area;
}

std::optional<std::vector<png_byte>> ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::vector<png_byte> colour;
    // Checked before std::stoi, which would throw on a non-digit or accept a sign. The unsigned
    // char matters, as isxdigit must not get a negative value.
    if (!std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    // "#FF8000" becomes 255, 128, 0, the byte order that Picture holds.
    for (int i = 0; i < kChannels; ++i)
        colour.push_back(static_cast<png_byte>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)));
    return colour;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "pixel_count: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "count" && (argc == 4 || argc == 5)) {
        const auto picture = ReadPicture(argv[2]);
        if (!picture) return Fail(std::string("cannot read ") + argv[2]);
        const auto colour = ParseColour(argv[3]);
        if (!colour) return Fail(std::string("not a colour #RRGGBB: ") + argv[3]);
        // Without an area argument the optional is always filled, so the failure message below
        // never uses a missing argv[4].
        const auto area = argc == 5 ? ParseArea(argv[4], *picture) : Area {0, 0, picture->width, picture->height};
        if (!area) return Fail(std::string("not an area WxH+X+Y: ") + argv[4]);
        long count = 0;
        // A pixel counts only when all three channels match exactly; there is no tolerance.
        for (int y = area->top; y < area->bottom; ++y)
            for (int x = area->left; x < area->right; ++x)
                count += std::equal(colour->begin(), colour->end(), picture->At(x, y));
        std::printf("%ld\n", count);
        return 0;
    }
    if (mode == "differ" && argc == 5) {
        const auto first = ReadPicture(argv[2]);
        const auto second = ReadPicture(argv[3]);
        if (!first || !second) return Fail(std::string("cannot read ") + (first ? argv[3] : argv[2]));
        const auto area = ParseArea(argv[4], *first);
        const auto inSecond = ParseArea(argv[4], *second);
        if (!area || !inSecond) return Fail(std::string("not an area WxH+X+Y: ") + argv[4]);
        // Pictures of different sizes are accepted as long as the area is cut alike in both: with
        // widths 100 and 120, "50x10+0+0" passes, while "50x10+80+0" ends at 100 and 120 and is
        // refused. Equal right and bottom edges imply equal left and top ones, so the loop's
        // coordinates are valid in both pictures.
        if (area->right != inSecond->right || area->bottom != inSecond->bottom)
            return Fail(std::string("the pictures differ in size within ") + argv[4]);
        long count = 0;
        for (int y = area->top; y < area->bottom; ++y)
            for (int x = area->left; x < area->right; ++x)
                count += !std::equal(first->At(x, y), first->At(x, y) + kChannels, second->At(x, y));
        std::printf("%ld\n", count);
        return 0;
    }
    // An unknown mode and a wrong number of arguments both end here, with status 1.
    return Fail("usage: pixel_count count FILE #RRGGBB [WxH+X+Y] | pixel_count differ FILE1 FILE2 WxH+X+Y");
}
