// The picture's rows as the screen's words and the layers laid over them, against the same
// worked out pixel by pixel from the definitions: each pixel's bytes in their places, and
// each layer's blend the exact one rounded to nearest, the lowest layer first. Rows are
// taken at every start and length, so that every way into and out of the eight- and
// four-pixel steps is met, the picture's last pixel included.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "picture/RowWords.h"

using picture::TBitmap;
using picture::TLayer;

namespace {

constexpr int kWidth = 37, kHeight = 3;  // neither a multiple of four nor of eight

TBitmap Noise(std::mt19937& rng) {
    TBitmap bitmap(kWidth, kHeight, picture::clWhite);
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int i = 0; i < 3 * kWidth; ++i) row[i] = static_cast<std::uint8_t>(rng());
    }
    return bitmap;
}

std::uint32_t WordOf(picture::TColor c, std::uint32_t top) {
    return top | std::uint32_t{picture::RedOf(c)} << 16 | std::uint32_t{picture::GreenOf(c)} << 8 | picture::BlueOf(c);
}

}  // namespace

TEST(RowWords, EveryFormGivesEachPixelsBytesInTheirPlacesAtEveryStartAndLength) {
    std::mt19937 rng(20270102);
    const TBitmap bitmap = Noise(rng);
    using TForm = void (*)(const std::uint8_t*, int, std::uint32_t, std::uint32_t*);
    const std::pair<const char*, TForm> forms[] = {
        {"plain", picture::RowWordsPlain}, {"shuffled", picture::RowWordsShuffled}, {"chosen", picture::RowWords}};
    for (const auto& [name, form] : forms)
        for (const std::uint32_t top : {0u, 0xff000000u})
            for (int y = 0; y < kHeight; ++y)
                for (int left = 0; left < kWidth; ++left)
                    for (int count = 0; left + count <= kWidth; ++count) {
                        // A word past the row's end shows whether it is left alone.
                        std::vector<std::uint32_t> words(count + 1, 0x12345678u);
                        form(bitmap.ScanLine(y) + 3 * left, count, top, words.data());
                        for (int x = 0; x < count; ++x)
                            ASSERT_EQ(words[x], WordOf(bitmap.Pixel(left + x, y), top))
                                << name << ": row " << y << ", from " << left << ", " << count << " pixels";
                        ASSERT_EQ(words[count], 0x12345678u) << name << ": written past the end";
                    }
    std::vector<std::uint32_t> words(kWidth);
    bitmap.RowAsWords(kHeight - 1, 0, kWidth, 0, words.data());
    EXPECT_EQ(words[kWidth - 1], WordOf(bitmap.Pixel(kWidth - 1, kHeight - 1), 0));
}

namespace {

// One layer's pixel over one screen word, from the definition.
std::uint32_t Blended(std::uint32_t under, picture::TColor colour, int cover) {
    if (cover == 0) return under;
    const auto channel = [&](int shift, int over) {
        const int u = (under >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround((u * (255.0 - cover) + over * cover) / 255)) << shift;
    };
    return (under & 0xFF000000) | channel(16, picture::RedOf(colour)) | channel(8, picture::GreenOf(colour)) |
           channel(0, picture::BlueOf(colour));
}

// Layers of bare stretches, opaque and see-through runs of one word (as fills and tags make
// them), and single pixels, a different mix in each.
void Scatter(TLayer& layer, std::mt19937& rng) {
    const picture::TColor colours[] = {picture::RGB(0, 158, 115), picture::RGB(204, 121, 167), picture::clBlack,
                                       picture::clWhite};
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width();) {
            const int run = 1 + static_cast<int>(rng() % 12);
            const int last = std::min(layer.Width() - 1, x + run - 1);
            switch (rng() % 4) {
            case 0: break;  // bare
            case 1: layer.Span(y, x, last, colours[rng() % 4], 255); break;
            case 2: layer.Span(y, x, last, colours[rng() % 4], 72); break;
            default:
                for (int i = x; i <= last; ++i)
                    layer.Set(i, y, colours[rng() % 4], static_cast<std::uint8_t>(rng() % 3 == 0 ? 0 : rng()));
            }
            x = last + 1;
        }
}

}  // namespace

// Stacks of one to six layers, deeper than the one pass takes too, over a picture whose
// words vary in runs (where a kept blend could be taken for a new one) and carry a top byte.
TEST(RowWords, TheLayersLaidOverARowAreTheExactBlendsLowestFirstAtEveryStartAndLength) {
    std::mt19937 rng(42);
    for (int depth = 1; depth <= 6; ++depth) {
        SCOPED_TRACE(depth);
        std::vector<std::unique_ptr<TLayer>> stack;
        for (int i = 0; i < depth; ++i) {
            stack.push_back(std::make_unique<TLayer>(kWidth, kHeight));
            Scatter(*stack.back(), rng);
            if (i > 0) stack.back()->SetBelow(stack[i - 1].get());
        }
        const TLayer& top = *stack.back();
        std::vector<std::uint32_t> picture(kWidth);
        for (int x = 0; x < kWidth; ++x) picture[x] = 0xFF000000u | (x / 5 % 2 ? 0xFFFFFFu : rng() & 0xFFFFFFu);
        for (int y = 0; y < kHeight; ++y)
            for (int left = 0; left < kWidth; ++left)
                for (int count = 0; left + count <= kWidth; ++count) {
                    std::vector<std::uint32_t> words(picture.begin() + left, picture.begin() + left + count);
                    top.Over(y, left, count, words.data());
                    for (int x = 0; x < count; ++x) {
                        std::uint32_t expected = picture[left + x];
                        for (const auto& layer : stack)
                            expected = Blended(expected, layer->ColourAt(left + x, y), layer->CoverAt(left + x, y));
                        ASSERT_EQ(words[x], expected) << "row " << y << ", from " << left << ", pixel " << x;
                    }
                }
    }
}

// A band is its rows one by one, written stride words apart and nothing between them.
TEST(RowWords, ABandIsItsRowsOneByOneAndLeavesTheWordsBetweenThemAlone) {
    std::mt19937 rng(7);
    const TBitmap bitmap = Noise(rng);
    TLayer below(kWidth, kHeight), layer(kWidth, kHeight);
    Scatter(below, rng);
    Scatter(layer, rng);
    layer.SetBelow(&below);
    const picture::TRect parts[] = {{0, 0, kWidth, kHeight}, {3, 1, 17, 2}, {36, 0, 1, 3}, {5, 2, 8, 1}};
    for (const picture::TRect& part : parts) {
        const int stride = part.Width() + 3;
        std::vector<std::uint32_t> band(static_cast<std::size_t>(stride) * part.Height(), 0x12345678u);
        bitmap.BandAsWords(part, 0xff000000u, band.data(), stride);
        layer.Over(part, band.data(), stride);
        for (int y = 0; y < part.Height(); ++y) {
            std::vector<std::uint32_t> row(part.Width());
            bitmap.RowAsWords(part.Top() + y, part.Left(), part.Width(), 0xff000000u, row.data());
            layer.Over(part.Top() + y, part.Left(), part.Width(), row.data());
            const auto at = band.begin() + static_cast<std::ptrdiff_t>(y) * stride;
            EXPECT_EQ(std::vector<std::uint32_t>(at, at + part.Width()), row) << "row " << y;
            EXPECT_EQ(std::vector<std::uint32_t>(at + part.Width(), at + stride),
                      std::vector<std::uint32_t>(3, 0x12345678u));
        }
    }
}

// The layers know which of their tiles are bare, so as to read no words there; after any
// sequence of writes and clears, at tiles whole and cut by the edge, what they lay over is
// still exactly what their pixels give.
TEST(RowWords, AfterAnySequenceOfWritesAndClearsTheLayersLayOverExactlyTheirPixels) {
    constexpr int kW = 37, kH = 21;
    std::mt19937 rng(2027);
    TLayer below(kW, kH), layer(kW, kH);
    layer.SetBelow(&below);
    const picture::TColor colours[] = {picture::RGB(0, 158, 115), picture::clBlack, picture::clWhite};
    const auto cover = [&] { return static_cast<std::uint8_t>(rng() % 3 == 0 ? 0 : rng() % 2 ? 255 : rng()); };
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(kW) * kH);
    for (std::uint32_t& w : picture) w = rng() & 0xFFFFFFu;
    for (int step = 0; step < 400; ++step) {
        TLayer& target = rng() % 3 == 0 ? below : layer;
        const int x = static_cast<int>(rng() % kW), y = static_cast<int>(rng() % kH);
        const int last = std::min(kW - 1, x + static_cast<int>(rng() % 20));
        switch (rng() % 4) {
        case 0: target.Set(x, y, colours[rng() % 3], cover()); break;
        case 1: target.Span(y, x, last, colours[rng() % 3], cover()); break;
        case 2: {
            std::vector<std::uint32_t> words(static_cast<std::size_t>(last - x + 1));
            for (std::uint32_t& w : words) w = rng() % 2 ? 0 : 0xFF000000u | colours[rng() % 3];
            target.Copy(y, x, words.data(), static_cast<int>(words.size()));
            break;
        }
        default: {
            picture::TDirtyTiles tiles(kW, kH);
            tiles.Add(picture::TRect(x, y, 1 + static_cast<int>(rng() % 20), 1 + static_cast<int>(rng() % 12)));
            target.Clear(tiles);
        }
        }
        std::vector<std::uint32_t> words = picture;
        layer.Over(picture::TRect(0, 0, kW, kH), words.data(), kW);
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                std::uint32_t expected = picture[static_cast<std::size_t>(py) * kW + px];
                for (const TLayer* l : {&below, &layer})
                    expected = Blended(expected, l->ColourAt(px, py), l->CoverAt(px, py));
                ASSERT_EQ(words[static_cast<std::size_t>(py) * kW + px], expected)
                    << "step " << step << ", pixel " << px << ", " << py;
            }
    }
}
