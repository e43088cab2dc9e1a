/*
 * Renders the player screen's list, its scrolling tip and its lyrics sheet under five device
 * settings, keeps pictures of them and checks what a picture alone does not prove. The
 * ScreenGallery fixture writes the images and strings, fills the shared data provider and sets the
 * root's layout insets before a test builds its views. A test then adds its views, settles the
 * device, keeps the picture and reads frames and colours from the settled screen. ScreenList is
 * both data source and delegate of the list, and hands out views that belong to two controllers
 * the test must set first.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Screen/CorvelControlsHeader.h"
#include "CorvelUI/Corvel/Screen/CorvelLyricsCell.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Corvel/Screen/CorvelSleepShareHeader.h"
#include "CorvelUI/Corvel/Screen/LyricsViewController.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UILabel.h"

#include "Screen.h"
#include "support/Artwork.h"
#include "support/Gallery.h"
#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/StringTable.h"

using namespace corvel;
using namespace support;

namespace {

// The names written here are the keys of the images and texts, so the fixture's constructor calls
// this before a test makes its views.
void writeScreenResources() {
    writeControlsImages();
    writeImage("Corvel-Scrolling-Tip", picture("#7224d8", 120, 60));
    writeStringTable({
        {"CORVEL_SCROLLING_TIP_TITLE", "Scroll for More"},
        {"CORVEL_SCROLLING_TIP_DESCRIPTION",
         "Swipe up to set a sleep timer, read the show notes and see what plays next."},
        {"CORVEL_SCROLLING_TIP_DONE_BUTTON_TITLE", "Got It"},
    });
}

// Three runs make up the text: plain words, a run that carries a link, and a last run with empty
// attributes of its own. The notes row is measured from this mixed text.
NSAttributedString showNotes() {
    NSAttributedString text("In this episode the harbour master walks the quay at dawn and explains why the "
                            "tides run late in spring. Find the tide tables at ");
    text.append("harbour.example/tides", {.link = "https://harbour.example/tides"});
    text.append(", and the full transcript on our site.", {});
    return text;
}

/// The parts of the screen's list, answered as the screen answers: controls, sleep and share, the
/// description, then a queue.
class ScreenList : public Object,
                   public UICollectionViewDataSource,
                   public UICollectionViewDelegateCorvelLayout {
public:
    // Both controllers must be set before the list is laid out, because the methods below use them
    // without a null check.
    Ref<SorvaneCorvelControlsViewController> controls;
    Ref<LyricsTextViewController> description;

    long numberOfSections(UICollectionView&) override { return 4; }
    // Sections 0 and 1 have no items since their content is carried by their headers. Section 2 is
    // the single notes row and section 3 the eight rows of the queue.
    long numberOfItemsInSection(UICollectionView&, long section) override {
        return section == 2 ? 1 : section == 3 ? 8 : 0;
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        if (path.section() == 2) {
            // The cast is unchecked, so it relies on the test registering a maker of
            // CorvelLyricsCell for this identifier.
            auto cell =
                std::static_pointer_cast<CorvelLyricsCell>(view.dequeueReusableCellWithReuseIdentifier(
                    CorvelLyricsCell::descriptionReuseIdentifier, path));
            cell->setLyricsView(description->view());
            return cell;
        }
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Row", path);
        // A reused cell already holds its label, so one is added only to a cell that has none.
        // Without the test, labels would pile up as rows are reused.
        if (cell->contentView().subviews().empty()) {
            auto label = make<UILabel>();
            cell->contentView().addSubview(label);
        }
        auto& label = static_cast<UILabel&>(*cell->contentView().subviews().front());
        label.setText("Up next " + std::to_string(path.item() + 1) + ": a later episode");
        // The left inset is used on both sides, which keeps the label centred: an inset of 16 in a
        // view 320 wide gives a label 288 wide.
        const CGFloat margin = sorvane_inheritedLayoutInsets(view).left;
        label.setFrame({margin, 0, view.bounds().width() - 2 * margin, 60});
        return cell;
    }
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& path) override {
        // Both headers are dequeued for the same element kind and differ only by reuse identifier.
        // Section 0 gets the controls and whatever other section is asked for gets sleep and
        // share.
        if (path.section() == 0) {
            auto header = std::static_pointer_cast<CorvelControlsHeader>(
                view.dequeueReusableSupplementaryViewOfKind(kind, CorvelControlsHeader::kind, path));
            header->setControlsView(controls->view());
            return header;
        }
        auto header = std::static_pointer_cast<CorvelSleepShareHeader>(
            view.dequeueReusableSupplementaryViewOfKind(kind, CorvelSleepShareHeader::kind, path));
        header->setSleepShareView(controls->queueControlsView());
        return header;
    }
    // The notes row takes the height its text needs at the list's full width, which the list test
    // later compares with the typeset text. The 60 of the other rows matches the label height set
    // when the cell is made.
    CGFloat heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                    const IndexPath& path) override {
        return path.section() == 2 ? description->textView()->sizeThatFits({view.bounds().width(), 0}).height
                                   : 60;
    }
    // The controls fill the visible height up to 768 points: a list 667 high gives a header of
    // 667, one 1000 high gives 768. Sections 2 and 3 have no header height.
    CGFloat heightForHeaderInSection(UICollectionView& view, UICollectionViewTableLayout&,
                                     long section) override {
        if (section == 0)
            return std::min<CGFloat>(view.bounds().height(), 768);
        if (section == 1)
            return CorvelSleepShareHeader::defaultSize(view.traitCollection(), view.bounds().size).height;
        return 0;
    }
    // The notes row is the last one on the primary background, so the secondary colour begins at
    // its bottom edge.
    std::optional<IndexPath> lastIndexPathForPrimaryBackgroundColor(UICollectionView&,
                                                                    CorvelCollectionViewLayout&) override {
        return IndexPath{2, 0};
    }
    UIColor secondaryBackgroundColorFor(UICollectionView&) override {
        return Theme::corvelSecondaryBackgroundColor();
    }
};

using support::GallerySetting;
using support::with;

class ScreenGallery : public testing::WithParamInterface<GallerySetting>, public ScreenTest {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture. The device profile has to reach ScreenTest before anything else is set up.
    ScreenGallery() : ScreenTest(GetParam().profile) {
        writeScreenResources();
        // The provider is shared between tests, so emplace gives each case a new HostPlayer in
        // place of the one before.
        CorvelDataProvider::shared().emplace(make<HostPlayer>(), nullptr, nullptr);
        sorvane_setWantsSorvaneLayoutInsets();
        sorvane_setLayoutInsets(*root, unsetLayoutInsets);
        device.flush();
    }

    // For the view "tip" in the setting "phone" this gives "screen-tip-phone", so a view has a
    // different picture name in each setting.
    std::string pictureName(const std::string& view) const {
        return "screen-" + view + "-" + GetParam().name;
    }

    /// No part pokes out of `container`.
    static void expectInside(const UIView& part, const UIView& container, const std::string& name) {
        // The frame is converted first because a part may sit several views deep. Only the left
        // and right edges are checked, with half a point allowed for rounding, and the container's
        // bounds are taken to start at x 0.
        const CGRect frame = part.convertRectToView(part.bounds(), &container);
        EXPECT_GE(frame.minX(), -0.5) << name;
        EXPECT_LE(frame.maxX(), container.bounds().width() + 0.5) << name;
    }
};

TEST_P(ScreenGallery, TheListWithItsHeadersTextAndSecondaryBackground) {
    const auto list = make<ScreenList>();
    list->controls = make<SorvaneCorvelControlsViewController>();
    list->description = make<LyricsTextViewController>();
    list->description->setTextContent(showNotes());
    // The list shows the views of these two controllers inside its header and cell, so the
    // controllers themselves become children of the root controller.
    rootController->addChildViewController(list->controls);
    rootController->addChildViewController(list->description);
    const auto artwork = make<CorvelContentView>();
    list->controls->adoptWithArtworkView(artwork);

    const auto layout = make<CorvelCollectionViewLayout>();
    layout->_setFloatingElementKinds({});
    const auto view = make<UICollectionView>(root->bounds(), layout);
    view->setBackgroundColor(UIColor::white());
    // The identifiers must be the ones ScreenList dequeues with, and registration has to come
    // before the first layout asks for a cell or header.
    view->registerClassForCellWithReuseIdentifier([] { return make<CorvelLyricsCell>(); },
                                                  CorvelLyricsCell::descriptionReuseIdentifier);
    view->registerClassForCellWithReuseIdentifier([] { return make<UICollectionViewCell>(); }, "Row");
    view->registerClassForSupplementaryViewOfKind([] { return make<CorvelControlsHeader>(); },
                                                  UICollectionElementKindSectionHeader,
                                                  CorvelControlsHeader::kind);
    view->registerClassForSupplementaryViewOfKind([] { return make<CorvelSleepShareHeader>(); },
                                                  UICollectionElementKindSectionHeader,
                                                  CorvelSleepShareHeader::kind);
    view->setDataSource(list);
    view->setDelegate(list);
    root->addSubview(view);
    device.settle(1);
    keepPicture(pictureName("controls"));

    // Scrolled until the notes end low on the screen, with the queue below them on the second colour.
    const auto notesRow = view->layoutAttributesForItemAtIndexPath({2, 0});
    // Places the bottom of the notes at 70% of the visible height. With the notes ending at 1100
    // in a list 800 high, the offset is 1100 - 560 = 540. When the notes already end above that
    // mark, the maximum keeps the offset from going negative.
    view->setContentOffset({0, std::max<CGFloat>(0, notesRow->frame.maxY() - view->bounds().height() * 0.7)});
    device.settle(1);
    keepPicture(pictureName("list"));

    const auto backgrounds =
        view->_visibleDecorationViewsOfKind(CorvelCollectionViewLayout::comingUpBackgroundDecorationKind());
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(backgrounds.size(), 1u);
    const CGRect background = backgrounds.front()->frame();
    EXPECT_NEAR(background.minY(), notesRow->frame.maxY(), 1e-6);
    // The bounds of a scrolled view move with its offset, so their maxY is the visible bottom in
    // content coordinates: 540 + 800 = 1340 in the example above.
    EXPECT_NEAR(background.maxY(), view->bounds().maxY(), 1e-6);
    const CGPoint belowNotes = view->convertPointToView({20, background.minY() + 30}, nullptr);
    // The colour is read from the screen, so a sample point that falls below the root is skipped.
    if (belowNotes.y < root->bounds().height()) {
        EXPECT_THAT(device.colorAt(belowNotes), IsColor(Theme::corvelSecondaryBackgroundColor(), 0.01));
    }
    expectInside(*list->controls->queueControlsView(), *view, "sleep and share");
    // The whole of the notes is shown: the row is as tall as its text.
    const UITextView& notes = *list->description->textView();
    EXPECT_GE(notes.bounds().height(), notes.typesetText().size().height);
}

TEST_P(ScreenGallery, TheScrollingTipOverTheDimmedScreen) {
    addBox(root->bounds(), UIColor::withWhite(0, 0.3));
    const auto tip = make<CorvelScrollingTipView>();
    const CGRect safeFrame = root->safeAreaLayoutGuide().layoutFrame();
    const CGSize size = tip->sizeThatFits(safeFrame.size, root->safeAreaInsets());
    // Centres the tip vertically in the safe area: a middle at 400 and a height of 300 give a top
    // of 250. The width is that of the safe area, whatever width was measured.
    tip->setFrame({safeFrame.minX(), safeFrame.midY() - size.height / 2, safeFrame.width(), size.height});
    root->addSubview(tip);
    device.settle(1);
    keepPicture(pictureName("tip"));

    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (UIView* part :
         {static_cast<UIView*>(&tip->titleLabel()), static_cast<UIView*>(&tip->subtitleLabel()),
          static_cast<UIView*>(&tip->doneButton())})
        expectInside(*part, tip->visualEffectView(), "tip part");
    // expectInside looks at the sides only, so the bottom of the button is compared with the
    // card's bottom here, in the tip's coordinates.
    EXPECT_LE(tip->doneButton().convertRectToView(tip->doneButton().bounds(), tip.get()).maxY(),
              tip->visualEffectView().frame().maxY());
}

TEST_P(ScreenGallery, TheLyricsSheet) {
    const auto sheet = make<LyricsViewController>();
    sheet->titleLabel().setText("Harbour Lights");
    sheet->subtitleLabel().setText("Mara Quill — Slack Water");
    std::string text;
    for (int verse = 1; verse <= 12; ++verse)
        text += "The tide comes in at " + std::to_string(verse) + ", the lights go on along the quay.\n";
    sheet->lyricsTextViewController()->setTextContent(NSAttributedString(text));
    addBox(root->bounds(), UIColor::withHex(0x3f6fb5));
    // Presented without animation, after the texts are set, so the picture shows the sheet in its
    // final place.
    rootController->presentViewController(sheet, false);
    device.settle(1);
    keepPicture(pictureName("lyrics"));
    expectInside(sheet->titleLabel(), *sheet->view(), "title");
    expectInside(sheet->subtitleLabel(), *sheet->view(), "subtitle");
}

// Three tests under five settings make fifteen cases and twenty pictures, as the list test keeps
// two. The setting names must differ because they end up in the picture names. They contain
// hyphens, which GoogleTest does not accept in test names, so galleryTestName supplies the suffix.
INSTANTIATE_TEST_SUITE_P(
    Settings, ScreenGallery,
    testing::Values(GallerySetting{"phone", DeviceProfile::phone()},
                    GallerySetting{"phone-largest-text",
                                   with(DeviceProfile::phone(), UIUserInterfaceLayoutDirection::leftToRight,
                                        UIContentSizeCategory::accessibilityExtraExtraExtraLarge)},
                    GallerySetting{"phone-right-to-left",
                                   with(DeviceProfile::phone(), UIUserInterfaceLayoutDirection::rightToLeft,
                                        UIContentSizeCategory::large)},
                    GallerySetting{"tablet", DeviceProfile::tablet()},
                    GallerySetting{"tablet-right-to-left-largest-text",
                                   with(DeviceProfile::tablet(), UIUserInterfaceLayoutDirection::rightToLeft,
                                        UIContentSizeCategory::accessibilityExtraExtraExtraLarge)}),
    support::galleryTestName);

} // namespace
