// Maps in a row, exactly: the product's order, written with the last map leftmost; a chain
// and its inverse chain end at the identity; five maps' determinant is the product of the
// five; a chain's frames continue from where the map before left the triangle, and the last
// frame is the product itself; the eigen lines of a chain's frame come from the product.
#include <gtest/gtest.h>

#include <memory>

#include "yourmap/Chain.h"
#include "yourmap/ChainChoice.h"
#include "yourmap/FrameLines.h"
#include "yourmap/MapName.h"
#include "yourmap/MapRun.h"

namespace {

using namespace additions::yourmap;

TChain ChainOf(std::initializer_list<const char*> maps, TPath path = TPath::Straight) {
    TChain chain;
    for (const char* m : maps) chain.push_back({{*ParseMap(m), std::nullopt}, path});
    return chain;
}

// The product worked out here by hand: [[p, q], [r, s]] [[a, b], [c, d]].
TMap ByHand(const TMap& left, const TMap& right) {
    return {left.a * right.a + left.b * right.c, left.a * right.b + left.b * right.d,
            left.c * right.a + left.d * right.c, left.c * right.b + left.d * right.d};
}

TEST(Chain, TheOrderMattersInTheProductAndItsName) {
    const char* quarterTurn = "0,-1,1,0";
    const char* mirrorInX = "1,0,0,-1";
    const TChain turnThenMirror = ChainOf({quarterTurn, mirrorInX}), mirrorThenTurn = ChainOf({mirrorInX, quarterTurn});
    // M2 M1: the mirror after the turn sends (1, 0) to (0, 1) and then to (0, −1).
    EXPECT_EQ(ChainProduct(turnThenMirror), *ParseMap("0,-1,-1,0"));
    EXPECT_EQ(ChainProduct(mirrorThenTurn), *ParseMap("0,1,1,0"));
    EXPECT_EQ(NameLines({ChainProduct(turnThenMirror), std::nullopt}).front(), "A reflection in y = \u2212x");
    EXPECT_EQ(NameLines({ChainProduct(mirrorThenTurn), std::nullopt}).front(), "A reflection in y = x");
    EXPECT_EQ(ProductLine(turnThenMirror), "M\u2082M\u2081 = (0, \u22121; \u22121, 0)");
    EXPECT_EQ(ProductText(3), "M\u2083M\u2082M\u2081");
    EXPECT_EQ(ChainProduct(turnThenMirror, 1), *ParseMap(quarterTurn));
    EXPECT_EQ(ChainProduct(turnThenMirror, 0), IdentityMap());
}

TEST(Chain, AChainAndItsInverseChainEndAtTheIdentity) {
    const TChain chain = ChainOf({"1,2,0,1", "2,0,0,1/3", "0,-1,1,0"});
    const std::optional<TChain> inverse = InverseChain(chain);
    ASSERT_TRUE(inverse);
    ASSERT_EQ(inverse->size(), 3u);
    // The last map's inverse first: (M3 M2 M1)^-1 = M1^-1 M2^-1 M3^-1.
    EXPECT_EQ(inverse->front().map.map, *ParseMap("0,1,-1,0"));
    EXPECT_EQ(inverse->back().map.map, *ParseMap("1,-2,0,1"));
    TChain there = chain;
    there.insert(there.end(), inverse->begin(), inverse->end());
    EXPECT_TRUE(IsIdentity(ChainProduct(there)));
    EXPECT_FALSE(InverseChain(ChainOf({"1,0,0,1", "1,2,2,4"})));
    // M then M^-1, played: the last frame's matrix is the identity exactly.
    const TChain back = ChainOf({"3/7,2,-5,1/3", "1/3,-2,5,3/7"});
    EXPECT_EQ(ChainProduct(back), ByHand(*ParseMap("1/3,-2,5,3/7"), *ParseMap("3/7,2,-5,1/3")));
    const TMap m = *ParseMap("3/7,2,-5,1/3");
    const TChain mThenInverse{{{m, std::nullopt}, TPath::Straight}, {{*Inverse(m), std::nullopt}, TPath::Turning}};
    EXPECT_TRUE(IsIdentity(ChainProduct(mThenInverse)));
    const TMatrix3 last = ChainFrameMatrix(mThenInverse, 1, kMapFrames);
    EXPECT_EQ(last.m, (TMatrix3{{1, 0, 0, 0, 1, 0, 0, 0, 1}}.m));
}

TEST(Chain, FiveMapsDeterminantIsTheProductOfTheFive) {
    const TChain five = ChainOf({"1,2,3,4", "-1/2,0,7,3", "5,1,1,3/5", "0,-1,1,0", "3/4,1/3,-2/5,9"});
    TRational product = 1;
    TMap byHand = IdentityMap();
    for (const TChainLink& link : five) {
        product = product * Determinant(link.map.map);
        byHand = ByHand(link.map.map, byHand);
    }
    EXPECT_EQ(Determinant(ChainProduct(five)), product);
    EXPECT_EQ(ChainProduct(five), byHand);
    // 1·4 − 2·3 = −2, −3/2, 3 − 1 = 2, 1, 27/4 + 2/15 = 413/60.
    EXPECT_EQ(product, TRational(-2) * TRational(-3, 2) * 2 * 1 * TRational(413, 60));
}

// Frame k of the second map is its own frame k after the first map: the first map's last
// frame is where the second begins, and the chain's very last frame is the product.
TEST(Chain, EachMapsFramesFollowFromWhereTheMapBeforeLeft) {
    for (TPath path : {TPath::Straight, TPath::Turning}) {
        const TChain chain = ChainOf({"0,-1,1,0", "2,1,0,1", "1,0,0,-1"}, path);
        EXPECT_EQ(ChainFrameMatrix(chain, 0, 7).m, FrameMatrix(chain[0].map.map, path, 7).m);
        EXPECT_EQ(ChainFrameMatrix(chain, 0, kMapFrames).m, ProgramMatrix(chain[0].map.map).m);
        EXPECT_EQ(ChainFrameMatrix(chain, 2, kMapFrames).m, ProgramMatrix(ChainProduct(chain)).m);
        // Frame 30 of the second map on the straight path: ((I + M2) / 2) M1, exactly:
        // [[3/2, 1/2], [0, 1]] [[0, −1], [1, 0]].
        if (path == TPath::Straight)
            EXPECT_EQ(ChainFrameMatrix(chain, 1, 30).m, ProgramMatrix(*ParseMap("1/2,-3/2,1,0")).m);
    }
}

TEST(Chain, AChainFramesEigenLinesAreTheProductsSoFar) {
    // The shear after the half turn: −1 twice, one line, the x-axis; at frame 60 exactly.
    const TChain chain = ChainOf({"-1,0,0,-1", "1,2,0,1"});
    const auto run =
        std::make_shared<const TMapRun>(TMapRun{chain[1].map.map, TPath::Straight, ChainProduct(chain, 1), 1, 2});
    const TMovieFrame last{TMovie::Map, kMapFrames, 1, ChainFrameMatrix(chain, 1, kMapFrames), {}, nullptr, run};
    const TEigenLines lines = FrameEigenLines(last);
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0].value.r, TRational(-1));
    EXPECT_EQ(lines.lines[0].y, 0.0);
}

}  // namespace

namespace {

// The window's row: at most five maps, never none; Inverse refused, with the reason, while a
// map of the row has no inverse, the row left as it was.
TEST(ChainChoice, KeepsOneToFiveMapsAndRefusesAnInverseThatIsNot) {
    TChainChoice row;
    EXPECT_FALSE(row.CanRemove());
    row.Remove();
    EXPECT_EQ(row.Size(), 1u);
    for (int i = 0; i < 6; ++i) row.Add();
    EXPECT_EQ(row.Size(), kLongestChain);
    EXPECT_FALSE(row.CanAdd());
    EXPECT_EQ(row.MapNames(), (std::vector<std::string>{"M\u2081", "M\u2082", "M\u2083", "M\u2084", "M\u2085"}));
    EXPECT_EQ(row.Index(), 4u);
    EXPECT_FALSE(row.CanSwap());
    row.Select(1);
    for (int i = 0; i < 4; ++i) row.Current().Type(i, "1");
    row.Current().Type(3, "1");  // 1, 1, 1, 1: no inverse
    const TChain before = row.Chain();
    row.Invert();
    EXPECT_NE(row.Problem(), "");
    EXPECT_EQ(row.Chain().size(), before.size());
    EXPECT_EQ(row.Chain()[1].map.map, *ParseMap("1,1,1,1"));
    row.Edited();
    EXPECT_EQ(row.Problem(), "");
    row.Remove();
    EXPECT_EQ(row.Size(), 4u);
    EXPECT_EQ(row.Index(), 0u);
    EXPECT_TRUE(IsIdentity(ChainProduct(row.Chain())));
    EXPECT_EQ(row.ProductName().front(), "M\u2084M\u2083M\u2082M\u2081 = (1, 0; 0, 1)");
}

}  // namespace
