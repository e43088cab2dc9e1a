#include "LibraryViewController.h"

#include "Platform/UI/Controllers/UINavigationItem.h"

namespace example {

void LibraryViewController::init() {
    UIViewController::init();
    setTitle("Library");
    navigationItem().setLargeTitleDisplayMode(UINavigationItem::LargeTitleDisplayMode::always);
}

void LibraryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::white());
    scrollView_->setFrame(view()->bounds());
    scrollView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    scrollView_->setAlwaysBounceVertical(true);
    view()->addSubview(scrollView_);

    list_->setAxis(UILayoutConstraintAxis::vertical);
    list_->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView_->addSubview(list_);
    NSLayoutConstraint::activateConstraints({
        list_->topAnchor().constraintEqualTo(scrollView_->topAnchor()),
        list_->leftAnchor().constraintEqualTo(scrollView_->leftAnchor()),
        list_->widthAnchor().constraintEqualTo(scrollView_->widthAnchor()),
    });

    for (const Podcast& podcast : podcasts()) {
        rows_.push_back(make<PodcastRow>(podcast));
        rows_.back()
            ->addTarget(UIControlEvents::touchUpInside, weakly(this, &LibraryViewController::toggle))
            .detach();
        list_->addArrangedSubview(rows_.back());
    }
}

void LibraryViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    scrollView_->layoutIfNeeded();
    scrollView_->setContentSize(list_->bounds().size);
}

void LibraryViewController::toggle(UIControl& row) {
    row.setSelected(!row.isSelected());
    view()->setNeedsLayout();
    UIView::animate(
        {.options = UIViewAnimationOptions::allowUserInteraction, .spring = Spring::settlingIn(0.45, 1)},
        [this] { view()->layoutIfNeeded(); });
}

} // namespace example
