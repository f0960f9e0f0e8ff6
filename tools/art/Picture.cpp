/*
 * Owns the cairo surfaces that pictures are painted on and writes them as PNG files with JSON
 * descriptions beside them. A sheet keeps each cell as a separate picture until it is written,
 * either packed into one image or as single files with clip files naming them. Cells and clips
 * must therefore be added before writing, and writing changes neither, so both forms can come from
 * the same sheet. Failure to write an image is reported by an exception.
 */
#include "art/Picture.hpp"

#include <stdexcept>

#include "contentcheck/ContentFiles.hpp"

namespace vt::art {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The members are initialised in declaration order, which the context and painter depend on: each
// needs the one before it. Cairo reports a failed surface through its status instead of an
// exception, so such a failure first shows in `WritePng`.
Picture::Picture(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)),
      _painter(_cr) {
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GOOD);
}

Picture::~Picture() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void Picture::WritePng(const fs::path& out, const std::string& key) const {
    const fs::path path = out / (key + ".png");
    // The key may hold folders of its own, so the parent is taken from the full path.
    fs::create_directories(path.parent_path());
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(_surface);
    if (cairo_surface_write_to_png(_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

SpriteSheet::SpriteSheet(int cellWidth, int cellHeight, int columns, double pivotX, double pivotY)
    : _cellWidth(cellWidth), _cellHeight(cellHeight), _columns(columns), _pivotX(pivotX), _pivotY(pivotY) {}

void SpriteSheet::AddClip(const std::string& name, const std::vector<std::string>& frames, double fps, bool loop) {
    // Adding a clip under an existing name replaces it. Frame names are stored as given and not
    // compared with the cells.
    _clips[name] = Json{{"frames", frames}, {"fps", fps}, {"loop", loop}};
}

void SpriteSheet::Write(const fs::path& out, const std::string& key) const {
    const int count = static_cast<int>(_cells.size());
    // A sheet is never wider than its cells need: 3 cells with 8 columns allowed give 3 columns.
    // The lower bound of 1 avoids dividing by zero when there are no cells; the image is then one
    // blank cell.
    const int columns = std::max(1, std::min(_columns, count));
    // Rounds up, so 10 cells in 4 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    Picture sheet(columns * _cellWidth, std::max(1, rows) * _cellHeight);
    Json cells = Json::array();
    for (int i = 0; i < count; ++i) {
        // Fills row by row: in 4 columns, cell 6 lands in column 2 of row 1, counting from 0.
        const int x = (i % columns) * _cellWidth;
        const int y = (i / columns) * _cellHeight;
        cairo_t* cr = sheet.Paint().Context();
        cairo_set_source_surface(cr, _cells[static_cast<std::size_t>(i)]->Surface(), x, y);
        cairo_paint(cr);
        cells.push_back(Json{{"name", _names[static_cast<std::size_t>(i)]},
                             {"rect", {x, y, _cellWidth, _cellHeight}},
                             {"pivot", {_pivotX, _pivotY}}});
    }
    sheet.WritePng(out, key);
    const Json description{{"image", key}, {"size", {sheet.Width(), sheet.Height()}}, {"cells", cells},
                           {"clips", _clips}};
    contentcheck::WriteFileText(out / (key + ".sheet.json"), description.dump(1) + "\n");
}

void SpriteSheet::WriteFrames(const fs::path& out, const std::string& key, const std::string& clipFolder) const {
    // The cell name becomes the file name, so two cells with one name would write to the same
    // file.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        _cells[i]->WritePng(out, key + "/" + _names[i]);
    }
    for (const auto& [name, clip] : _clips.items()) {
        Json frames = Json::array();
        for (const auto& frame : clip["frames"]) {
            // Clips store bare cell names; the key is put in front here to match the paths written
            // above, so key `a` and frame `b` give `a/b`.
            frames.push_back(key + "/" + frame.get<std::string>());
        }
        const Json file{{"frames", frames}, {"fps", clip["fps"]}, {"loop", clip["loop"]}};
        contentcheck::WriteFileText(out / (clipFolder + "/" + name + ".clip.json"), file.dump(1) + "\n");
    }
}

void WriteSingleSheet(const fs::path& out, const std::string& key, int width, int height, double pivotX,
                      double pivotY, int border) {
    // The cell is named after the last part of the key: `sprites/ui/panel` gives `panel`.
    Json cell{{"name", fs::path(key).filename().string()},
              {"rect", {0, 0, width, height}},
              {"pivot", {pivotX, pivotY}}};
    // Without a border the entry is left out altogether, not written as zeros.
    if (border > 0) {
        cell["border"] = {border, border, border, border};
    }
    // The explicit array keeps the single cell inside a list, and the explicit object makes the
    // empty clips `{}` instead of null.
    const Json description{{"image", key}, {"size", {width, height}}, {"cells", Json::array({cell})},
                           {"clips", Json::object()}};
    contentcheck::WriteFileText(out / (key + ".sheet.json"), description.dump(1) + "\n");
}

}  // namespace vt::art
