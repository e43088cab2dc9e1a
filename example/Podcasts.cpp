#include "Podcasts.h"

namespace example {

const std::vector<Podcast>& podcasts() {
    static const std::vector<Podcast> all = {
        {"Slack Water", "Maren Oyelaran", "Cover-SlackWater",
         "Conversations from harbours, ferries and lighthouses, recorded in the quiet hour when the tide "
         "turns."},
        {"Minor Planets", "The Hallin Observatory", "Cover-MinorPlanets",
         "One small, overlooked object in the night sky each week, and the people who stayed up to find it."},
        {"Second Proof", "Tobias Wrenfield and Ida Kessane", "Cover-SecondProof",
         "Two bakers argue about flour, time and temperature while something rises on the counter."},
        {"Understorey", "Pilar Nakashiro", "Cover-Understorey",
         "Slow walks through old forests with those who know what lives beneath the canopy."},
        {"The Night Timetable: Sleeper Trains and the Towns They Pass Through", "Anselm Dray",
         "Cover-NightTimetable",
         "Every episode follows one overnight route from the platform at dusk to breakfast at the other "
         "end."},
        {"Warp & Weft", "Studio Lindqvale", "Cover-WarpAndWeft",
         "How everyday things are designed and made, told by the hands that make them."},
        {"Above the Treeline", "Joss Amadei", "Cover-AboveTheTreeline",
         "Weather, huts and hard decisions: stories from people who work in the mountains."},
        {"Room Tone", "Nell Varga-Osei", "Cover-RoomTone",
         "A sound recordist listens closely to one place, and explains what you are hearing."},
    };
    return all;
}

} // namespace example
