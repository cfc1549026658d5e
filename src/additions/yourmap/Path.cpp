#include "Path.h"

#include <mpfr.h>

#include "yourmap/BigReal.h"

#include <array>
#include <stdexcept>

namespace additions::yourmap {

namespace {

using TBig = TBigReal;

constexpr std::array<const char*, 2> kPathWords{"straight", "turning"};

TMatrix3 InProgramOrder(double a, double b, double c, double d) {
    return TMatrix3{{a, c, 0.0, b, d, 0.0, 0.0, 0.0, 1.0}};
}

TMatrix3 StraightFrame(const TMap& m, int k) {
    const TRational t(k, kMapFrames), rest = 1 - t;
    return InProgramOrder((rest + t * m.a).ToDouble(), (t * m.b).ToDouble(), (t * m.c).ToDouble(),
                          (rest + t * m.d).ToDouble());
}

// The first column's angle is 0 where it points along the positive x-axis or is 0: then
// Q(θ) is the identity, U is M, and the turning path is the straight one, exactly.
bool TurnsNot(const TMap& m) { return m.c.IsZero() && m.a.Sign() >= 0; }

TMatrix3 TurningFrame(const TMap& m, int k) {
    // U = Q(-θ) M = [[r, (ab + cd)/r], [0, det/r]] with r = |(a, c)|, from the exact sums.
    TBig a(m.a), c(m.c), r(m.a * m.a + m.c * m.c), u12(m.a * m.b + m.c * m.d), u22(Determinant(m));
    mpfr_sqrt(r, r, MPFR_RNDN);
    mpfr_div(u12, u12, r, MPFR_RNDN);
    mpfr_div(u22, u22, r, MPFR_RNDN);
    // S = (1 - t) I + t U = I + t (U - I), with t = k/60; its lower left entry is 0.
    TBig t(TRational(k, kMapFrames)), s11, s12, s22;
    mpfr_sub_ui(s11, r, 1, MPFR_RNDN);
    mpfr_mul(s11, s11, t, MPFR_RNDN);
    mpfr_add_ui(s11, s11, 1, MPFR_RNDN);
    mpfr_mul(s12, u12, t, MPFR_RNDN);
    mpfr_sub_ui(s22, u22, 1, MPFR_RNDN);
    mpfr_mul(s22, s22, t, MPFR_RNDN);
    mpfr_add_ui(s22, s22, 1, MPFR_RNDN);
    // Q(φ) with φ = t θ.
    TBig angle, cosine, sine;
    mpfr_atan2(angle, c, a, MPFR_RNDN);
    mpfr_mul(angle, angle, t, MPFR_RNDN);
    mpfr_sin_cos(sine, cosine, angle, MPFR_RNDN);
    // Q(φ) S, entry by entry.
    TBig f11, f12, f21, f22;
    mpfr_mul(f11, cosine, s11, MPFR_RNDN);
    mpfr_mul(f21, sine, s11, MPFR_RNDN);
    mpfr_fmms(f12, cosine, s12, sine, s22, MPFR_RNDN);  // cos s12 - sin s22, rounded once
    mpfr_fmma(f22, sine, s12, cosine, s22, MPFR_RNDN);  // sin s12 + cos s22
    return InProgramOrder(f11.ToDouble(), f12.ToDouble(), f21.ToDouble(), f22.ToDouble());
}

}  // namespace

TMatrix3 ProgramMatrix(const TMap& m) {
    return InProgramOrder(m.a.ToDouble(), m.b.ToDouble(), m.c.ToDouble(), m.d.ToDouble());
}

TMatrix3 FrameMatrix(const TMap& m, TPath path, int k) {
    if (k < 0 || k > kMapFrames) throw std::out_of_range("a frame of the map's movie runs from 0 to 60");
    // At its ends the turning path is the identity and the map itself, exactly.
    if (path == TPath::Straight || k == 0 || k == kMapFrames || TurnsNot(m)) return StraightFrame(m, k);
    return TurningFrame(m, k);
}

std::string PathWord(TPath path) { return kPathWords[static_cast<int>(path)]; }

std::optional<TPath> ParsePath(std::string_view word) {
    for (std::size_t i = 0; i < kPathWords.size(); ++i)
        if (word == kPathWords[i]) return static_cast<TPath>(i);
    return std::nullopt;
}

}  // namespace additions::yourmap
