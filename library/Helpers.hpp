#ifndef QUARN_HELPERS_HPP
#define QUARN_HELPERS_HPP

#include <cstddef>
#include <iostream>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"

// Set operations on ascending vertex lists and the text output of small
// values. The set functions do not check that their input is sorted; repeated
// entries count as in the standard set algorithms. Results are appended to
// the caller's vector, which is never cleared.
namespace quarn {

// Appends the ascending union without the entries equal to excluded.
void set_union(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second, vertex_t excluded,
               std::vector<vertex_t> &result);

void set_intersection(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                      std::vector<vertex_t> &result);

// Appends the entries of first that second does not match.
void set_difference(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                    std::vector<vertex_t> &result);

// Writes the ascending union of two sorted ranges, leaving out excluded;
// equal entries are written once, from the first range.
template <typename InputIt1, typename InputIt2, typename T, typename OutputIt>
OutputIt filtered_set_union(InputIt1 first1, InputIt1 last1, InputIt2 first2, InputIt2 last2,
                            const T &excluded, OutputIt output) {
    while (first1 != last1 && first2 != last2) {
        if (*first1 < *first2) {
            if (!(*first1 == excluded)) {
                *output = *first1;
                ++output;
            }
            ++first1;
        } else if (*first2 < *first1) {
            if (!(*first2 == excluded)) {
                *output = *first2;
                ++output;
            }
            ++first2;
        } else {
            if (!(*first1 == excluded)) {
                *output = *first1;
                ++output;
            }
            ++first1;
            ++first2;
        }
    }
    for (; first1 != last1; ++first1) {
        if (!(*first1 == excluded)) {
            *output = *first1;
            ++output;
        }
    }
    for (; first2 != last2; ++first2) {
        if (!(*first2 == excluded)) {
            *output = *first2;
            ++output;
        }
    }
    return output;
}

// The number of entries common to two ascending ranges, repeated entries
// matched pairwise as in std::set_intersection.
template <typename It1, typename It2>
std::size_t set_intersection_size(It1 first1, It1 last1, It2 first2, It2 last2) {
    std::size_t count = 0;
    while (first1 != last1 && first2 != last2) {
        if (*first1 < *first2) {
            ++first1;
        } else if (*first2 < *first1) {
            ++first2;
        } else {
            ++count;
            ++first1;
            ++first2;
        }
    }
    return count;
}

// True when the two ascending ranges share a value. Counts both ranges first,
// then walks them by these counts.
template <typename It1, typename It2>
bool has_non_empty_set_intersection(It1 first1, It1 last1, It2 first2, It2 last2) {
    std::size_t count1 = 0;
    for (It1 it = first1; it != last1; ++it) {
        ++count1;
    }
    std::size_t count2 = 0;
    for (It2 it = first2; it != last2; ++it) {
        ++count2;
    }
    while (count1 > 0 && count2 > 0) {
        if (*first1 < *first2) {
            ++first1;
            --count1;
        } else if (*first2 < *first1) {
            ++first2;
            --count2;
        } else {
            return true;
        }
    }
    return false;
}

// (only in first, in both, only in second)
std::tuple<std::size_t, std::size_t, std::size_t> analyze_sets(const std::vector<vertex_t> &first,
                                                               const std::vector<vertex_t> &second);

// (only in first, only in second)
std::pair<std::size_t, std::size_t> compute_symmetric_difference_sizes(const std::vector<vertex_t> &first,
                                                                       const std::vector<vertex_t> &second);

// "true" or "false".
void print(bool value, std::ostream &stream = std::cout);

// The text in double quotes.
void print(const std::string &text, std::ostream &stream = std::cout);

// Keeps a string literal from binding to the bool form.
void print(const char *text, std::ostream &stream = std::cout);

// Hyperedge 3: std::vector [ 4, 2, 4 ] (SIZE: 3)
void print(const Hyperedge &hyperedge, std::ostream &stream = std::cout);

// One hyperedge per line, each line flushed.
void print(const FilteredHyperedgeCollection &collection, std::ostream &stream = std::cout);

// The same as print(collection, stream). Declared here rather than in std so
// that argument-dependent lookup finds it.
std::ostream &operator<<(std::ostream &stream, const FilteredHyperedgeCollection &collection);

} // namespace quarn

#endif
