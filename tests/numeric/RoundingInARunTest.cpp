// Every rounding to a whole number that whole runs of the program make, with and without the
// views and for the class's map, is seen at its call and set beside std::nearbyint of the
// same extended value, which rounds in the current mode without touching the floating-point
// flags: the way the program's rounding was first written. The linker sends the program's
// calls of RoundToInt32 through the wrapper below (-Wl,--wrap), so the program runs unchanged.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "export/HeadlessRun.h"
#include "numeric/Extended.h"
#include "numeric/FloatErrors.h"
#include "support/ProgramForms.h"
#include "support/RoundingBefore.h"
#include "views/Views.h"
#include "yourmap/MapField.h"
#include "yourmap/Path.h"

using numeric::Extended;

namespace {

struct TRoundings {
    long count = 0;
    long halves = 0;  // exact ties, where a rounding other than to even would show
    std::vector<std::string> differing;
};
TRoundings* seen = nullptr;

void Compare(long double value, std::optional<std::int32_t> now) {
    ++seen->count;
    if (value - std::floor(value) == 0.5L) ++seen->halves;
    const std::optional<std::int32_t> old = support::RoundingBefore(value);
    if (old == now) return;
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg: now %s, before %s", value, now ? std::to_string(*now).c_str() : "invalid",
                  old ? std::to_string(*old).c_str() : "invalid");
    seen->differing.push_back(text);
}

}  // namespace

#if GEOMOVIES_EXTENDED_MPFR
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric12MpfrExtended12RoundToInt32Ev
#else
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric16HardwareExtended12RoundToInt32Ev
#endif

extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__real_)(const Extended* self);
extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__wrap_)(const Extended* self) {
    if (!seen) return GEOMOVIES_ROUNDING_SYMBOL(__real_)(self);
    const long double value = support::AsLongDouble(self->Bits());
    try {
        const std::int32_t rounded = GEOMOVIES_ROUNDING_SYMBOL(__real_)(self);
        Compare(value, rounded);
        return rounded;
    } catch (const numeric::FloatInvalidOperation&) {
        Compare(value, std::nullopt);
        throw;
    }
}

namespace {

using additions::views::TViewSet;

class RoundingInARun : public testprogram::TProgramForms {
protected:
    void TearDown() override {
        seen = nullptr;
        TProgramForms::TearDown();
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    TRoundings roundings;
};

TEST_F(RoundingInARun, EveryRoundingOfTheMoviesWithAndWithoutTheViewsIsTheOldOne) {
    for (const TViewSet views : {TViewSet(), TViewSet::All()}) {
        roundings = {};
        seen = &roundings;
        additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep, views);
        run.Triangle();
        run.Movies([&] { run.Picture(); });
        seen = nullptr;
        // The axes' ticks, the triangle's corners at each of 183 frames, and the views' marks.
        EXPECT_GT(roundings.count, 183 * 6) << "views " << views.Bits();
        EXPECT_EQ(roundings.differing, std::vector<std::string>{}) << "views " << views.Bits();
        RecordProperty("roundings_views_" + std::to_string(views.Bits()), std::to_string(roundings.count));
        RecordProperty("halves_views_" + std::to_string(views.Bits()), std::to_string(roundings.halves));
    }
}

TEST_F(RoundingInARun, EveryRoundingOfTheClasssTurningHalfTurnWithTheViewsIsTheOldOne) {
    const additions::yourmap::TMapFieldRead read = additions::yourmap::ReadMapField("-1,0,0,-1");
    ASSERT_TRUE(read.map.has_value());
    seen = &roundings;
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep, TViewSet::All());
    run.Triangle();
    run.PlayMapInstead(*read.map, additions::yourmap::TPath::Turning);
    run.Movies([&] { run.Picture(); });
    seen = nullptr;
    EXPECT_GT(roundings.count, 60 * 6);
    EXPECT_EQ(roundings.differing, std::vector<std::string>{});
}

}  // namespace
