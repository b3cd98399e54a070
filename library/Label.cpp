/*
 * Prints a bool vector as one sign per entry: true, false, true gives +-+.
 */
#include "Label.hpp"

namespace std {

std::ostream &operator<<(std::ostream &stream, const std::vector<bool> &value) {
    for (bool entry : value) {
        stream << (entry ? '+' : '-');
    }
    return stream;
}

} // namespace std
