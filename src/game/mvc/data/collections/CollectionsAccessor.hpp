/*
 * Builds the counter keys as compile-time strings with a macro that exists only inside the class.
 */
#pragma once

namespace game {

// Keys of the 50 collectible counters: five tiers for each of ten campaigns.
class CollectionsAccessor final {
public:
// ## joins the campaign name to the tier suffix and # turns the number into text, so NORMANDY with
// 1 yields NORMANDY_T1 = "t1".
#define BRUM_TIERS(NAME, a, b, c, d, e)                 \
    static constexpr const char* NAME##_T1 = "t" #a;    \
    static constexpr const char* NAME##_T2 = "t" #b;    \
    static constexpr const char* NAME##_T3 = "t" #c;    \
    static constexpr const char* NAME##_T4 = "t" #d;    \
    static constexpr const char* NAME##_T5 = "t" #e;
    // The numbers run on across campaigns without repeating, so each key stays distinct: EGYPT_T3
    // is "t13".
    BRUM_TIERS(NORMANDY, 1, 2, 3, 4, 5)
    BRUM_TIERS(TUNISIA, 6, 7, 8, 9, 10)
    BRUM_TIERS(EGYPT, 11, 12, 13, 14, 15)
    BRUM_TIERS(BULGE, 16, 17, 18, 19, 20)
    BRUM_TIERS(BERLIN, 21, 22, 23, 24, 25)
    BRUM_TIERS(WOLFENSTEIN, 26, 27, 28, 29, 30)
    BRUM_TIERS(KURSK, 31, 32, 33, 34, 35)
    BRUM_TIERS(LENINGRAD, 36, 37, 38, 39, 40)
    BRUM_TIERS(STALINGRAD, 41, 42, 43, 44, 45)
    BRUM_TIERS(MOSCOW, 46, 47, 48, 49, 50)
#undef BRUM_TIERS
};

} // namespace game
