/*
 * Works out how large the photos are and how many columns fit, then keeps thumbnails for the rows
 * near the screen as the grid scrolls. Scrolling moves one group that holds them all and then
 * creates or destroys rows to match. A new grid is empty until its first scrollTo().
 */
#include "zarn/photoAlbum/photo_grid.h"

#include "engine/display/display.h"
#include "zarn/photoAlbum/print.h"

#include <algorithm>
#include <cmath>

namespace adventure {
namespace {

constexpr int mostColumns = 3;
/// How far photos may shrink for the sake of a second column.
constexpr double smallestSqueeze = 0.8;
/// Above the first row and below the last, clear of where the rows fade out.
constexpr double margin = 10;

} // namespace

PhotoGrid::PhotoGrid(std::vector<PhotoID> photos, const Handle<engine::Group>& parent,
                     Bounds window, const AlbumConfig& config)
    : _photos(std::move(photos)), _window(window), _config(config),
      _visual(display().newGroup(parent)) {
    const Size screen = display().screen().contentSize();
    const double gap = config.photoBuffer;
    // The floor of gap + 1 leaves a single column a width of 1 after its gap, so the photo's size
    // stays above zero.
    const double room = std::max(window.width() - gap, gap + 1);
    const auto shareToFit = [&](int columns) {
        return (room / columns - gap) / (screen.width * print::cardScale.x);
    };
    const double wanted = 2 * config.photoSize;
    // Say the screen is 1000 wide, a card as wide as its photo, the gap 10 and the wanted share
    // 0.5. A room of 900 gives two columns 0.44 each, above the limit of 0.4, so photos shrink to
    // 0.44. A room of 800 gives 0.39, so one column is used at 0.5.
    const int fewestColumns = shareToFit(2) >= smallestSqueeze * wanted ? 2 : 1;
    const double share = std::min(wanted, shareToFit(fewestColumns));

    _photoSize = {screen.width * share, screen.height * share};
    _cell = {_photoSize.width * print::cardScale.x + gap,
             _photoSize.height * print::cardScale.y + gap};
    // The lower limit also covers rounding, when photos shrunk to fit exactly divide to just under
    // a whole number.
    _columns = std::clamp(static_cast<int>(room / _cell.width), fewestColumns, mostColumns);
}

int PhotoGrid::rowCount() const {
    // Rounds up: 7 photos in 3 columns make 3 rows.
    return (static_cast<int>(_photos.size()) + _columns - 1) / _columns;
}

double PhotoGrid::maxScroll() const {
    return std::max(rowCount() * _cell.height + 2 * margin - _window.height(), 0.0);
}

void PhotoGrid::scrollTo(double scroll) {
    _scroll = std::clamp(scroll, 0.0, maxScroll());
    const double width = std::min(_columns, static_cast<int>(_photos.size())) * _cell.width;
    const double centredTop = _window.centre().y - rowCount() * _cell.height / 2;
    _visual->setPosition(
        {_window.centre().x - width / 2, std::max(centredTop, _window.yMin + margin) - _scroll});
    // Comes after the move, because rowAt() reads the group's position.
    fillRowsInReach();
}

void PhotoGrid::reveal(Point point) {
    // Scrolling to `top` puts the row at the window's top, and to `least` at its bottom. With
    // cells 200 high and a window of 600, row 4 gives 800 and 420: a scroll of 300 becomes 420,
    // 900 becomes 800, and 500 stays.
    const double top = rowAt(point.y) * _cell.height;
    const double least = top + _cell.height + 2 * margin - _window.height();
    scrollTo(std::max(std::min(_scroll, top), least));
}

int PhotoGrid::rowAt(double y) const {
    // Rounds down, so that a height just above the grid gives row -1; a plain cast would give 0.
    return static_cast<int>(std::floor((y - _visual->y) / _cell.height));
}

Point PhotoGrid::centreOf(int index) const {
    const int row = index / _columns;
    return {(index % _columns + 0.5) * _cell.width, (row + 0.5) * _cell.height};
}

/// The row beyond each edge of the screen is there for a controller to jump to.
void PhotoGrid::fillRowsInReach() {
    const int first = std::max(rowAt(0) - 1, 0) * _columns;
    const int end = std::min((rowAt(display().screen().contentHeight()) + 2) * _columns,
                             static_cast<int>(_photos.size()));
    std::erase_if(_thumbnails,
                  [&](const auto& entry) { return entry.first < first || entry.first >= end; });
    for (int index = first; index < end; ++index) {
        // Leaves thumbnails that already exist as they are and builds the missing ones.
        _thumbnails.try_emplace(index, _photos[index], _visual, centreOf(index), _photoSize,
                                _config);
    }
    for (auto& [index, thumbnail] : _thumbnails) thumbnail.update();
}

std::optional<PhotoID> PhotoGrid::photoAt(Point point) const {
    for (const auto& [index, thumbnail] : _thumbnails) {
        if (thumbnail.contains(point)) return thumbnail.photoID();
    }
    return std::nullopt;
}

bool PhotoGrid::input(const PointerInput& input) {
    return std::ranges::any_of(_thumbnails, [&](auto& entry) { return entry.second.input(input); });
}

} // namespace adventure
