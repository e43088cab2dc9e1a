/*
 * Sets up the screen that the context action tests share and gives them rows to fill it with. A
 * test puts actions into the provider's lists; when asked for its rows, a titled action makes them
 * anew, and those from the helper below count their runs by title before answering. The lookups
 * then find the sheet and its rows on screen, returning null when there is nothing to find.
 */
#pragma once

#include "CorvelUI/ContextActions/ContextAction.h"
#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/ContextActions/InterfaceActions.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"

#include "support/HostPlayer.h"
#include "support/Screen.h"

namespace support {

/// Rows made anew for every sheet, from a list of titles.
class TitledActions : public corvel::ContextAction {
public:
    explicit TitledActions(std::function<std::vector<platform::Ref<platform::UIInterfaceAction>>(
                               const platform::Ref<corvel::ContextActionsConfiguration>&)>
                               rows)
        : rows_(std::move(rows)) {}

    std::vector<platform::Ref<platform::UIInterfaceAction>>
    interfaceActions(const platform::Ref<corvel::ContextActionsConfiguration>& configuration) const override {
        return rows_(configuration);
    }

private:
    std::function<std::vector<platform::Ref<platform::UIInterfaceAction>>(
        const platform::Ref<corvel::ContextActionsConfiguration>&)>
        rows_;
};

/// The host's provider, with lists that a test fills.
class TestProvider : public corvel::ContextActionsProvider {
public:
    std::vector<platform::Ref<corvel::ContextAction>> top, scrollable;

    std::vector<platform::Ref<corvel::ContextAction>> topContextActions() const override { return top; }
    std::vector<platform::Ref<corvel::ContextAction>> scrollableContextActions() const override {
        return scrollable;
    }
    // Performing an action through the provider leaves no trace here; runs counts only the rows
    // made by the fixture.
    void performContextAction(corvel::PerformableContextActions,
                              const platform::Ref<corvel::ContextActionsConfiguration>&) override {}
};

/// A screen whose provider record holds a test provider. Each row that the tests make counts its runs.
class SheetTest : public ScreenTest {
protected:
    explicit SheetTest(platform::DeviceProfile profile = platform::DeviceProfile::phone())
        : ScreenTest(profile) {
        // The provider is a member of this class, so it is already made when this body runs.
        corvel::CorvelDataProvider::shared().emplace(std::make_shared<HostPlayer>(), provider, nullptr);
    }

    /// `count` rows named "<prefix> N" whose handler answers `answer`.
    platform::Ref<corvel::ContextAction> rows(
        std::string prefix, int count,
        std::function<corvel::DismissAction()> answer = [] { return corvel::DismissAction::dismiss(); }) {
        // The prefix and the answer are captured by value, as the rows are made and run after this
        // call has returned. The fixture is captured as a pointer, so they must not run once it
        // has gone. A prefix of Row and a count of 3 give Row 1 to Row 3.
        return std::make_shared<TitledActions>([this, prefix, count, answer](const auto& configuration) {
            std::vector<platform::Ref<platform::UIInterfaceAction>> made;
            for (int index = 1; index <= count; ++index) {
                const std::string title = prefix + " " + std::to_string(index);
                made.push_back(corvel::makeInterfaceAction(
                    title, nullptr, platform::UIInterfaceActionType::default_, configuration,
                    [this, title, answer](platform::UIInterfaceAction&) {
                        ++runs[title];
                        return answer();
                    }));
            }
            return made;
        });
    }

    /// The sheet that the root controller presents now, if it is one.
    corvel::ContextActionsViewController* sheet() const {
        // The cast gives null both for no presented controller and for one of another type.
        return dynamic_cast<corvel::ContextActionsViewController*>(rootController->presentedViewController());
    }

    /// The row with `title` in the sheet on screen.
    platform::UIInterfaceActionRowView* row(const std::string& title) const {
        // The result is borrowed from the sheet, so look the row up again for a new one.
        if (!sheet())
            return nullptr;
        // A copy, so adding the cancel group leaves the sheet's own list alone. The first match
        // wins, and rows without a title label are skipped.
        auto groups = sheet()->actionGroupViews();
        if (sheet()->cancelActionGroupView())
            groups.push_back(platform::retained(sheet()->cancelActionGroupView()));
        for (const auto& group : groups)
            for (const auto& each : group->_rowViews())
                if (each->titleLabel() && each->titleLabel()->text() == title)
                    return each.get();
        return nullptr;
    }

    const platform::Ref<TestProvider> provider = std::make_shared<TestProvider>();
    const platform::Ref<corvel::ContextActionsConfiguration> configuration =
        platform::make<corvel::ContextActionsConfiguration>();
    // Keyed by title, so lists with the same prefix share their counts. Reading with [] adds an
    // entry of 0, which would make a later check for emptiness fail.
    std::map<std::string, int> runs;
};

} // namespace support
