#pragma once

#include <stdexcept>

#include "Types.hpp"

// Ends the run early with an answer that is already known (an empty instance,
// an empty clause, a failed intermediate check).
class AbortException : public std::runtime_error {
public:
    AbortException(const char *message, RESULT result) : std::runtime_error(message), result(result) {}

    RESULT result;
};
