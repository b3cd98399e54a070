#include "ordering/MinCutOrdering.hpp"

#include "NamedMultiHypergraph.hpp"
#include "Application.hpp"

#include <algorithm>
#include <climits>
#include <iostream>

namespace ordering {

namespace {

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

bool MinCutOrdering::edgeContained(const std::vector<quarn::vertex_t>& S, const quarn::Hyperedge& e) const {
    for (quarn::vertex_t w : e)
        if (contains(S, w))
            return true;
    return false;
}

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

    quarn::vertex_t maxId = 0;
    for (quarn::vertex_t v : V)
        maxId = std::max(maxId, v);
    Split scratch{hypergraph.get(), std::vector<char>(maxId + 1, NONE)};
    std::vector<quarn::vertex_t> order = recurse(scratch, V, E, {}, true);

    std::vector<int> result(hypergraph->vertexCount() + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        result.at(order[i]) = static_cast<int>(i);
    return result;
}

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
    auto hypergraph = app_.getInputHypergraph();
    Split scratch{hypergraph.get(), std::vector<char>(maxId + 1, NONE)};
    return recurse(scratch, V, E, O, outerOnLeft);
}

std::vector<quarn::vertex_t> MinCutOrdering::recurse(Split& s, const std::vector<quarn::vertex_t>& V,
                                                     const std::vector<quarn::Hyperedge>& E,
                                                     const std::vector<quarn::Hyperedge>& O,
                                                     bool outerOnLeft) const {
    const std::size_t n = V.size();
    if (n <= 1)
        return V;

    std::vector<quarn::vertex_t> leftPart, rightPart;
    std::vector<quarn::Hyperedge> leftEdges, rightEdges, crossingEdges;
    int cutValue = 0;

    // Initial split: the first half of the vertices met along the clauses goes left.
    const std::size_t half = n / 2;
    for (const quarn::Hyperedge& e : E) {
        bool touchLeft = false, touchRight = false;
        for (quarn::vertex_t v : e) {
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
        if (touchLeft && touchRight) {
            crossingEdges.push_back(e);
            ++cutValue;
        } else if (touchLeft) {
            leftEdges.push_back(e);
        } else if (touchRight) {
            rightEdges.push_back(e);
        }
    }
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
    for (const quarn::Hyperedge& e : O)
        if (s.touches(e, outerOnLeft ? LEFT : RIGHT))
            ++cutValue;

    // Score of moving v away from its part `from` into `to`.
    auto score = [&](quarn::vertex_t v, char from, char to, const std::vector<quarn::Hyperedge>& own,
                     bool countOuter) {
        int result = cutValue;
        for (const quarn::Hyperedge& e : own)
            if (s.touchesWithout(e, v, from) && (s.touches(e, to) || Split::has(e, v)))
                ++result;
        for (const quarn::Hyperedge& e : crossingEdges)
            if (!s.touchesWithout(e, v, from))
                --result;
        if (countOuter)
            for (const quarn::Hyperedge& e : O)
                if (!s.touchesWithout(e, v, from))
                    --result;
        return result;
    };
    auto move = [&](quarn::vertex_t v, std::vector<quarn::vertex_t>& from, std::vector<quarn::vertex_t>& to,
                    char toSide) {
        from.erase(std::find(from.begin(), from.end(), v));
        to.push_back(v);
        s.side[v] = toSide;
    };

    const float N = static_cast<float>(n);
    const float limit = 0.4f;
    for (std::size_t iteration = 0; iteration < n; ++iteration) {
        int scoreLeft = INT_MAX, scoreRight = INT_MAX;
        quarn::vertex_t bestLeft = 0, bestRight = 0;
        for (quarn::vertex_t v : leftPart) {
            int sc = score(v, LEFT, RIGHT, leftEdges, outerOnLeft);
            if (sc < scoreLeft) {
                scoreLeft = sc;
                bestLeft = v;
            }
        }
        for (quarn::vertex_t v : rightPart) {
            int sc = score(v, RIGHT, LEFT, rightEdges, !outerOnLeft);
            if (sc < scoreRight) {
                scoreRight = sc;
                bestRight = v;
            }
        }
        const float L = static_cast<float>(leftPart.size());
        const float R = static_cast<float>(rightPart.size());
        if ((L - 1) / N > limit && scoreLeft <= scoreRight && scoreLeft < cutValue) {
            move(bestLeft, leftPart, rightPart, RIGHT);
            cutValue = scoreLeft;
        } else if ((R - 1) / N > limit && scoreRight < scoreLeft && scoreRight < cutValue) {
            move(bestRight, rightPart, leftPart, LEFT);
            cutValue = scoreRight;
        } else if (R / N < limit) {
            move(bestLeft, leftPart, rightPart, RIGHT);
            cutValue = scoreLeft;
        } else if (L / N < limit) {
            move(bestRight, rightPart, leftPart, LEFT);
            cutValue = scoreRight;
        } else {
            break;
        }
        leftEdges.clear();
        rightEdges.clear();
        crossingEdges.clear();
        for (const quarn::Hyperedge& e : E) {
            bool inLeft = s.touches(e, LEFT), inRight = s.touches(e, RIGHT);
            if (inLeft && inRight)
                crossingEdges.push_back(e);
            else if (inRight)
                rightEdges.push_back(e);
            else if (inLeft)
                leftEdges.push_back(e);
        }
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

    for (quarn::vertex_t v : V)
        s.side[v] = NONE;
    std::vector<quarn::vertex_t> order = recurse(s, leftPart, leftEdges, crossingEdges, true);
    std::vector<quarn::vertex_t> rightOrder = recurse(s, rightPart, rightEdges, crossingEdges, false);
    order.insert(order.end(), rightOrder.begin(), rightOrder.end());
    return order;
}

} // namespace ordering
