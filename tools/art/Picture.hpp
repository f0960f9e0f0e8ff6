#pragma once
// One picture being drawn: a transparent ARGB cairo surface of a fixed size and
// its context, written out as PNG. Sprite sheets gather equal cells of pictures
// into one image and describe each cell (its rectangle and pivot) and each clip
// (its frames and rate) in a `.sheet.json` beside it.

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/Painter.hpp"

namespace vt::art {

class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Painter& Paint() { return _painter; }
    cairo_surface_t* Surface() const { return _surface; }

    // Writes `<out>/<key>.png`, creating the folders; fails (throws) when it cannot.
    void WritePng(const std::filesystem::path& out, const std::string& key) const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
    Painter _painter;
};

// A sheet of equal cells laid out in rows of `columns`.
class SpriteSheet {
public:
    SpriteSheet(int cellWidth, int cellHeight, int columns, double pivotX, double pivotY);

    // Draws the next cell with `draw` (origin at the cell's top left).
    template <typename Draw>
    void AddCell(const std::string& name, Draw&& draw) {
        auto cell = std::make_unique<Picture>(_cellWidth, _cellHeight);
        draw(cell->Paint());
        _names.push_back(name);
        _cells.push_back(std::move(cell));
    }
    void AddClip(const std::string& name, const std::vector<std::string>& frames, double fps, bool loop);

    // Writes `<key>.png` and `<key>.sheet.json`.
    void Write(const std::filesystem::path& out, const std::string& key) const;
    // Writes each cell as its own picture, `<key>/<cell>.png` (the engine draws
    // whole pictures, so an animation's frames are pictures of their own), and
    // each clip as `<clipFolder>/<clip>.clip.json` naming those frames.
    void WriteFrames(const std::filesystem::path& out, const std::string& key,
                     const std::string& clipFolder) const;

private:
    int _cellWidth;
    int _cellHeight;
    int _columns;
    double _pivotX;
    double _pivotY;
    std::vector<std::string> _names;
    std::vector<std::unique_ptr<Picture>> _cells;
    nlohmann::ordered_json _clips = nlohmann::ordered_json::object();
};

// The description of a single picture as a one-cell sheet (its 9-slice border
// for panels), so every sprite has the same kind of `.sheet.json`.
void WriteSingleSheet(const std::filesystem::path& out, const std::string& key, int width, int height,
                      double pivotX = 0.5, double pivotY = 0.5, int border = 0);

}  // namespace vt::art
