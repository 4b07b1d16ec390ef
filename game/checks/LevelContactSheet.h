#pragma once
// A grid of level opening pictures, each labelled with its number and title, so a
// whole run of levels can be looked over at once (gloamreach --render-level A-B
// --screenshot F). A level that is not there gets an empty labelled cell.
#include <filesystem>
#include <string>

#include "engine/render/RgbaImage.h"

class LevelContactSheet {
public:
    // `first`..`last` laid out `columns` wide; each picture is shrunk by `shrink`.
    LevelContactSheet(int first, int last, int columns = 10, int shrink = 3);

    // Level `n`'s opening picture (any size: it is shrunk to fit the cell).
    void Add(int n, const std::string& title, const eng::RgbaImage& picture);
    // Level `n` has no picture: its cell stays empty, with the reason under it.
    void AddMissing(int n, const std::string& why);
    bool Save(const std::filesystem::path& file) const { return sheet_.SavePng(file.string()); }
    const eng::RgbaImage& Image() const { return sheet_; }
    // Top left corner of level n's picture on the sheet; false when n is not on it.
    bool Cell(int n, int& x, int& y) const;
    int CellWidth() const { return cellW_; }
    int CellHeight() const { return cellH_; }

    // The title a level resource shows (its Level's strTitle), or empty.
    static std::string TitleOf(const std::filesystem::path& levelFile);

    static constexpr int kLabel = 34;  // label strip under each picture, in pixels
    static constexpr int kGap = 6;

private:
    void Label(int n, const std::string& text, const std::string& second);
    int first_, last_, columns_, cellW_, cellH_;
    eng::RgbaImage sheet_;
};
