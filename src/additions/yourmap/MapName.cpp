#include "MapName.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>

#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "numbers/NumberText.h"

namespace additions::yourmap {

namespace {

using i18n::Filled;
using i18n::Tr;

constexpr const char* kMinus = "\u2212";

// Trial division finds every square of a prime up to here; beyond, only a radicand that is
// itself a whole square is seen as one. Enough for every map a class types but the rarest,
// and a radicand left unsimplified is still right. A larger bound would keep the name from
// following the typing: with entries such as -1/999999 the radicand has 24 digits, and a
// million divisors took 10 ms a key.
constexpr unsigned long kLargestTrialDivisor = 20000;

// A number with the minus sign U+2212, as the program writes numbers to people.
std::string WithMinus(std::string text) { return text.starts_with('-') ? kMinus + text.substr(1) : text; }

// "3/4", "−2".
std::string Shown(const TRational& q) { return WithMinus(q.Text()); }

std::string Digits(mpz_srcptr z) {
    std::string text(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, z);
    return text.c_str();
}

// Degrees in the language, as the shortest decimal that reads back, never with an exponent:
// "22,5", "0,0001".
std::string DegreesShown(double degrees) {
    std::string text = numbers::Shortest(degrees);
    if (text.find('e') != std::string::npos) {
        // Only for the smallest angles, below 0.0001°; 17 places keep all that an entry gives.
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.17f", degrees);
        text = fixed;
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return i18n::WithDecimalSign(WithMinus(text));
}

bool IsZero(const TMap& m) { return m.a.IsZero() && m.b.IsZero() && m.c.IsZero() && m.d.IsZero(); }

// M - s I.
TMap Shifted(const TMap& m, const TRational& s) { return {m.a - s, m.b, m.c, m.d - s}; }

struct TDirection {
    TRational x, y;
};

// The line a matrix of rank 1 maps onto: along a column that is not 0.
TDirection ImageOf(const TMap& m) {
    if (!m.a.IsZero() || !m.c.IsZero()) return {m.a, m.c};
    return {m.b, m.d};
}

// The line a matrix of rank 1 maps to 0: at right angles to a row that is not 0.
TDirection KernelOf(const TMap& m) {
    if (!m.a.IsZero() || !m.b.IsZero()) return {-m.b, m.a};
    return {-m.d, m.c};
}

// The line through the origin along a direction, as a textbook writes it: "y = x",
// "y = −2x", "y = 3/2 x", and the axes by their names too.
std::string LineText(const TDirection& v) {
    //: The line x = 0 in a map's name, where it reflects, shears, projects or flattens.
    if (v.x.IsZero()) return Tr("YourMap", "x = 0 (the y-axis)");
    const TRational slope = v.y / v.x;
    //: The line y = 0 in a map's name.
    if (slope.IsZero()) return Tr("YourMap", "y = 0 (the x-axis)");
    if (slope == 1) return "y = x";
    if (slope == -1) return std::string("y = ") + kMinus + "x";
    return "y = " + Shown(slope) + (slope.IsInteger() ? "x" : " x");
}

// The angle of (a, c), in degrees from 0 up to 360, correctly rounded to a double from 128
// bits, in the language: "53,13010235415598".
std::string AngleShown(const TMap& m) {
    mpfr_t a, c, angle, pi;
    mpfr_inits2(128, a, c, angle, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_q(a, m.a.Get(), MPFR_RNDN);
    mpfr_set_q(c, m.c.Get(), MPFR_RNDN);
    mpfr_atan2(angle, c, a, MPFR_RNDN);
    mpfr_const_pi(pi, MPFR_RNDN);
    if (mpfr_sgn(angle) < 0) {
        mpfr_add(angle, angle, pi, MPFR_RNDN);
        mpfr_add(angle, angle, pi, MPFR_RNDN);
    }
    mpfr_mul_ui(angle, angle, 180, MPFR_RNDN);
    mpfr_div(angle, angle, pi, MPFR_RNDN);
    const double degrees = mpfr_get_d(angle, MPFR_RNDN);
    mpfr_clears(a, c, angle, pi, static_cast<mpfr_ptr>(nullptr));
    return i18n::WithDecimalSign(numbers::Shortest(degrees));
}

// a = d, b = −c and a² + c² = 1, not the identity.
std::string RotationKind(const TMap& m) {
    const auto whole = [](int degrees) {
        //: The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made
        //: rotation by the degrees it was given (22.5, with the language's decimal sign).
        return Filled(Tr("YourMap", "The rotation by %1\u00B0"), {std::to_string(degrees)});
    };
    if (m.c.IsZero()) return whole(180);
    if (m.a.IsZero()) return whole(m.c.Sign() > 0 ? 90 : 270);
    //: A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and
    //: sine, as fractions: "A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5".
    return Filled(Tr("YourMap", "A rotation by %1\u00B0, cos = %2, sin = %3"), {AngleShown(m), Shown(m.a), Shown(m.c)});
}

// M² = I and det = −1: the line of fixed points, and where the reflection is not at right
// angles to it, the direction points move in.
std::string ReflectionKind(const TMap& m) {
    const std::string fixed = LineText(KernelOf(Shifted(m, 1)));
    //: A reflection in a line through the origin; %1 is the line, "y = x" or "y = 0 (the x-axis)".
    if (m.b == m.c) return Filled(Tr("YourMap", "A reflection in %1"), {fixed});
    //: A slanting reflection: in the line %1, points moving parallel to the line %2.
    return Filled(Tr("YourMap", "A reflection in %1 along %2"), {fixed, LineText(KernelOf(Shifted(m, -1)))});
}

// b = c = 0, a and d not 0, not the identity, the half turn or a reflection.
std::string DiagonalKind(const TMap& m) {
    //: (x, y) -> (s x, s y), %1 being s.
    if (m.a == m.d) return Filled(Tr("YourMap", "A uniform scaling by %1"), {Shown(m.a)});
    //: (x, y) -> (s x, y), %1 being s.
    if (m.d == 1) return Filled(Tr("YourMap", "A stretch by %1 along the x-axis"), {Shown(m.a)});
    //: (x, y) -> (x, s y), %1 being s.
    if (m.a == 1) return Filled(Tr("YourMap", "A stretch by %1 along the y-axis"), {Shown(m.d)});
    //: (x, y) -> (s x, t y), %1 being s and %2 t.
    return Filled(Tr("YourMap", "A stretch by %1 along the x-axis and %2 along the y-axis"), {Shown(m.a), Shown(m.d)});
}

// (M − I)² = 0, M not I: N = M − I = k u nᵀ, the factor as MapName.h states it.
std::string ShearKind(const TMap& n) {
    TDirection u = ImageOf(n);
    if (u.x.Sign() < 0 || (u.x.IsZero() && u.y.Sign() < 0)) u = {-u.x, -u.y};
    const TDirection normal = u.x.IsZero() ? TDirection{u.y, 0} : TDirection{-u.y, u.x};
    const TRational nx = n.a * normal.x + n.b * normal.y, ny = n.c * normal.x + n.d * normal.y;
    const TRational k = (u.x * nx + u.y * ny) / (u.x * u.x + u.y * u.y);
    //: A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from
    //: the line moves by %2 along it. "A shear along y = 0 (the x-axis) by 2".
    return Filled(Tr("YourMap", "A shear along %1 by %2"), {LineText(u), Shown(k)});
}

std::string Kind(const TNamedMap& named) {
    const TMap& m = named.map;
    if (named.rotationDegrees)
        return Filled(Tr("YourMap", "The rotation by %1\u00B0"), {DegreesShown(*named.rotationDegrees)});
    //: The map that leaves every point where it is.
    if (IsIdentity(m)) return Tr("YourMap", "The identity: every point stays where it is");
    //: The map with all four entries 0.
    if (IsZero(m)) return Tr("YourMap", "The zero map: every point goes to the origin");
    const TRational det = Determinant(m);
    if (m.a == m.d && m.b == -m.c && m.a * m.a + m.c * m.c == 1) return RotationKind(m);
    const TMap square = Product(m, m);
    if (det == -1 && IsIdentity(square)) return ReflectionKind(m);
    if (m.b.IsZero() && m.c.IsZero() && !det.IsZero()) return DiagonalKind(m);
    const TMap n = Shifted(m, 1);
    if (IsZero(Product(n, n))) return ShearKind(n);
    if (det.IsZero()) {
        //: A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and
        //: the points of %1 stay.
        if (square == m)
            return Filled(Tr("YourMap", "A projection onto %1 along %2"),
                          {LineText(ImageOf(m)), LineText(KernelOf(m))});
        //: A map of rank 1 that is not a projection: it flattens the plane onto the line %1.
        return Filled(Tr("YourMap", "A singular map onto %1"), {LineText(ImageOf(m))});
    }
    //: A map that is none of the kinds above.
    return Tr("YourMap", "A linear map");
}

std::string DeterminantLine(const TRational& det) {
    //: The determinant 0: the triangle is flattened to a segment or a point.
    if (det.IsZero()) return Tr("YourMap", "det = 0: areas flattened to nothing");
    //: The determinant 1: areas stay the same, and the triangle keeps its orientation.
    if (det == 1) return Tr("YourMap", "det = 1: areas kept, orientation kept");
    //: The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the
    //: other way round).
    if (det == -1)
        return Tr("YourMap",
                  "det = \u2212"
                  "1: areas kept, orientation reversed");
    //: %1 is the determinant, a positive fraction or whole number other than 1.
    if (det.Sign() > 0)
        return Filled(Tr("YourMap", "det = %1: areas multiplied by %1, orientation kept"), {Shown(det)});
    //: %1 is the determinant, negative, and %2 the same without its sign.
    return Filled(Tr("YourMap", "det = %1: areas multiplied by %2, orientation reversed"),
                  {Shown(det), Shown(det.Abs())});
}

// n = s² r, with r free of the squares trial division finds.
void SplitSquare(mpz_srcptr n, mpz_ptr s, mpz_ptr r) {
    mpz_t rest, square;
    mpz_init_set(rest, n);
    mpz_init(square);
    mpz_set_ui(s, 1);
    mpz_set_ui(r, 1);
    for (unsigned long p = 2; p <= kLargestTrialDivisor; p += p == 2 ? 1 : 2) {
        mpz_set_ui(square, p);  // p² in GMP, since the browser's unsigned long has 32 bits
        mpz_mul_ui(square, square, p);
        if (mpz_cmp(rest, square) < 0) break;
        unsigned long times = 0;
        while (mpz_divisible_ui_p(rest, p)) {
            mpz_divexact_ui(rest, rest, p);
            ++times;
        }
        for (unsigned long i = 0; i < times / 2; ++i) mpz_mul_ui(s, s, p);
        if (times % 2) mpz_mul_ui(r, r, p);
    }
    // What is left is 1, a prime, or beyond the trial divisors.
    if (mpz_perfect_square_p(rest)) {
        mpz_sqrt(rest, rest);
        mpz_mul(s, s, rest);
    } else {
        mpz_mul(r, r, rest);
    }
    mpz_clears(rest, square, static_cast<mpz_ptr>(nullptr));
}

// f √r: "√2", "2√2", "√5/2", "3√5/2".
std::string SurdShown(const TRational& factor, const std::string& radicand) {
    const std::string top = factor.Numerator(), bottom = factor.Denominator();
    return (top == "1" ? "" : top) + "\u221A" + radicand + (bottom == "1" ? "" : "/" + bottom);
}

std::string TwoEigenvalues(const std::string& smaller, const std::string& larger) {
    //: Two different eigenvalues, %1 the smaller: "Eigenvalues 2 and 3", "Eigenvalues −√2 and √2".
    return Filled(Tr("YourMap", "Eigenvalues %1 and %2"), {smaller, larger});
}

// The roots of λ² − trace λ + det, exactly.
std::string EigenvalueLine(const TRational& trace, const TRational& det) {
    const TRational half = trace / 2, discriminant = trace * trace - 4 * det;  // λ = half ± √discriminant / 2
    //: The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line
    //: through the origin is mapped onto itself.
    if (discriminant.Sign() < 0) return Tr("YourMap", "No real eigenvalue: every line through the origin is turned");
    //: One eigenvalue, a double root: "Eigenvalue 1, twice".
    if (discriminant.IsZero()) return Filled(Tr("YourMap", "Eigenvalue %1, twice"), {Shown(half)});
    // √(p/q) = √(p q) / q = s √r / q.
    mpz_t pq, s, r;
    mpz_inits(pq, s, r, static_cast<mpz_ptr>(nullptr));
    mpz_mul(pq, mpq_numref(discriminant.Get()), mpq_denref(discriminant.Get()));
    SplitSquare(pq, s, r);
    const TRational factor = TRational::FromDigits(Digits(s), discriminant.Denominator()) / 2;
    const std::string radicand = Digits(r);
    mpz_clears(pq, s, r, static_cast<mpz_ptr>(nullptr));
    if (radicand == "1") return TwoEigenvalues(Shown(half - factor), Shown(half + factor));
    const std::string surd = SurdShown(factor, radicand);
    if (half.IsZero()) return TwoEigenvalues(kMinus + surd, surd);
    //: Two eigenvalues with a square root, %1 ± %2: "Eigenvalues 1 ± √2", "Eigenvalues 3/2 ± √5/2".
    return Filled(Tr("YourMap", "Eigenvalues %1 \u00B1 %2"), {Shown(half), surd});
}

}  // namespace

std::vector<std::string> NameLines(const TNamedMap& named) {
    if (named.rotationDegrees) {
        // The rotation it stands for, with trace 2 cos θ: 2 or −2 at a multiple of 180°, and
        // else below 2 in size, with no real eigenvalue, as the trace 0 gives too.
        const double turn = std::fabs(std::fmod(*named.rotationDegrees, 360.0));  // exact
        TRational trace = 0;
        if (turn == 0.0) trace = 2;
        if (turn == 180.0) trace = -2;
        return {Kind(named), DeterminantLine(1), EigenvalueLine(trace, 1)};
    }
    const TMap& m = named.map;
    return {Kind(named), DeterminantLine(Determinant(m)), EigenvalueLine(m.a + m.d, Determinant(m))};
}

}  // namespace additions::yourmap
