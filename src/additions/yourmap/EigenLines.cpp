#include "EigenLines.h"

#include <mpfr.h>

#include "yourmap/BigReal.h"

#include <optional>

namespace additions::yourmap {

namespace {

using TBig = TBigReal;

void SetSurd(TBig& out, const TSurd& v) {
    mpfr_set_q(out, v.q.Get(), MPFR_RNDN);
    mpfr_sqrt(out, out, MPFR_RNDN);
    if (v.s < 0) mpfr_neg(out, out, MPFR_RNDN);
    TBig r;
    mpfr_set_q(r, v.r.Get(), MPFR_RNDN);
    mpfr_add(out, out, r, MPFR_RNDN);
}

std::string Digits(mpz_srcptr z) {
    std::string text(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, z);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// The rational whose square q is, if there is one.
std::optional<TRational> RationalRoot(const TRational& q) {
    mpz_srcptr top = mpq_numref(q.Get()), bottom = mpq_denref(q.Get());
    if (!mpz_perfect_square_p(top) || !mpz_perfect_square_p(bottom)) return std::nullopt;
    mpz_t t, b;
    mpz_inits(t, b, static_cast<mpz_ptr>(nullptr));
    mpz_sqrt(t, top);
    mpz_sqrt(b, bottom);
    TRational root = TRational::FromDigits(Digits(t), Digits(b));
    mpz_clears(t, b, static_cast<mpz_ptr>(nullptr));
    return root;
}

TSurd Rational(const TRational& r) { return {r, 0, 0}; }

// The line of the value λ: (b, λ - a), or (λ - d, c) where that is 0. A value with a root
// comes only with b not 0, since b = 0 leaves the rational values a and d.
void SetDirection(TEigenLine& line, const TMap& m) {
    const TSurd& v = line.value;
    if (v.s != 0) {
        // (λ - a) / b = (r - a) / b ± √(q / b²), the sign turned with b's.
        line.slope = {(v.r - m.a) / m.b, v.q / (m.b * m.b), v.s * m.b.Sign()};
        return;
    }
    TRational x = m.b, y = v.r - m.a;
    if (x.IsZero() && y.IsZero()) {
        x = v.r - m.d;
        y = m.c;
    }
    line.upright = x.IsZero();
    if (!line.upright) line.slope = Rational(y / x);
}

// Rounded once from the exact slope, the larger part ±1.
void RoundDirection(TEigenLine& line) {
    if (line.upright) {
        line.x = 0;
        line.y = 1;
        return;
    }
    TBig slope;
    SetSurd(slope, line.slope);
    if (mpfr_cmpabs_ui(slope, 1) <= 0) {
        line.x = 1;
        line.y = slope.ToDouble();
    } else {
        mpfr_ui_div(slope, 1, slope, MPFR_RNDN);
        line.x = slope.ToDouble();
        line.y = 1;
    }
}

TEigenLine LineOf(const TMap& m, TSurd value, TEigenLine::TRole role) {
    TEigenLine line;
    line.role = role;
    line.value = std::move(value);
    SetDirection(line, m);
    RoundDirection(line);
    return line;
}

}  // namespace

double TSurd::ToDouble() const {
    if (s == 0) return r.ToDouble();
    TBig v;
    SetSurd(v, *this);
    return v.ToDouble();
}

TEigenLines EigenLinesOf(const TMap& m) {
    using TKind = TEigenLines::TKind;
    using TRole = TEigenLine::TRole;
    if (m.b.IsZero() && m.c.IsZero() && m.a == m.d)
        return {m.a.IsZero() ? TKind::EveryLineToZero : TKind::EveryLineStays, {}};
    const TRational trace = m.a + m.d, det = Determinant(m);
    const TRational half = trace / 2, quarter = ((m.a - m.d) * (m.a - m.d) + 4 * m.b * m.c) / 4;  // λ = half ± √quarter
    if (quarter.Sign() < 0) return {TKind::EveryLineTurned, {}};
    TEigenLines out;
    if (quarter.IsZero()) {
        out.lines.push_back(LineOf(m, Rational(half), det.IsZero() ? TRole::KernelAndImage : TRole::Kept));
        return out;
    }
    std::array<TSurd, 2> values;
    if (const std::optional<TRational> root = RationalRoot(quarter))
        values = {Rational(half - *root), Rational(half + *root)};
    else values = {TSurd{half, quarter, -1}, TSurd{half, quarter, 1}};
    for (TSurd& v : values) {
        const TRole role = !det.IsZero() ? TRole::Kept : v.s == 0 && v.r.IsZero() ? TRole::Kernel : TRole::Image;
        out.lines.push_back(LineOf(m, std::move(v), role));
    }
    return out;
}

}  // namespace additions::yourmap
