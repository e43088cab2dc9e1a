#include "CorvelUI/ContextActions/ContextAction.h"
#include "CorvelUI/ContextActions/ContextActionHeaderViewController.h"
#include "CorvelUI/ContextActions/ContextActionsHUDViewController.h"
#include "CorvelUI/ContextActions/CorvelContextActionConfiguration.h"
#include "CorvelUI/ContextActions/InterfaceActions.h"
#include "CorvelUI/Corvel/Screen/LyricsViewController.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Presentation/UIAlertController.h"

#include "ExamplePlayer.h"

namespace example {
namespace {

using HUDType = ContextActionsHUDViewController::HUDType;

struct Item {
    const Podcast* podcast;
    const Episode* episode;
};

/// What a sheet is about: the library's episode of a row, or the one that plays.
std::optional<Item> itemOf(const ContextActionsConfiguration& configuration, const ExamplePlayer& player) {
    if (const auto* item = dynamic_cast<const ExampleItemConfiguration*>(&configuration))
        return Item{&item->podcast, &item->episode};
    if (dynamic_cast<const CorvelContextActionConfiguration*>(&configuration))
        if (const auto current = player.currentItem())
            return Item{current->first, current->second};
    return std::nullopt;
}

void confirm(HUDType type) {
    make<ContextActionsHUDViewController>(type)->present();
}

/// One row, whose work gets the item the sheet is about.
class ExampleAction : public ContextAction {
public:
    using Work = std::function<DismissAction(const Item&)>;
    /// The row's title, which may say what a second choice would undo.
    using Title = std::function<std::string(const Item&)>;

    ExampleAction(const ExampleContextActions& owner, std::string title, Work work)
        : ExampleAction(
              owner, [title = std::move(title)](const Item&) { return title; }, std::move(work)) {}
    ExampleAction(const ExampleContextActions& owner, Title title, Work work)
        : owner_(owner), title_(std::move(title)), work_(std::move(work)) {}

    std::vector<Ref<UIInterfaceAction>>
    interfaceActions(const Ref<ContextActionsConfiguration>& configuration) const override {
        const std::optional<Item> item = itemOf(*configuration, *owner_.player());
        if (!item)
            return {};
        return {makeInterfaceAction(title_(*item), nullptr, UIInterfaceActionType::default_, configuration,
                                    [work = work_, item = *item](UIInterfaceAction&) { return work(item); })};
    }

private:
    const ExampleContextActions& owner_;
    const Title title_;
    const Work work_;
};

/// The episode's artwork, show and title, with a play button over the artwork.
class HeaderAction : public ContextAction {
public:
    explicit HeaderAction(const ExampleContextActions& owner) : owner_(owner) {}

    std::vector<Ref<UIInterfaceAction>>
    interfaceActions(const Ref<ContextActionsConfiguration>& configuration) const override {
        const std::optional<Item> item = itemOf(*configuration, *owner_.player());
        if (!item)
            return {};
        const auto header = make<ContextActionHeaderViewController>();
        const auto cover = Bundle::mainBundle()->pathForResource(item->podcast->cover + ".svg", "Images");
        header->updateMetadata(item->episode->title, item->podcast->title, item->podcast->author,
                               cover ? MPArtworkCatalog::artworkCatalogWithFile(*cover) : nullptr);
        header->setPlayHandler(
            [player = owner_.player(), item = *item] { player->play(*item.podcast, *item.episode); });
        return {makeInterfaceAction(header, configuration, [header](UIInterfaceAction&) {
            // A tap on the header itself only closes the sheet; its play button has done its own work.
            return DismissAction::dismiss();
        })};
    }

private:
    const ExampleContextActions& owner_;
};

/// The lyrics sheet's bar. Over the whole screen it takes the say over the status bar, whose text must be
/// dark on the sheet's light background whatever the card beneath it asked for.
class LyricsNavigationController : public UINavigationController {
public:
    using UINavigationController::UINavigationController;

    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::darkContent; }
};

/// The words of the episode's song, in a sheet of their own with a Done button in its bar. The sheet chooses
/// how it is shown: a card in the middle of a wide window, the whole screen elsewhere.
void showLyrics(const PresentationSource& source, const Item& item) {
    const auto sheet = make<LyricsViewController>();
    sheet->titleLabel().setText(item.episode->title);
    sheet->subtitleLabel().setText(item.podcast->title);
    sheet->lyricsTextViewController()->setTextContent(NSAttributedString(item.episode->lyrics));
    // A long song scrolls inside the sheet.
    sheet->lyricsTextDidChange(*sheet->lyricsTextViewController());
    const auto bar = make<LyricsNavigationController>(sheet);
    bar->setModalPresentationCapturesStatusBarAppearance(true);
    source.present(bar, false);
    if (UIPresentationController* presentation = bar->presentationController())
        presentation->delegate = WeakRef<UIAdaptivePresentationControllerDelegate>(sheet);
}

/// "Lyrics", for an episode that ends with a song.
class LyricsAction : public ContextAction {
public:
    explicit LyricsAction(const ExampleContextActions& owner) : owner_(owner) {}

    std::vector<Ref<UIInterfaceAction>>
    interfaceActions(const Ref<ContextActionsConfiguration>& configuration) const override {
        const std::optional<Item> item = itemOf(*configuration, *owner_.player());
        if (!item || item->episode->lyrics.empty())
            return {};
        return {makeInterfaceAction("Lyrics", nullptr, UIInterfaceActionType::default_, configuration,
                                    [configuration, item = *item](UIInterfaceAction&) {
                                        // Shown once the sheet has closed, from where the sheet was.
                                        return DismissAction::dismiss([configuration, item] {
                                            if (configuration->hasPresentationSource())
                                                showLyrics(configuration->presentationSource(), item);
                                        });
                                    })};
    }

private:
    const ExampleContextActions& owner_;
};

/// The sleep button's choices: how long until the player pauses, or no timer, in a sheet from the button.
void showSleepTimerChoices(const PresentationSource& source, const Ref<ExamplePlayer>& player) {
    const auto sheet =
        make<UIAlertController>("Sleep Timer", std::nullopt, UIAlertControllerStyle::actionSheet);
    static constexpr std::pair<const char*, TimeInterval> choices[] = {
        {"15 Minutes", 15 * 60}, {"30 Minutes", 30 * 60}, {"45 Minutes", 45 * 60}, {"One Hour", 60 * 60}};
    for (const auto& [title, duration] : choices) {
        sheet->addAction(make<UIAlertAction>(
            title, UIAlertActionStyle::default_,
            [player, duration = duration](UIAlertAction&) { player->startSleepTimer(duration); }));
    }
    if (player->isAutoStopTimerActive()) {
        sheet->addAction(make<UIAlertAction>("Turn Off Timer", UIAlertActionStyle::destructive,
                                             [player](UIAlertAction&) { player->stopSleepTimer(); }));
    }
    sheet->addAction(make<UIAlertAction>("Cancel", UIAlertActionStyle::cancel, nullptr));
    source.present(sheet);
}

} // namespace

std::vector<Ref<ContextAction>> ExampleContextActions::topContextActions() const {
    return {std::make_shared<HeaderAction>(*this)};
}

std::vector<Ref<ContextAction>> ExampleContextActions::scrollableContextActions() const {
    auto* self = const_cast<ExampleContextActions*>(this);
    const Ref<ExamplePlayer> player = player_;
    const auto confirmAfter = [](HUDType type) { return DismissAction::dismiss([type] { confirm(type); }); };
    return {
        std::make_shared<LyricsAction>(*this),
        std::make_shared<ExampleAction>(*this, "Play Next",
                                        [player, confirmAfter](const Item& item) {
                                            player->playNext(*item.podcast, *item.episode);
                                            return confirmAfter(HUDType::playNext);
                                        }),
        std::make_shared<ExampleAction>(*this, "Play Later",
                                        [player, confirmAfter](const Item& item) {
                                            player->playLater(*item.podcast, *item.episode);
                                            return confirmAfter(HUDType::playLater);
                                        }),
        std::make_shared<ExampleAction>(*this, ExampleAction::Title([self](const Item& item) -> std::string {
            return self->isSaved(*item.episode) ? "Remove from Saved" : "Save";
        }),
                                        [self, confirmAfter](const Item& item) {
                                            if (!self->saved_.insert(item.episode).second) {
                                                self->saved_.erase(item.episode);
                                                return DismissAction::dismiss();
                                            }
                                            return confirmAfter(HUDType::save);
                                        }),
        std::make_shared<ExampleAction>(*this, "Subscribe",
                                        [self, confirmAfter](const Item& item) {
                                            if (!self->subscribed_.insert(item.podcast).second)
                                                return DismissAction::dismiss();
                                            return confirmAfter(HUDType::subscribed);
                                        }),
        std::make_shared<ExampleAction>(*this, "Sleep in 15 Minutes",
                                        [self](const Item&) {
                                            return DismissAction::dismiss([self] {
                                                self->performContextAction(PerformableContextActions::sleep,
                                                                           nullptr);
                                            });
                                        }),
    };
}

void ExampleContextActions::performContextAction(PerformableContextActions action,
                                                 const Ref<ContextActionsConfiguration>& configuration) {
    if (action != PerformableContextActions::sleep)
        return;
    // The sleep button offers its choices; the sheet's row sets its one timer at once. The overlay has no
    // wording for a timer; the now-playing screen's sleep button shows it running.
    if (configuration && configuration->hasPresentationSource())
        showSleepTimerChoices(configuration->presentationSource(), player_);
    else
        player_->startSleepTimer(sleepTimerDuration);
}

} // namespace example
