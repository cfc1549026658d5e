#pragma once
// The floating-point errors of the program's arithmetic. Division by zero, invalid
// operations and overflow stop the computation with one of these instead of letting an
// infinity or a not-a-number travel on into a picture.
#include <stdexcept>

namespace numeric {

class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FloatDivideByZero : public FloatError {
public:
    FloatDivideByZero() : FloatError("Floating point division by zero") {}
};

class FloatInvalidOperation : public FloatError {
public:
    FloatInvalidOperation() : FloatError("Invalid floating point operation") {}
};

class FloatOverflow : public FloatError {
public:
    FloatOverflow() : FloatError("Floating point overflow") {}
};

}  // namespace numeric
