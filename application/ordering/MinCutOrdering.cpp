/*
 * Orders the vertices by splitting them again and again into two parts of similar size, trying to
 * let few hyperedges cross, and by putting the left part's order before the right's.
 * computeVertexOrder() and minCutRec() set up one Split and start recurse(), which makes a first
 * split along the edges, improves it by moving single vertices, and calls itself on both parts.
 * Edges inside one part go down as E, while cut edges go to both parts as O and still influence
 * the next split.
 */
#include "ordering/MinCutOrdering.hpp"

#include "NamedMultiHypergraph.hpp"
#include "Application.hpp"

#include <algorithm>
#include <climits>
#include <iostream>

namespace ordering {

namespace {

// LEFT and RIGHT are separate bits, so an edge that touches both has the class LEFT | RIGHT = 3.
enum Side : char { NONE = 0, LEFT = 1, RIGHT = 2 };

bool contains(const std::vector<quarn::vertex_t>& S, quarn::vertex_t v) {
    return std::find(S.begin(), S.end(), v) != S.end();
}

} // namespace

// Scratch shared by all calls of one bisection: side[v] is v's part in the running call and NONE
// for every other vertex (each call clears its own vertices before it recurses).
struct MinCutOrdering::Split {
    const quarn::NamedMultiHypergraph<std::string, std::string>* names;
    std::vector<char> side;
    std::vector<std::size_t> local;  // index of v in the running call's vertex list

    bool touches(const quarn::Hyperedge& e, char s) const {
        for (quarn::vertex_t w : e)
            if (side[w] == s)
                return true;
        return false;
    }
    bool touchesWithout(const quarn::Hyperedge& e, quarn::vertex_t v, char s) const {
        for (quarn::vertex_t w : e)
            if (w != v && side[w] == s)
                return true;
        return false;
    }
    static bool has(const quarn::Hyperedge& e, quarn::vertex_t v) {
        for (quarn::vertex_t w : e)
            if (w == v)
                return true;
        return false;
    }
};

MinCutOrdering::MinCutOrdering(Application& app, bool isDefault)
    : Ordering(app, "min-cut", "Min cut ordering", isDefault) {}

// One shared vertex is enough: with S = {1, 2} the edge (2, 5) gives true. An edge without
// vertices gives false.
bool MinCutOrdering::edgeContained(const std::vector<quarn::vertex_t>& S, const quarn::Hyperedge& e) const {
    for (quarn::vertex_t w : e)
        if (contains(S, w))
            return true;
    return false;
}

// Answers as edgeContained() would if v were not in S: with S = {1, 2} and v = 2 the edge (2, 5)
// gives false.
bool MinCutOrdering::edgeContainedRemoved(const std::vector<quarn::vertex_t>& S, quarn::vertex_t v,
                                          const quarn::Hyperedge& e) const {
    for (quarn::vertex_t w : e)
        if (w != v && contains(S, w))
            return true;
    return false;
}

bool MinCutOrdering::edgeContainedAdditional(const std::vector<quarn::vertex_t>& S, quarn::vertex_t v,
                                             const quarn::Hyperedge& e) const {
    return edgeContained(S, e) || Split::has(e, v);
}

std::vector<int> MinCutOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    std::vector<quarn::vertex_t> V;
    for (quarn::vertex_t v : hypergraph->vertices())
        V.push_back(v);
    std::vector<quarn::Hyperedge> E;
    for (const quarn::Hyperedge& e : hypergraph->hyperedges())
        E.push_back(e);

    // The scratch vectors are indexed by vertex id, so they need maxId + 1 entries.
    quarn::vertex_t maxId = 0;
    for (quarn::vertex_t v : V)
        maxId = std::max(maxId, v);
    Split scratch{hypergraph.get(), std::vector<char>(maxId + 1, NONE), std::vector<std::size_t>(maxId + 1, 0)};
    std::vector<quarn::vertex_t> order = recurse(scratch, V, E, {}, true);

    std::vector<int> result(hypergraph->vertexCount() + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        result.at(order[i]) = static_cast<int>(i);
    return result;
}

// Runs the same bisection on sets given by the caller. The vertices of E must lie in V, because
// the first split places every vertex it meets in E. O may reach outside V, so the largest id is
// taken over the edges too.
std::vector<quarn::vertex_t> MinCutOrdering::minCutRec(const std::vector<quarn::vertex_t>& V,
                                                       const std::vector<quarn::Hyperedge>& E,
                                                       const std::vector<quarn::Hyperedge>& O,
                                                       bool outerOnLeft) const {
    quarn::vertex_t maxId = 0;
    for (quarn::vertex_t v : V)
        maxId = std::max(maxId, v);
    for (const auto* list : {&E, &O})
        for (const quarn::Hyperedge& e : *list)
            for (quarn::vertex_t w : e)
                maxId = std::max(maxId, w);
    // Split keeps only a raw pointer to the hypergraph, so this local has to live until recurse()
    // returns.
    auto hypergraph = app_.getInputHypergraph();
    Split scratch{hypergraph.get(), std::vector<char>(maxId + 1, NONE), std::vector<std::size_t>(maxId + 1, 0)};
    return recurse(scratch, V, E, O, outerOnLeft);
}

std::vector<quarn::vertex_t> MinCutOrdering::recurse(Split& s, const std::vector<quarn::vertex_t>& V,
                                                     const std::vector<quarn::Hyperedge>& E,
                                                     const std::vector<quarn::Hyperedge>& O,
                                                     bool outerOnLeft) const {
    const std::size_t n = V.size();
    // Ends the recursion. From n = 2 on both parts get at least one vertex, so each nested call
    // works on fewer vertices than this one.
    if (n <= 1)
        return V;

    std::vector<quarn::vertex_t> leftPart, rightPart;
    std::vector<char> edgeClass(E.size(), NONE);  // LEFT only, RIGHT only, or BOTH
    const char BOTH = LEFT | RIGHT;
    int cutValue = 0;

    // Initial split: the first half of the vertices met along the clauses goes left.
    const std::size_t half = n / 2;
    // With n = 5, half is 2: a first edge (1, 2, 3) sends 1 and 2 left and 3 right, and counts as
    // cut. side tells whether a vertex met again already has its place.
    for (std::size_t i = 0; i < E.size(); ++i) {
        bool touchLeft = false, touchRight = false;
        for (quarn::vertex_t v : E[i]) {
            if (leftPart.size() < half) {
                if (s.side[v] != LEFT) {
                    leftPart.push_back(v);
                    s.side[v] = LEFT;
                }
                touchLeft = true;
            } else if (s.side[v] == LEFT) {
                touchLeft = true;
            } else {
                touchRight = true;
                if (s.side[v] != RIGHT) {
                    rightPart.push_back(v);
                    s.side[v] = RIGHT;
                }
            }
        }
        edgeClass[i] = static_cast<char>((touchLeft ? LEFT : NONE) | (touchRight ? RIGHT : NONE));
        if (touchLeft && touchRight)
            ++cutValue;
    }
    // Vertices found in no edge go to the smaller part, or right on a tie; they even out the sizes
    // and cannot change cutValue.
    for (quarn::vertex_t v : V) {
        if (s.side[v] != NONE)
            continue;
        if (leftPart.size() < rightPart.size()) {
            leftPart.insert(leftPart.begin(), v);
            s.side[v] = LEFT;
        } else {
            rightPart.push_back(v);
            s.side[v] = RIGHT;
        }
    }
    // For a left part, the rest of an outer edge lies to the right, so the edge spans this split
    // if it reaches the LEFT half. A right part is the mirror case.
    for (const quarn::Hyperedge& e : O)
        if (s.touches(e, outerOnLeft ? LEFT : RIGHT))
            ++cutValue;

    // Incidences with multiplicities and per-edge counts of entries on each side, so that a
    // vertex is scored from its own edges only. An edge without v still touches the part it
    // touched; only edges through v can change their status when v moves.
    std::vector<std::vector<std::pair<std::size_t, int>>> incE(n), incO(n);
    for (std::size_t k = 0; k < n; ++k)
        s.local[V[k]] = k;
    auto incidences = [&](const std::vector<quarn::Hyperedge>& edges, std::vector<std::vector<std::pair<std::size_t, int>>>& inc,
                          std::vector<int>& leftCount, std::vector<int>& rightCount) {
        leftCount.assign(edges.size(), 0);
        rightCount.assign(edges.size(), 0);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            for (quarn::vertex_t w : edges[i]) {
                if (s.side[w] == LEFT)
                    ++leftCount[i];
                else if (s.side[w] == RIGHT)
                    ++rightCount[i];
                // Outer edges may hold vertices outside V. Their side is NONE and their local
                // index may come from another call, so they must be skipped before inc is indexed.
                if (s.side[w] == NONE)
                    continue;
                auto& list = inc[s.local[w]];
                // Edges are visited in ascending i, so a repeated entry can only match the last
                // item. Edge (4, 4, 7) gives vertex 4 the item (i, 2).
                if (!list.empty() && list.back().first == i)
                    ++list.back().second;
                else
                    list.emplace_back(i, 1);
            }
        }
    };
    std::vector<int> leftE, rightE, leftO, rightO;
    incidences(E, incE, leftE, rightE);
    incidences(O, incO, leftO, rightO);
    auto count = [&](char side, std::vector<int>& l, std::vector<int>& r) -> std::vector<int>& {
        return side == LEFT ? l : r;
    };
    int outerUntouchedLeft = 0, outerUntouchedRight = 0;
    for (std::size_t i = 0; i < O.size(); ++i) {
        outerUntouchedLeft += leftO[i] == 0;
        outerUntouchedRight += rightO[i] == 0;
    }

    auto score = [&](quarn::vertex_t v, char from, bool countOuter) {
        const std::size_t k = s.local[v];
        std::vector<int>& fromE = count(from, leftE, rightE);
        int result = cutValue;
        // An edge wholly on v's side becomes cut if other vertices stay there; a cut edge stops
        // being cut if v was its last vertex there. For v = 1 on the left, edge (1, 2) with 2 also
        // left adds 1, and edge (1, 3) with 3 on the right takes 1 off.
        for (auto [i, occurrences] : incE[k]) {
            if (edgeClass[i] == from && fromE[i] > occurrences)
                ++result;
            else if (edgeClass[i] == BOTH && fromE[i] == occurrences)
                --result;
        }
        if (countOuter) {
            std::vector<int>& fromO = count(from, leftO, rightO);
            result -= from == LEFT ? outerUntouchedLeft : outerUntouchedRight;
            for (auto [i, occurrences] : incO[k])
                if (fromO[i] == occurrences)
                    --result;
        }
        return result;
    };
    // Keeps side, the counts and the edge classes in step with the parts, so the next round needs
    // no recount. cutValue is left to the caller.
    auto move = [&](quarn::vertex_t v, std::vector<quarn::vertex_t>& from, std::vector<quarn::vertex_t>& to,
                    char toSide) {
        from.erase(std::find(from.begin(), from.end(), v));
        to.push_back(v);
        const char fromSide = toSide == LEFT ? RIGHT : LEFT;
        s.side[v] = toSide;
        const std::size_t k = s.local[v];
        for (auto [i, occurrences] : incE[k]) {
            count(fromSide, leftE, rightE)[i] -= occurrences;
            count(toSide, leftE, rightE)[i] += occurrences;
            edgeClass[i] = static_cast<char>((leftE[i] > 0 ? LEFT : NONE) | (rightE[i] > 0 ? RIGHT : NONE));
        }
        for (auto [i, occurrences] : incO[k]) {
            std::vector<int>& f = count(fromSide, leftO, rightO);
            std::vector<int>& t = count(toSide, leftO, rightO);
            int& untouchedFrom = fromSide == LEFT ? outerUntouchedLeft : outerUntouchedRight;
            int& untouchedTo = toSide == LEFT ? outerUntouchedLeft : outerUntouchedRight;
            // The target is tested before its count grows and the source after its count shrinks;
            // otherwise a first or last entry on a side would be missed.
            untouchedTo -= t[i] == 0;
            f[i] -= occurrences;
            t[i] += occurrences;
            untouchedFrom += f[i] == 0;
        }
    };

    const float N = static_cast<float>(n);
    const float limit = 0.4f;
    // The cap is needed: with n = 3 one part always holds 1 / 3 < 0.4 of the vertices, so the two
    // balancing branches keep undoing each other until the rounds run out.
    for (std::size_t iteration = 0; iteration < n; ++iteration) {
        int scoreLeft = INT_MAX, scoreRight = INT_MAX;
        quarn::vertex_t bestLeft = 0, bestRight = 0;
        for (quarn::vertex_t v : leftPart) {
            int sc = score(v, LEFT, outerOnLeft);
            if (sc < scoreLeft) {
                scoreLeft = sc;
                bestLeft = v;
            }
        }
        for (quarn::vertex_t v : rightPart) {
            int sc = score(v, RIGHT, !outerOnLeft);
            if (sc < scoreRight) {
                scoreRight = sc;
                bestRight = v;
            }
        }
        const float L = static_cast<float>(leftPart.size());
        const float R = static_cast<float>(rightPart.size());
        // A move for a better score needs a strictly lower value and a giving part that stays
        // above the limit: with n = 10 it must hold at least 6 vertices, as (5 - 1) / 10 is not
        // above 0.4.
        if ((L - 1) / N > limit && scoreLeft <= scoreRight && scoreLeft < cutValue) {
            move(bestLeft, leftPart, rightPart, RIGHT);
            cutValue = scoreLeft;
        } else if ((R - 1) / N > limit && scoreRight < scoreLeft && scoreRight < cutValue) {
            move(bestRight, rightPart, leftPart, LEFT);
            cutValue = scoreRight;
        } else if (R / N < limit) {
            // A part below the limit is refilled even if the score rises.
            move(bestLeft, leftPart, rightPart, RIGHT);
            cutValue = scoreLeft;
        } else if (L / N < limit) {
            move(bestRight, rightPart, leftPart, LEFT);
            cutValue = scoreRight;
        } else {
            break;
        }
    }

    std::vector<quarn::Hyperedge> leftEdges, rightEdges, crossingEdges;
    // Edges without vertices have class NONE and are dropped. The nested calls receive only the
    // edges cut at this split as O, not the O of this call.
    for (std::size_t i = 0; i < E.size(); ++i) {
        if (edgeClass[i] == BOTH)
            crossingEdges.push_back(E[i]);
        else if (edgeClass[i] == RIGHT)
            rightEdges.push_back(E[i]);
        else if (edgeClass[i] == LEFT)
            leftEdges.push_back(E[i]);
    }

    auto printNames = [&](const char* label, const std::vector<quarn::vertex_t>& vertices) {
        std::cout << label;
        for (quarn::vertex_t v : vertices)
            std::cout << s.names->vertexName(v) << ' ';
        std::cout << std::endl;
    };
    printNames("rec done: ", V);
    printNames(" L: ", leftPart);
    printNames(" R: ", rightPart);

    // A crossing edge holds vertices of both parts, so without this reset the left call would take
    // those of the right part for its own.
    for (quarn::vertex_t v : V)
        s.side[v] = NONE;
    std::vector<quarn::vertex_t> order = recurse(s, leftPart, leftEdges, crossingEdges, true);
    // The left call has put its sides back to NONE by now, so both calls can share s.
    std::vector<quarn::vertex_t> rightOrder = recurse(s, rightPart, rightEdges, crossingEdges, false);
    order.insert(order.end(), rightOrder.begin(), rightOrder.end());
    return order;
}

} // namespace ordering
