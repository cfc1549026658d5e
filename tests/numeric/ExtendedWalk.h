#pragma once
// A walk through the extended arithmetic that any backend can take: the operations, what
// can be observed of a result, and operands drawn from the whole range. Two backends that
// observe the same at every step agree bit for bit.
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "numeric/ExtendedBits.h"
#include "numeric/FloatErrors.h"

namespace walk {

using numeric::ExtendedBits;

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
               std::memcmp(&asDouble, &o.asDouble, sizeof asDouble) == 0 && Same(intError, o.intError) &&
               asInt == o.asInt && less == o.less && equal == o.equal;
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
        try {
            o.asDouble = result->ToDouble();
        } catch (const numeric::FloatError& e) {
            o.doubleError = &typeid(e);
        }
    }
    if (fitsInt || sample) {
        try {
            o.asInt = result->RoundToInt32();
        } catch (const numeric::FloatError& e) {
            o.intError = &typeid(e);
        }
    }
    return o;
}

inline const char* Name(const std::type_info* t) { return t ? t->name() : ""; }

// The double as its bits: every C library prints those alike.
inline std::string Describe(const Outcome& o) {
    char text[200];
    std::uint64_t asDouble;
    std::memcpy(&asDouble, &o.asDouble, sizeof asDouble);
    std::snprintf(text, sizeof text, "error '%s' bits %d %04x %016llx double '%s' %016llx int '%s' %d", Name(o.error),
                  o.bits.negative, o.bits.exponent, static_cast<unsigned long long>(o.bits.significand),
                  Name(o.doubleError), static_cast<unsigned long long>(asDouble), Name(o.intError),
                  static_cast<int>(o.asInt));
    return text;
}

inline double RandomDouble(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0: {  // any bit pattern but a not-a-number
        double d;
        do {
            const std::uint64_t bits = rng();
            std::memcpy(&d, &bits, sizeof d);
        } while (std::isnan(d));
        return d;
    }
    case 1: {  // the draws one after the other: compilers order a call's arguments differently
        const double significand = static_cast<double>(rng() >> 11);
        return std::ldexp(significand, static_cast<int>(rng() % 200) - 150);
    }
    case 2: return static_cast<double>(static_cast<std::int32_t>(rng())) / 2.0;
    default: return std::ldexp(1.0, static_cast<int>(rng() % 2100) - 1074);
    }
}

// Operands where rounding and the range's ends are hardest.
inline constexpr double kEdgeDoubles[] = {0.0,
                                          -0.0,
                                          1.0,
                                          -1.0,
                                          0.1,
                                          3.0,
                                          10.0,
                                          0.5,
                                          1.5,
                                          2.5,
                                          -2.5,
                                          DBL_MIN,
                                          -DBL_MIN,
                                          DBL_TRUE_MIN,
                                          -DBL_TRUE_MIN,
                                          DBL_MAX,
                                          -DBL_MAX,
                                          DBL_EPSILON,
                                          1.0 + DBL_EPSILON,
                                          0x1p-64,
                                          0x1p-63,
                                          0x1p63,
                                          0x1p64,
                                          0x1p-1022 * 0x1p-30,
                                          2147483647.5,
                                          -2147483648.5,
                                          2147483648.0,
                                          1e16,
                                          -1e16,
                                          12.566370614359172,
                                          0x1p-1000,
                                          0x1p1000,
                                          INFINITY,
                                          -INFINITY};

// Every operation on every pair of the pool's operands, then a seeded random walk whose
// results flow back into the pool; each step is told as Describe's line. A backend alone
// takes the same steps as long as it observes what another does.
template <class E>
void Walk(const std::vector<E>& edgePool, std::uint64_t seed, int steps,
          const std::function<void(const std::string&)>& told) {
    for (const E& a : edgePool)
        for (const E& b : edgePool)
            for (Op op : kOps) {
                std::optional<E> r;
                told(Describe(Observe(op, a, b, r)));
            }
    std::mt19937_64 rng(seed);
    std::vector<E> pool = edgePool;
    for (int i = 0; i < steps; ++i) {
        if (rng() % 4 == 0) pool[rng() % pool.size()] = E(RandomDouble(rng));
        const E& a = pool[rng() % pool.size()];
        const E& b = pool[rng() % pool.size()];
        const Op op = kOps[rng() % 4];
        std::optional<E> r;
        told(Describe(Observe(op, a, b, r)));
        if (r && r->IsFinite()) pool[rng() % pool.size()] = *r;
    }
}

// The edge operands from doubles alone: what every backend can make the same way.
template <class E>
std::vector<E> DoubleEdges() {
    std::vector<E> pool;
    for (double d : kEdgeDoubles) pool.push_back(E(d));
    return pool;
}

// Steps told in blocks: a hash of each block's lines, so that a trace of a million steps
// is a few hundred lines and a difference still points to its block.
class TBlockHashes {
public:
    static constexpr int kStepsPerBlock = 4096;
    void Add(const std::string& line) {
        for (unsigned char c : line) hash_ = (hash_ ^ c) * 0x100000001b3ull;
        hash_ = (hash_ ^ '\n') * 0x100000001b3ull;
        if (++steps_ == kStepsPerBlock) Close();
    }
    std::vector<std::uint64_t> Finish() {
        if (steps_ > 0) Close();
        return blocks_;
    }

private:
    void Close() {
        blocks_.push_back(hash_);
        hash_ = kOffset;
        steps_ = 0;
    }
    static constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
    std::uint64_t hash_ = kOffset;
    int steps_ = 0;
    std::vector<std::uint64_t> blocks_;
};

}  // namespace walk
