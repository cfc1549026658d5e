// The hardware and the MPFR backend give bit-identical results: a seeded random walk
// through the whole extended range, starting from the operands where rounding is hardest.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "numeric/FloatErrors.h"
#include "numeric/HardwareExtended.h"
#include "numeric/MpfrExtended.h"
#include "ExtendedWalk.h"

using numeric::ExtendedBits;
using numeric::HardwareExtended;
using numeric::MpfrExtended;
using namespace walk;

namespace {

struct Pair {
    HardwareExtended hw;
    MpfrExtended mp;
};

Pair FromDouble(double d) { return {HardwareExtended(d), MpfrExtended(d)}; }

// One operation through both backends; on agreement the result, if any, is returned.
std::optional<Pair> Agree(Op op, const Pair& a, const Pair& b, int* failures = nullptr) {
    std::optional<HardwareExtended> hw;
    std::optional<MpfrExtended> mp;
    const Outcome x = Observe(op, a.hw, b.hw, hw);
    const Outcome y = Observe(op, a.mp, b.mp, mp);
    if (!(x == y)) {
        ADD_FAILURE() << "op " << static_cast<int>(op) << " on "
                      << Describe(Observe(Op::Add, a.hw, HardwareExtended(0.0), hw)) << " and "
                      << Describe(Observe(Op::Add, b.hw, HardwareExtended(0.0), hw)) << ":\n hardware " << Describe(x)
                      << "\n mpfr     " << Describe(y);
        if (failures) ++*failures;
        return std::nullopt;
    }
    if (!hw) return std::nullopt;
    return Pair{*hw, *mp};
}

std::vector<Pair> EdgePool() {
    std::vector<Pair> pool;
    for (double d : walk::kEdgeDoubles) pool.push_back(FromDouble(d));
    // Values only the extended range holds: subnormal, near its bottom and near its top.
    const auto derive = [&pool](Op op, const Pair& a, const Pair& b) {
        if (auto r = Agree(op, a, b)) pool.push_back(*r);
    };
    Pair tiny = FromDouble(0x1p-1000), huge = FromDouble(0x1p1000);
    for (int i = 0; i < 4; ++i) {
        tiny = *Agree(Op::Mul, tiny, tiny);
        huge = *Agree(Op::Mul, huge, huge);
    }
    pool.push_back(tiny);
    pool.push_back(huge);
    derive(Op::Mul, tiny, FromDouble(0x1p-445));        // the smallest subnormal, 2^-16445
    derive(Op::Mul, tiny, FromDouble(0x1p-444 * 1.5));  // 1.5 * 2^-16444
    derive(Op::Mul, tiny, FromDouble(0x1p-381));        // the smallest normal, 2^-16381... near it
    derive(Op::Mul, huge, FromDouble(0x1.fffffffffffffp383));
    // Exact halves at the 64-bit boundary.
    derive(Op::Add, FromDouble(0x1p64), FromDouble(1.0));
    derive(Op::Add, FromDouble(0x1p64), FromDouble(3.0));
    derive(Op::Add, FromDouble(1.0), FromDouble(0x1p-64));
    derive(Op::Div, FromDouble(1.0), FromDouble(3.0));
    pool.push_back(
        {HardwareExtended(std::int64_t{0x7FFFFFFFFFFFFFFF}), MpfrExtended(std::int64_t{0x7FFFFFFFFFFFFFFF})});
    return pool;
}

}  // namespace

TEST(ExtendedBackends, AgreeOnEveryPairOfEdgeOperands) {
    const std::vector<Pair> pool = EdgePool();
    for (const Pair& a : pool)
        for (const Pair& b : pool)
            for (Op op : kOps) Agree(op, a, b);
}

TEST(ExtendedBackends, AgreeOnAMillionRandomOperations) {
    const std::uint64_t seed = 20261215;
    std::mt19937_64 rng(seed);
    std::vector<Pair> pool = EdgePool();
    int failures = 0;
    for (int i = 0; i < 1'000'000 && failures < 10; ++i) {
        if (rng() % 4 == 0) pool[rng() % pool.size()] = FromDouble(RandomDouble(rng));
        const Pair& a = pool[rng() % pool.size()];
        const Pair& b = pool[rng() % pool.size()];
        const Op op = kOps[rng() % 4];
        const std::optional<Pair> r = Agree(op, a, b, &failures);
        // Results flow back into the pool, so that operands with full 64-bit significands and
        // extended exponents are common.
        if (r && r->hw.IsFinite()) pool[rng() % pool.size()] = *r;
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}
