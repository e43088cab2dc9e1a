#pragma once

#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include "PodcastRow.h"

namespace example {

/// The list of podcasts. Tapping one unfolds it.
class LibraryViewController : public UIViewController {
public:
    UIScrollView& scrollView() const { return *scrollView_; }
    const std::vector<Ref<PodcastRow>>& rows() const { return rows_; }

protected:
    void init() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void toggle(UIControl& row);

    const Ref<UIScrollView> scrollView_ = make<UIScrollView>();
    const Ref<UIStackView> list_ = make<UIStackView>();
    std::vector<Ref<PodcastRow>> rows_;
};

} // namespace example
