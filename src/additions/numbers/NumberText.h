#pragma once
// Numbers as text that reads back exactly: the shortest decimal that gives the same double.
#include <string>

std::string Shortest(double value);
// The same through printf, for a standard library without a shortest to_chars for doubles
// (the browser build's); Shortest uses it there.
std::string ShortestByPrintf(double value);
