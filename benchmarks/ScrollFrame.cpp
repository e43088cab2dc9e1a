/*
 * Measures how long frames take while a list of 2000 songs is flung, and registers the median and
 * the spread over several flings. The measuring is done once, when the first of the two figures
 * asks, and both read the kept result. Each fling gives one sample: the median of its frames,
 * divided by the mean of a blit timed before it and one timed after.
 */
#include "CorvelUI/Components/Cells/SongCell.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include "Figures.h"
#include "LibraryViewController.h"
#include "SampleApp.h"
#include "Sampling.h"

namespace benchmarks {
namespace {

using namespace corvel;

/// A long list of songs, each with its cover, as a library shows them.
class SongList : public Object,
                 public UICollectionViewDataSource,
                 public UICollectionViewDelegateTableLayout {
public:
    long numberOfItemsInSection(UICollectionView&, long) override { return 2000; }

    // Everything shown follows from the item's number, and each property is set for each row, so
    // that a reused cell keeps nothing of the row it showed before.
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<SongCell>(
            view.dequeueReusableCellWithReuseIdentifier(SongCell::reuseIdentifier(), path));
        cell->setTextDrawingCache(cache_);
        const long item = path.item();
        cell->setTitle("Song number " + std::to_string(item + 1));
        // With four artists and five covers, the same pair comes back after 20 rows: item 5 has
        // the second artist and the first cover.
        cell->setArtistName(artists_[static_cast<size_t>(item) % artists_.size()]);
        // Durations run from 90 to 329 and then start again.
        cell->setDuration(static_cast<double>(90 + item % 240));
        cell->setIsExplicit(item % 7 == 0);
        cell->setLockupArtworkCatalog(MPArtworkCatalog::staticArtworkCatalogWithImage(
            covers_[static_cast<size_t>(item) % covers_.size()]));
        return cell;
    }

    CGFloat heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                    const IndexPath&) override {
        // Depends on the traits and the size of the view and not on the row, so the rows share one
        // height.
        return SongCell::defaultSize(view.traitCollection(), view.bounds().size).height;
    }

private:
    // One cache for all the cells, so that text measured for one cell can serve another.
    const Ref<Text::Drawing::Cache> cache_ = make<Text::Drawing::Cache>();
    const std::vector<std::string> artists_{"Mara Quill", "The Slack Water Band", "Ferris Vane",
                                            "Understorey"};
    // Looked up when the list is made, which keeps that work out of the timed frames.
    const std::vector<Ref<UIImage>> covers_{
        UIImage::named("Cover-RoomTone"), UIImage::named("Cover-SlackWater"),
        UIImage::named("Cover-Understorey"), UIImage::named("Cover-MinorPlanets"),
        UIImage::named("Cover-NightTimetable")};
};

/// The median frame of each of several flings through song rows that pass under the blurred mini player, with
/// the rows' layout and the blur made anew in each frame, in blits timed beside that fling.
const std::vector<double>& scrollFrames() {
    static const std::vector<double> measured = [] {
        // These three are destroyed in reverse order when the measuring ends: the app before the
        // device, and the settings last.
        const example::ScratchSettings settings;
        HeadlessDevice device;
        const example::SampleApp app;
        UIView& screen = *app.library().view();
        const auto list = make<UICollectionView>(screen.bounds(), make<UICollectionViewTableLayout>());
        list->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        list->setBackgroundColor(UIColor::white());
        list->registerCell<SongCell>(SongCell::reuseIdentifier());
        const auto songs = make<SongList>();
        list->setDataSource(songs);
        list->setDelegate(songs);
        screen.addSubview(list);
        // The first layout is finished here, before the first fling is timed.
        device.settle();

        const CGRect bounds = screen.window()->bounds();
        std::vector<double> flings;
        for (int sample = 0; sample < samplesPerFigure; ++sample) {
            const double blitBefore = blitNow();
            // The finger moves up from 70% to 25% of the height, from 560 to 200 in a window 800
            // high, and lets go while moving, so that the list runs on by itself during the frames
            // below.
            device.drag({bounds.midX(), bounds.height() * 0.7}, {bounds.midX(), bounds.height() * 0.25}, 0.1,
                        HeadlessDevice::Release::whileMoving);
            std::vector<double> frames;
            // A fixed number of frames, whether or not the list still moves in the last of them.
            for (int frame = 0; frame < 90; ++frame)
                frames.push_back(secondsOf([&] { device.step(); }));
            // With blits of 1.0 and 1.2 ms around a median frame of 3.3 ms, the sample is 3.3 /
            // 1.1 = 3 blits.
            flings.push_back(median(std::move(frames)) / ((blitBefore + blitNow()) / 2));
            // The list comes to rest before the next fling. Its offset is not put back, so the
            // next one starts where this one ended.
            device.settle();
        }
        return flings;
    }();
    return measured;
}

const Figure scrollFrame("scroll-frame", [] { return median(scrollFrames()); });
const Figure scrollFrameSpread("scroll-frame-spread", [] { return spread(scrollFrames()); });

} // namespace
} // namespace benchmarks
