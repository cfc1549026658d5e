#pragma once
// Numbers as text that reads back exactly: the shortest decimal that gives the same double.
#include <string>

std::string Shortest(double value);
