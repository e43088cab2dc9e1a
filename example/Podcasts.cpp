/*
 * Holds the whole sample library as one constant table, built in memory and handed out by
 * reference. Its entries differ on purpose in what they fill in, so that between them they cover
 * the cases a screen has to show: podcasts with several episodes, one or none, a very long title,
 * a live episode, a video, an explicit one, one without artwork and one with lyrics. Screens can
 * tell these cases apart only by the fields, since nothing else marks them.
 */
#include "Podcasts.h"

namespace example {

// Returns the same vector on every call, so a pointer or reference to an episode stays valid while
// the program runs, and an episode can be recognised by its address. A caller that copies a
// podcast gets episodes with other addresses.
const std::vector<Podcast>& podcasts() {
    // Built on the first call. The values are positional, so they must follow the field order of
    // the structs, and a later field can be given only after all those before it: "Lamp Room"
    // spells out false, true, false, false merely to reach its lyrics. Fields left off at the end
    // keep their defaults, which is how "Understorey" comes to have no episodes. Chapters are
    // listed by rising start time from 0 and begin before the episode ends, as with 0, 640 and
    // 1380 in an episode of 1920. Text beside a link carries its own spaces.
    static const std::vector<Podcast> all = {
        {"Slack Water",
         "Maren Oyelaran",
         "Cover-SlackWater",
         "Conversations from harbours, ferries and lighthouses, recorded in the quiet hour when the tide "
         "turns.",
         {{"The Ferryman's Last Crossing",
           1920,
           "After forty years on the estuary, Aurel Penhallow takes the night ferry across for the last "
           "time.",
           {{"Aurel's crossing log is kept by the "},
            {"harbour museum", "https://example.org/harbour-museum"},
            {". Music by the Kestle Quartet."}},
           {{"Casting off", 0}, {"Mid-channel", 640}, {"The far slip", 1380}}},
          {"Lamp Room",
           1560,
           "A lighthouse keeper explains how a lens that weighs a tonne turns on a bath of mercury.",
           {{"More about the lens: "}, {"the Fresnel archive", "https://example.org/lens-archive"}},
           {},
           false,
           true,
           false,
           false,
           // The keeper's own song, which closes the episode.
           "Wind the weight and trim the wick,\n"
           "the glass is clean, the oil is thick;\n"
           "turn, old lens, on your silver bed,\n"
           "and throw the light where the rocks are spread.\n"
           "\n"
           "Ninety steps from the door to the lamp,\n"
           "ninety more when the stair is damp;\n"
           "count them up and count them down,\n"
           "and keep the dark from the harbour town.\n"
           "\n"
           "Three long flashes and one that's short,\n"
           "that's the mark of this lonely port;\n"
           "sailors read it and steer away,\n"
           "and I'll sleep sound at the break of day."},
          {"Harbour Radio, Live from the Quay",
           0,
           "The weekly call-in from the harbour wall, as it happens.",
           {},
           {},
           false,
           true,
           true}}},
        {"Minor Planets",
         "The Hallin Observatory",
         "Cover-MinorPlanets",
         "One small, overlooked object in the night sky each week, and the people who stayed up to find it.",
         {{"Asteroid 4179 and the Comet That Wasn't",
           2280,
           "A blur on a photographic plate from 1931 turns out to be something much closer to home.",
           {{"Plate scans courtesy of the "}, {"Hallin Observatory", "https://example.org/hallin"}},
           {{"The plate", 0}, {"A second look", 900}, {"Closer to home", 1700}}},
          {"Untitled Rock",
           1740,
           "Not every minor planet gets a name. Some wait decades.",
           {},
           {},
           false,
           false}}},
        {"Second Proof",
         "Tobias Wrenfield and Ida Kessane",
         "Cover-SecondProof",
         "Two bakers argue about flour, time and temperature while something rises on the counter.",
         {{"Rye, Salt and a Very Bad Word",
           2040,
           "Ida drops a starter on the floor and says exactly what she thinks about it.",
           {{"Ida's rye formula is on "}, {"the Second Proof site", "https://example.org/second-proof/rye"}},
           {{"Feeding the starter", 0}, {"The accident", 780}, {"Baking anyway", 1320}},
           true}}},
        {"Understorey", "Pilar Nakashiro", "Cover-Understorey",
         "Slow walks through old forests with those who know what lives beneath the canopy."},
        {"The Night Timetable: Sleeper Trains and the Towns They Pass Through",
         "Anselm Dray",
         "Cover-NightTimetable",
         "Every episode follows one overnight route from the platform at dusk to breakfast at the other "
         "end.",
         {{"From the Last Platform at Varenholt to the Frozen Harbour at Skelde, by Way of Every Sleeping "
           "Town on the Northern Line",
           3300,
           "The longest overnight route in the timetable, told stop by stop.",
           {{"Route map: "}, {"northern line timetable", "https://example.org/timetable/northern"}},
           {{"Departure", 0}, {"Midnight at Orsa", 1100}, {"Dawn at Skelde", 2600}}}}},
        {"Warp & Weft",
         "Studio Lindqvale",
         "Cover-WarpAndWeft",
         "How everyday things are designed and made, told by the hands that make them.",
         {{"Inside the Loom (Video)",
           1500,
           "Watch a jacquard loom weave a portrait, one row of thread at a time.",
           {{"Filmed at "}, {"Lindqvale Mill", "https://example.org/lindqvale-mill"}},
           {},
           false,
           true,
           false,
           true}}},
        {"Above the Treeline", "Joss Amadei", "Cover-AboveTheTreeline",
         "Weather, huts and hard decisions: stories from people who work in the mountains."},
        {"Room Tone", "Nell Varga-Osei", "Cover-RoomTone",
         "A sound recordist listens closely to one place, and explains what you are hearing."},
    };
    return all;
}

} // namespace example
