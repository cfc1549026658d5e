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

using numeric::ExtendedBits;
using numeric::HardwareExtended;
using numeric::MpfrExtended;

namespace {

enum class Op { Add, Sub, Mul, Div };
constexpr Op kOps[] = {Op::Add, Op::Sub, Op::Mul, Op::Div};

template <class E>
E Apply(Op op, const E& a, const E& b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return a / b;
    }
    return E();
}

// Everything one can observe of a result: its bits, or the error's type, and the same for
// its rounding to double and to a 32-bit integer.
struct Outcome {
    const std::type_info* error = nullptr;
    ExtendedBits bits;
    const std::type_info* doubleError = nullptr;
    double asDouble = 0;
    const std::type_info* intError = nullptr;
    std::int32_t asInt = 0;
    bool less = false, equal = false;

    bool operator==(const Outcome& o) const {
        return Same(error, o.error) && bits == o.bits && Same(doubleError, o.doubleError) &&
               std::memcmp(&asDouble, &o.asDouble, sizeof asDouble) == 0 &&
               Same(intError, o.intError) && asInt == o.asInt && less == o.less && equal == o.equal;
    }
    static bool Same(const std::type_info* a, const std::type_info* b) { return a == b || (a && b && *a == *b); }
};

template <class E>
Outcome Observe(Op op, const E& a, const E& b, std::optional<E>& result) {
    Outcome o;
    o.less = a < b;
    o.equal = a == b;
    try {
        result = Apply(op, a, b);
    } catch (const numeric::FloatError& e) {
        o.error = &typeid(e);
        return o;
    }
    o.bits = result->Bits();
    // Conversions that must fail cost an exception each; those are checked on one result
    // in 32, chosen by the bits, so the same ones in both backends.
    const bool sample = (o.bits.significand & 31) == 0;
    const bool fitsDouble = o.bits.exponent <= ExtendedBits::kBias + 1023;
    const bool fitsInt = o.bits.exponent <= ExtendedBits::kBias + 30;
    if (fitsDouble || sample) {
        try { o.asDouble = result->ToDouble(); } catch (const numeric::FloatError& e) { o.doubleError = &typeid(e); }
    }
    if (fitsInt || sample) {
        try { o.asInt = result->RoundToInt32(); } catch (const numeric::FloatError& e) { o.intError = &typeid(e); }
    }
    return o;
}

struct Pair {
    HardwareExtended hw;
    MpfrExtended mp;
};

Pair FromDouble(double d) { return {HardwareExtended(d), MpfrExtended(d)}; }

const char* Name(const std::type_info* t) { return t ? t->name() : ""; }

std::string Describe(const Outcome& o) {
    char text[160];
    std::snprintf(text, sizeof text, "error '%s' bits %d %04x %016llx double '%s' %a int '%s' %d",
                  Name(o.error), o.bits.negative, o.bits.exponent,
                  static_cast<unsigned long long>(o.bits.significand), Name(o.doubleError), o.asDouble,
                  Name(o.intError), o.asInt);
    return text;
}

// One operation through both backends; on agreement the result, if any, is returned.
std::optional<Pair> Agree(Op op, const Pair& a, const Pair& b, int* failures = nullptr) {
    std::optional<HardwareExtended> hw;
    std::optional<MpfrExtended> mp;
    const Outcome x = Observe(op, a.hw, b.hw, hw);
    const Outcome y = Observe(op, a.mp, b.mp, mp);
    if (!(x == y)) {
        ADD_FAILURE() << "op " << static_cast<int>(op) << " on " << Describe(Observe(Op::Add, a.hw, HardwareExtended(0.0), hw))
                      << " and " << Describe(Observe(Op::Add, b.hw, HardwareExtended(0.0), hw)) << ":\n hardware "
                      << Describe(x) << "\n mpfr     " << Describe(y);
        if (failures) ++*failures;
        return std::nullopt;
    }
    if (!hw) return std::nullopt;
    return Pair{*hw, *mp};
}

std::vector<Pair> EdgePool() {
    std::vector<Pair> pool;
    for (double d : std::initializer_list<double>{0.0, -0.0, 1.0, -1.0, 0.1, 3.0, 10.0, 0.5, 1.5, 2.5, -2.5, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN,
                     -DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, DBL_EPSILON, 1.0 + DBL_EPSILON, 0x1p-64, 0x1p-63, 0x1p63,
                     0x1p64, 0x1p-1022 * 0x1p-30, 2147483647.5, -2147483648.5, 2147483648.0, 1e16, -1e16,
                     12.566370614359172, 0x1p-1000, 0x1p1000, INFINITY, -INFINITY})
        pool.push_back(FromDouble(d));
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
    derive(Op::Mul, tiny, FromDouble(0x1p-445));       // the smallest subnormal, 2^-16445
    derive(Op::Mul, tiny, FromDouble(0x1p-444 * 1.5)); // 1.5 * 2^-16444
    derive(Op::Mul, tiny, FromDouble(0x1p-381));       // the smallest normal, 2^-16381... near it
    derive(Op::Mul, huge, FromDouble(0x1.fffffffffffffp383));
    // Exact halves at the 64-bit boundary.
    derive(Op::Add, FromDouble(0x1p64), FromDouble(1.0));
    derive(Op::Add, FromDouble(0x1p64), FromDouble(3.0));
    derive(Op::Add, FromDouble(1.0), FromDouble(0x1p-64));
    derive(Op::Div, FromDouble(1.0), FromDouble(3.0));
    pool.push_back({HardwareExtended(std::int64_t{0x7FFFFFFFFFFFFFFF}), MpfrExtended(std::int64_t{0x7FFFFFFFFFFFFFFF})});
    return pool;
}

double RandomDouble(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0: {   // any bit pattern but a not-a-number
        double d;
        do {
            const std::uint64_t bits = rng();
            std::memcpy(&d, &bits, sizeof d);
        } while (std::isnan(d));
        return d;
    }
    case 1: return std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 200) - 150);
    case 2: return static_cast<double>(static_cast<std::int32_t>(rng())) / 2.0;
    default: return std::ldexp(1.0, static_cast<int>(rng() % 2100) - 1074);
    }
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
