/*
 * Combines ascending vertex lists by walking both with one index each and advancing past the
 * smaller entry, or past both when equal, so each operation is linear in the two lengths. result
 * must not be one of the input lists, because appending would change the list being read. The
 * print overloads write small values and hyperedges as text, and the collection forms build on the
 * one for a single hyperedge.
 */
#include "Helpers.hpp"

namespace quarn {

namespace {

void appendUnlessExcluded(vertex_t vertex, vertex_t excluded, std::vector<vertex_t> &result) {
    if (vertex != excluded) {
        result.push_back(vertex);
    }
}

// Appends the rest of a list; when its first entry is above excluded, all of
// it is, and no entry needs a test.
void appendRest(const std::vector<vertex_t> &list, std::size_t index, vertex_t excluded,
                std::vector<vertex_t> &result) {
    if (index < list.size() && list[index] > excluded) {
        result.insert(result.end(), list.begin() + static_cast<std::ptrdiff_t>(index), list.end());
        return;
    }
    for (; index < list.size(); ++index) {
        appendUnlessExcluded(list[index], excluded, result);
    }
}

} // namespace

// With first {1, 3, 5}, second {3, 4} and excluded 4: 1 is appended, 3 is appended once and both
// indices move, 4 is skipped, and 5 comes from appendRest, which copies it untested because 5 > 4.
void set_union(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second, vertex_t excluded,
               std::vector<vertex_t> &result) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] < second[j]) {
            appendUnlessExcluded(first[i++], excluded, result);
        } else if (first[i] == second[j]) {
            appendUnlessExcluded(first[i++], excluded, result);
            ++j;
        } else {
            appendUnlessExcluded(second[j++], excluded, result);
        }
    }
    // The loop ends when one list is used up, so at most one of these calls appends anything.
    appendRest(first, i, excluded, result);
    appendRest(second, j, excluded, result);
}

// Each match uses up one entry of both lists: {2, 2, 3} and {2, 3} give {2, 3}, not {2, 2, 3}.
void set_intersection(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                      std::vector<vertex_t> &result) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] < second[j]) {
            ++i;
        } else if (first[i] == second[j]) {
            result.push_back(first[i]);
            ++i;
            ++j;
        } else {
            ++j;
        }
    }
}

// A match cancels one entry on each side, so {2, 2, 5} minus {2} leaves {2, 5}.
void set_difference(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                    std::vector<vertex_t> &result) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] < second[j]) {
            result.push_back(first[i++]);
        } else if (first[i] == second[j]) {
            ++i;
            ++j;
        } else {
            ++j;
        }
    }
    result.insert(result.end(), first.begin() + static_cast<std::ptrdiff_t>(i), first.end());
}

// For {1, 2, 4} and {2, 3} the loop counts 1, then the shared 2, then 3; the leftover 4 is added
// afterwards, which gives (2, 1, 1).
std::tuple<std::size_t, std::size_t, std::size_t> analyze_sets(const std::vector<vertex_t> &first,
                                                               const std::vector<vertex_t> &second) {
    std::size_t onlyFirst = 0;
    std::size_t both = 0;
    std::size_t onlySecond = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] < second[j]) {
            ++onlyFirst;
            ++i;
        } else if (second[j] < first[i]) {
            ++onlySecond;
            ++j;
        } else {
            ++both;
            ++i;
            ++j;
        }
    }
    onlyFirst += first.size() - i;
    onlySecond += second.size() - j;
    return std::make_tuple(onlyFirst, both, onlySecond);
}

std::pair<std::size_t, std::size_t> compute_symmetric_difference_sizes(const std::vector<vertex_t> &first,
                                                                       const std::vector<vertex_t> &second) {
    const auto counts = analyze_sets(first, second);
    return std::make_pair(std::get<0>(counts), std::get<2>(counts));
}

void print(bool value, std::ostream &stream) { stream << (value ? "true" : "false"); }

void print(const std::string &text, std::ostream &stream) { stream << '"' << text << '"'; }

// text must not be null, since a std::string is built from it.
void print(const char *text, std::ostream &stream) { print(std::string(text), stream); }

void print(const Hyperedge &hyperedge, std::ostream &stream) {
    stream << "Hyperedge " << hyperedge.id() << ": std::vector ";
    // An empty hyperedge ends after the marker, without brackets or a size.
    if (hyperedge.empty()) {
        stream << "<EMPTY>";
        return;
    }
    stream << "[ ";
    bool first = true;
    for (vertex_t vertex : hyperedge) {
        if (!first) {
            stream << ", ";
        }
        stream << vertex;
        first = false;
    }
    stream << " ] (SIZE: " << hyperedge.size() << ")";
}

void print(const FilteredHyperedgeCollection &collection, std::ostream &stream) {
    for (const Hyperedge &hyperedge : collection) {
        print(hyperedge, stream);
        stream << std::endl;
    }
}

std::ostream &operator<<(std::ostream &stream, const FilteredHyperedgeCollection &collection) {
    print(collection, stream);
    return stream;
}

} // namespace quarn
