// Draws folders of icons on one contact sheet, with the same SVG loader as the game.
//
//   icon_sheet <out.png> <icon size in pixels> <folder>...

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Row = std::vector<std::filesystem::path>;

constexpr size_t Columns = 20;
constexpr int Gap = 8;
// A middle tone, on which both white glyphs and dark outlines show.
constexpr Uint32 Background = 0xff7c9cb8;

/// Each folder starts a new row, its icons in name order.
void AppendRows(const std::filesystem::path& folder, std::vector<Row>& rows) {
    // Looks at the folder itself and not at folders inside it. A folder without icons adds no row.
    Row files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // The directory is listed in no set order, so sorting keeps the sheet the same from run to
    // run.
    std::sort(files.begin(), files.end());

    for (size_t i = 0; i < files.size(); ++i) {
        // True for the first icon as well, so back() is a row of this folder. 45 icons make rows
        // of 20, 20 and 5.
        if (i % Columns == 0)
            rows.emplace_back();
        rows.back().push_back(files[i]);
    }
}

// Throws when the file cannot be opened or cannot be drawn. The SVG loader leaves the file open,
// so it is closed here, before the check that may throw.
Surface LoadIcon(const std::filesystem::path& path, int size) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Surface icon(file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr, SDL_FreeSurface);
    if (file)
        SDL_RWclose(file);
    if (!icon)
        throw std::runtime_error(path.string() + ": " + SDL_GetError());
    return icon;
}

Surface DrawSheet(const std::vector<Row>& rows, int size) {
    const int pitch = size + Gap;
    // Wide enough for 20 columns even if the rows are shorter. At size 64 the pitch is 72 and the
    // width 20 * 72 + 8 = 1448, so there is a gap on both outer edges.
    const int width = static_cast<int>(Columns) * pitch + Gap;
    const int height = static_cast<int>(rows.size()) * pitch + Gap;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    if (!sheet)
        throw std::runtime_error(SDL_GetError());
    // The sheet's format has no alpha, so the icons' clear parts show this colour.
    SDL_FillRect(sheet.get(), nullptr, Background);

    int y = Gap;
    for (const Row& row : rows) {
        int x = Gap;
        for (const auto& path : row) {
            SDL_Rect place{x, y, size, size};
            // The blit writes the clipped rectangle back into place, which is why x and y are kept
            // apart from it. The icon is freed at the end of this statement, so one is in memory
            // at a time.
            SDL_BlitSurface(LoadIcon(path, size).get(), nullptr, sheet.get(), &place);
            x += pitch;
        }
        y += pitch;
    }
    return sheet;
}

}  // namespace

// The handler covers the whole body, so an error from a folder, an icon or the saving ends in one
// message and exit code 1, with the surfaces freed on the way out.
int main(int argc, char** argv) try {
    // Without a folder, or with a size that is not a number, this is 0 and the usage text is
    // shown.
    const int size = argc > 3 ? std::atoi(argv[2]) : 0;
    if (size <= 0)
        throw std::runtime_error("usage: icon_sheet <out.png> <icon size in pixels> <folder>...");

    std::vector<Row> rows;
    for (int i = 3; i < argc; ++i)
        AppendRows(argv[i], rows);
    if (IMG_SavePNG(DrawSheet(rows, size).get(), argv[1]) != 0)
        throw std::runtime_error(SDL_GetError());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
