/*
 * Formats a double with std::to_chars, whatever the locale.
 */
#include "NumberText.h"

#include <array>
#include <charconv>

std::string Shortest(double value) {
    // Room enough: the longest result, like -2.2250738585072014e-308, takes 24 characters.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("?");
}
