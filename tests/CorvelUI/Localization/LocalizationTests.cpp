/*
 * Checks the tables that pair each enum case with a raw text, and the functions that turn a key
 * into shown text. The vocabulary tests walk rawValues by position and go back through
 * fromRawValue, so position, case and text have to agree. The localization tests first write a
 * string table or set the device profile, and only then ask for texts, because the answers depend
 * on that shared state.
 */
#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Localization/Localization.h"
#include "Platform/Graphics/DeviceProfile.h"

#include "support/StringTable.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Takes the case's position as its numeric value, so the cases have to run from 0 without gaps.
// Two cases with one text would fail here: the lookup can return only one of them, and the other
// position would not match.
template <class Enum>
void expectDistinctCases(size_t count, Enum first, Enum last) {
    const auto texts = rawValues(std::type_identity<Enum>());
    // Stops the test on a wrong count, since the loop below indexes texts up to count.
    ASSERT_EQ(texts.size(), count);
    EXPECT_EQ(hashValue(first), 0);
    EXPECT_EQ(hashValue(last), std::ssize(texts) - 1);
    for (size_t position = 0; position < count; ++position) {
        const std::string_view text = texts[position];
        EXPECT_EQ(fromRawValue<Enum>(text), static_cast<Enum>(position)) << text;
        EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) << text;
    }
}

TEST(Vocabulary, EveryCaseHasATextOfItsOwn) {
    expectDistinctCases(465, LocalizationKey::scrubInstructions, LocalizationKey::accessibilityPause);
    expectDistinctCases(45, LocalizationFormatKey::addedSongsCountToContainerName,
                        LocalizationFormatKey::updatedTimeYears);
    expectDistinctCases(160, AssetIdentifier::universalAddControlAdd,
                        AssetIdentifier::upsellBannerSorvaneLogo);
}

TEST(Vocabulary, LookUpIsExact) {
    EXPECT_EQ(fromRawValue<LocalizationKey>("SPEED_HALF"), LocalizationKey::PLAYBACK_SPEED_HALF);
    EXPECT_EQ(fromRawValue<LocalizationKey>("OFFLINE_MESSAGE_WIFI"), LocalizationKey::offlineMessageWiFi);
    EXPECT_EQ(fromRawValue<AssetIdentifier>("HUDSaveIcon"), AssetIdentifier::confirmationSave);
    EXPECT_EQ(fromRawValue<AssetIdentifier>("Confirmation-Save"), std::nullopt);
    // The same characters in another form; the Kelvin sign is a K.
    EXPECT_EQ(fromRawValue<LocalizationKey>("\u212AELDOR_VIEW_TITLE"), LocalizationKey::keldorViewTitle);
    // A combining accent after the last letter makes another character of it, so this is no longer
    // the same text.
    EXPECT_EQ(fromRawValue<LocalizationKey>("KELDOR_VIEW_TITLE\u0301"), std::nullopt);
    // Empty, in lower case, with a leading space, cut short, and a text that belongs to the format
    // keys.
    for (const char* text : {"", "scrubber_live", " SCRUBBER_LIVE", "SCRUBBER", "SONGS_COUNT"})
        EXPECT_EQ(fromRawValue<LocalizationKey>(text), std::nullopt) << text;
}

TEST(Localization, TextsComeFromTheHostOrShowTheirKeys) {
    support::writeStringTable({{"SCRUBBER_LIVE", " 100%% live "}, {"SONGS_COUNT", "%ld songs by %@"}});
    // A plain key is not formatted: the doubled percent sign and the outer spaces come back as
    // written.
    EXPECT_EQ(localizedString(LocalizationKey::scrubberLive), " 100%% live ");
    // Neither this key nor the next has an entry in the table above.
    EXPECT_EQ(localizedString(LocalizationKey::sleepButtonTitle), "Sleep Timer");
    EXPECT_EQ(localizedString(LocalizationFormatKey::updatedTimeDays, {1}), "UPDATED_TIME_DAYS");

    // A translation that asks for more than it is given.
    EXPECT_EQ(localizedString(LocalizationFormatKey::songsCount, {1200}), "1,200 songs by %@");
    Locale::setCurrent({"de_DE"});
    EXPECT_EQ(localizedString(LocalizationFormatKey::songsCount, {1200}), "1.200 songs by %@");
}

TEST(Localization, VariantFollowsTheDeviceFamily) {
    using enum LocalizationKey;
    // Classes 1 to 3 each have a variant of this key; class 4 has none and gets the plain key
    // back.
    for (const auto& [deviceClass, variant] : {std::pair(1, downloadedOnlyBarDravik),
                                               {2, downloadedOnlyBarOrbel},
                                               {3, downloadedOnlyBarLumex},
                                               {4, downloadedOnlyBar}}) {
        DeviceProfile::setCurrent({.capabilities = {{"DeviceClassNumber", deviceClass}}});
        EXPECT_EQ(deviceFamilyVariant(downloadedOnlyBar), variant);
        // A key that is already a variant, or that has none, comes back unchanged on each device.
        EXPECT_EQ(deviceFamilyVariant(downloadedOnlyBarLumex), downloadedOnlyBarLumex);
        EXPECT_EQ(deviceFamilyVariant(scrubberLive), scrubberLive);
    }
}

} // namespace
} // namespace corvel
