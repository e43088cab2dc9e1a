/*
 * Lays out galleries of song, track and chapter cells at several device settings, keeps a picture
 * of each gallery and checks that the parts of each cell do not collide. The row tables pair a
 * layout style with a function that fills the cell, and showRows turns them into cells stacked
 * down the screen. Once the device has settled, shownParts collects the named frames of what each
 * cell shows, and expectNothingOverlaps compares them, with exceptions for the popularity star and
 * for the indicator over artwork. Chapter cells have their own test, which compares the lines of
 * text instead.
 */
#include "Cells.h"
#include "support/Gallery.h"
#include "support/ShownParts.h"

namespace corvel {
namespace {

using Style = SongCell::LayoutStyle;

// Both strings are long on purpose, so that text presses against whatever stands beside it.
constexpr char longTitle[] = "An Unreasonably Long Title About the Tides, the Moon and Everything Between";
constexpr char longArtist[] = "The Harbour Master's Orchestra and Choir of the Lower Estuary";

/// One row of a gallery: its style and how it is filled.
struct Row {
    Style style;
    // Runs after the style and the artwork have been set on the cell.
    std::function<void(SongCell&)> fill;
};

// The duration is in seconds and stays at 0 for rows that leave it out, such as the season row.
void song(SongCell& cell, std::string title, std::string artist, TimeInterval duration = 0) {
    cell.setTitle(std::move(title));
    cell.setArtistName(std::move(artist));
    cell.setAlbumTitle("Slack Water");
    cell.setDuration(duration);
}

const std::vector<Row>& songRows() {
    // Built on the first call and shared by later ones. The rows differ in what competes for
    // space: long text, empty text, badges, numbers and buttons.
    static const std::vector<Row> rows{
        {Style::songsList, [](SongCell& c) { song(c, "Harbour Lights", "Mara Quill", 214); }},
        {Style::songsList,
         [](SongCell& c) {
             // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so the time needs an hours part
             // next to the two longest strings.
             song(c, longTitle, longArtist, 3725);
             c.setIsExplicit(true);
         }},
        {Style::songsList, [](SongCell& c) { song(c, "", "", 0); }},
        {Style::songsList,
         [](SongCell& c) {
             song(c, "Now Playing", "Mara Quill", 61);
             c.setWantsCorvelIndicator(true);
             c.setPlaybackState(VTUCorvelIndicatorPlaybackState::playing);
         }},
        {Style::songsList,
         [](SongCell& c) {
             song(c, "With a Number", "Mara Quill", 61);
             // The number has one digit and the maximum for sizing has two, so the number shown is
             // narrower than the one the space is measured for.
             c.setTrackNumber(7);
             c.setMaximumTrackNumberForSizing(12);
         }},
        {Style::songsList,
         [](SongCell& c) {
             song(c, longTitle, "Prominent and addable", 120);
             c.setIsProminentItem(true);
             c.setWantsAddButton(true);
         }},
        {Style::playlistTrackList,
         [](SongCell& c) {
             song(c, "Playlist Track", longArtist, 187);
             c.setTrackNumber(12);
             c.setIsExplicit(true);
         }},
        {Style::shelfTrackList,
         [](SongCell& c) {
             song(c, "Shelf Track", "Mara Quill", 45);
             c.setTrackNumber(3);
         }},
        {Style::gridTrackList,
         [](SongCell& c) {
             song(c, longTitle, longArtist, 300);
             // A three-digit number with no maximum for sizing, beside long text.
             c.setTrackNumber(104);
         }},
        {Style::seasonsList, [](SongCell& c) { song(c, "Season Two", "8 episodes"); }},
        {Style::songsList,
         [](SongCell& c) {
             song(c, "Disabled", "Not in this region", 99);
             c.setIsDisabled(true);
         }},
    };
    return rows;
}

const std::vector<Row>& trackRows() {
    static const std::vector<Row> rows{
        {Style::albumTrackList,
         [](SongCell& c) {
             song(c, "First Light", "Mara Quill", 201);
             c.setTrackNumber(1);
             c.setMaximumTrackNumberForSizing(12);
         }},
        {Style::albumTrackList,
         [](SongCell& c) {
             song(c, longTitle, "Mara Quill", 4000);
             c.setTrackNumber(12);
             c.setMaximumTrackNumberForSizing(12);
             // No other row in the two tables sets a popularity, and it shares the cell with a
             // long title, an explicit mark and a time of over an hour.
             c.setPopularity(0.9);
             c.setIsExplicit(true);
         }},
        {Style::albumTrackList,
         [](SongCell& c) {
             song(c, "Playing Track", "Mara Quill", 150);
             c.setTrackNumber(5);
             c.setMaximumTrackNumberForSizing(12);
             c.setWantsCorvelIndicator(true);
             c.setPlaybackState(VTUCorvelIndicatorPlaybackState::playing);
         }},
        {Style::compilationTrackList,
         [](SongCell& c) {
             song(c, "Compiled", longArtist, 240);
             c.setTrackNumber(9);
             c.setMaximumTrackNumberForSizing(20);
         }},
        {Style::compilationTrackList,
         [](SongCell& c) {
             // An empty title and artist leave the number and the artwork setting as the row's
             // main content, which must still lay out.
             song(c, "", "", 0);
             c.setTrackNumber(10);
             c.setMaximumTrackNumberForSizing(20);
         }},
    };
    return rows;
}

/// What the popularity star's text says.
const std::string popularityStar = "\u2605";

using support::GallerySetting;
using support::with;

/// Every leaf that shows something, in the row's coordinates.
support::ShownParts shownParts(SongCell& cell) {
    // Views named in the callback get a fixed name that later checks can match on; returning
    // nullopt gives a view no special name.
    auto parts =
        support::shownParts(cell, {&cell.contentView()}, [&](UIView& view) -> std::optional<std::string> {
            if (&view == cell.artworkComponent()->imageView().get())
                return "artwork";
            if (dynamic_cast<VTUHalfTintedTransportButton*>(&view) ||
                dynamic_cast<VTUCorvelIndicatorView*>(&view) ||
                (dynamic_cast<UIImageView*>(&view) && &view == &cell.chevronImageView()))
                return view.className();
            return std::nullopt;
        });
    // The chevron is added by hand when it hangs directly from the cell instead of the content
    // view. Its frame is then already in the cell's coordinates and needs no conversion.
    if (cell.chevronImageView().superview() == &cell)
        parts.emplace_back("chevron", cell.chevronImageView().frame());
    return parts;
}

class CellGallery : public testing::WithParamInterface<GallerySetting>, public support::CellTest {
protected:
    // GetParam is a static member in GoogleTest, so it can be read while the base classes are
    // still being built.
    CellGallery() : CellTest(GetParam().profile) {
        // The margins of the app's own lists, which grow with the width.
        sorvane_setWantsSorvaneLayoutInsets();
        sorvane_setLayoutInsets(*root, unsetLayoutInsets);
        // Lets the new margins take effect before a test reads the root's bounds and safe area.
        device.flush();
    }

    /// Lays the rows out one below the other, as a list would.
    std::vector<Ref<SongCell>> showRows(const std::vector<Row>& rows) {
        std::vector<Ref<SongCell>> cells;
        const CGFloat width = root->bounds().width();
        // Starts below the safe area, and each row moves y down by its own height. With an inset
        // of 20 and rows of 56 and 60, the rows begin at 20, 76 and 136.
        CGFloat y = root->safeAreaInsets().top;
        for (const Row& row : rows) {
            const CGFloat height =
                SongCell::defaultSize(root->traitCollection(), row.style, {width, 0}).height;
            const auto cell = show<SongCell>({0, y, width, height});
            cell->setLayoutStyle(row.style);
            cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#3f6fb5")));
            // The row's own settings come last, so they win over anything set above.
            row.fill(*cell);
            cells.push_back(cell);
            y += height;
        }
        // One wait for the whole gallery gives artwork and layout time to finish before frames or
        // pixels are read.
        device.settle(1);
        return cells;
    }

    void expectNothingOverlaps(const std::vector<Ref<SongCell>>& cells) {
        // The indicator plays over the artwork.
        const auto indicatorOnArtwork = [](const std::string& a, const std::string& b) {
            // Excuses this one pair, in this order, and no other overlap with the artwork.
            return a == "artwork" && b == "VTUCorvelIndicatorView";
        };
        for (const auto& cell : cells) {
            const std::string where = "the " + std::to_string(static_cast<int>(cell->layoutStyle())) +
                                      " row titled '" + cell->title() + "'";
            support::ShownParts parts = shownParts(*cell);
            // The popularity star stands in the row's leading margin, and may reach past the row's edge; it
            // still keeps clear of everything else.
            const auto star =
                std::ranges::find(parts, popularityStar, &support::ShownParts::value_type::first);
            if (star != parts.end()) {
                // Copied before the erase, which invalidates the iterator. With the star taken
                // out, expectApart does not hold it to the row's edges.
                const CGRect starFrame = star->second;
                parts.erase(star);
                for (const auto& [name, frame] : parts) {
                    const CGRect shared = starFrame.intersection(frame);
                    // Less than half a point of overlap in either direction counts as touching. A
                    // shared strip 0.4 wide and 20 high passes, while one of 0.6 by 20 fails.
                    EXPECT_TRUE(shared.isEmpty() || shared.width() < 0.5 || shared.height() < 0.5)
                        << "the star overlaps '" << name << "' in " << where;
                }
            }
            support::expectApart(parts, cell->bounds().width(), where, indicatorOnArtwork);
        }
    }
};

TEST_P(CellGallery, SongRowsShowEveryPartApart) {
    const auto cells = showRows(songRows());
    // The picture is taken before the checks, so a failing run has one to look at.
    keepPicture("songs-" + GetParam().name);
    expectNothingOverlaps(cells);
}

TEST_P(CellGallery, TrackRowsShowEveryPartApart) {
    const auto cells = showRows(trackRows());
    keepPicture("tracks-" + GetParam().name);
    expectNothingOverlaps(cells);
}

TEST_P(CellGallery, ChapterRowsShowTitleAndTime) {
    const CGFloat width = root->bounds().width();
    // Chapter cells borrow the height of a song cell, here from the overload that takes no style.
    const CGFloat height = SongCell::defaultSize(root->traitCollection(), {width, 0}).height;
    // A time of 0 and no time at all are different cases, and both appear here, along with an
    // empty title.
    const std::vector<std::pair<std::string, std::optional<double>>> chapters{
        {"Cold Open", 0}, {longTitle, 3725}, {"Without a Time", std::nullopt}, {"", 12}};
    CGFloat y = root->safeAreaInsets().top;
    std::vector<Ref<ChapterCell>> cells;
    for (const auto& [title, duration] : chapters) {
        const auto cell = show<ChapterCell>({0, y, width, height});
        cell->setTitle(title);
        cell->setDuration(duration);
        cells.push_back(cell);
        y += height;
    }
    device.settle(1);
    keepPicture("chapters-" + GetParam().name);
    for (const auto& cell : cells) {
        const auto metrics = cell->textStackView()->componentLayoutMetrics();
        // Starts at 1 to compare each line with the one before it, so a cell with one line or none
        // passes. A line may begin up to half a point above the end of the previous one: after an
        // end at 30, a start at 29.5 is accepted.
        for (size_t i = 1; i < metrics.size(); ++i)
            EXPECT_GE(metrics[i].frame.minY(), metrics[i - 1].frame.maxY() - 0.5) << cell->title();
    }
}

// Runs each gallery test once per setting. The setting's name also goes into the picture names,
// which keeps pictures from differently named settings apart.
INSTANTIATE_TEST_SUITE_P(Settings, CellGallery, support::phoneAndTabletSettings(), support::galleryTestName);

} // namespace
} // namespace corvel
