/*
 * Joins places for views with live views by asking the donors in two nested passes, and returns
 * the items already tied to their targets.
 */
#include "CorvelUI/Shell/Presentation/_UIPresentationDonation.h"

namespace corvel {

DonationItems _UIPresentationDonationItemsFromDonors(const std::vector<Object*>& donors,
                                                     UIViewControllerContextTransitioning& context) {
    DonationItems items;
    for (Object* offering : donors) {
        auto* offeringDonor = dynamic_cast<_UIPresentationDonating*>(offering);
        if (!offeringDonor)
            continue;
        for (const Ref<_UIPresentationDonationTarget>& target :
             offeringDonor->donationTargetsForTransitionContext(context)) {
            // Calling an empty std::function throws, so an incomplete target is dropped before any
            // donor is asked for a view.
            if (!target || !target->targetFrame || !target->adopt)
                continue;
            for (Object* giving : donors) {
                auto* givingDonor = dynamic_cast<_UIPresentationDonating*>(giving);
                if (giving == offering || !givingDonor)
                    continue;
                if (const Ref<_UIPresentationDonationItem> item =
                        givingDonor->donationItemForTarget(*target)) {
                    item->target = target;
                    items.push_back(item);
                    // One view per target: without the break, a later donor could give a second
                    // view to a place already filled.
                    break;
                }
            }
        }
    }
    return items;
}

} // namespace corvel
