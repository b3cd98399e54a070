// The min-cut ordering against a literal version that scans the parts and lists for every
// score, on random hypergraphs: the same order and the same lines.

#include "../solver/InstanceBuilder.hpp"

#include "Application.hpp"
#include "ordering/MinCutOrdering.hpp"

#include "Hyperedge.hpp"
#include "NamedMultiHypergraph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using quarn::Hyperedge;
using quarn::vertex_t;
using Vertices = std::vector<vertex_t>;
using Edges = std::vector<Hyperedge>;

// Works out the ordering by plain scans and borrows only the containment tests of the object it is
// compared with. `o` is a reference, so that object has to outlive this one; `out` gathers the
// lines of the whole recursion.
struct Literal {
    const ordering::MinCutOrdering& o;
    std::ostringstream out;

    bool in(const Vertices& S, vertex_t v) const { return std::find(S.begin(), S.end(), v) != S.end(); }

    // Orders V by splitting it in two and recursing into both parts. The edges of E lie inside V,
    // those of O come from the split one level up, and outerOnLeft names the part whose contact
    // with them counts towards the cut.
    Vertices rec(const Vertices& V, const Edges& E, const Edges& O, bool outerOnLeft) {
        const std::size_t n = V.size();
        if (n <= 1)
            return V;
        Vertices left, right;
        Edges leftEdges, rightEdges, crossing;
        int cut = 0;
        for (const Hyperedge& e : E) {
            bool tl = false, tr = false;
            for (vertex_t v : e) {
                // The first n / 2 distinct vertices met fill the left part. The right part gets
                // nothing before that, so no vertex lands in both.
                if (left.size() < n / 2) {
                    if (!in(left, v))
                        left.push_back(v);
                    tl = true;
                } else if (in(left, v)) {
                    tl = true;
                } else {
                    tr = true;
                    if (!in(right, v))
                        right.push_back(v);
                }
            }
            if (tl && tr) {
                crossing.push_back(e);
                ++cut;
            } else if (tl) {
                leftEdges.push_back(e);
            } else if (tr) {
                rightEdges.push_back(e);
            }
        }
        // Vertices without an edge go to the smaller part, to the right on a tie, and on the left
        // they are put in front: 1 2 3 4 without edges gives left 4 2 and right 1 3.
        for (vertex_t v : V)
            if (!in(left, v) && !in(right, v)) {
                if (left.size() < right.size())
                    left.insert(left.begin(), v);
                else
                    right.push_back(v);
            }
        for (const Hyperedge& e : O)
            if (o.edgeContained(outerOnLeft ? left : right, e))
                ++cut;
        // Starts from the present cut. An own edge is added if it would then touch both parts; a
        // crossing edge is taken off if v is its last vertex on the `from` side.
        auto score = [&](vertex_t v, const Vertices& from, const Vertices& to, const Edges& own, bool outer) {
            int s = cut;
            for (const Hyperedge& e : own)
                if (o.edgeContainedRemoved(from, v, e) && o.edgeContainedAdditional(to, v, e))
                    ++s;
            for (const Hyperedge& e : crossing)
                if (!o.edgeContainedRemoved(from, v, e))
                    --s;
            if (outer)
                for (const Hyperedge& e : O)
                    if (!o.edgeContainedRemoved(from, v, e))
                        --s;
            return s;
        };
        // The bound on the passes is needed, as three vertices never settle: one part always holds
        // a third, below 0.4. The clause 1 2 3 goes from {1}|{2 3} to {1 2}|{3}, {2}|{3 1} and {2
        // 3}|{1}, where the third pass ends it.
        for (std::size_t it = 0; it < n; ++it) {
            int sl = INT_MAX, sr = INT_MAX;
            vertex_t bl = 0, br = 0;
            for (vertex_t v : left) {
                int s = score(v, left, right, leftEdges, outerOnLeft);
                // On equal scores the first vertex in the part's present order wins, so where a
                // move inserts a vertex affects later choices.
                if (s < sl) {
                    sl = s;
                    bl = v;
                }
            }
            for (vertex_t v : right) {
                int s = score(v, right, left, rightEdges, !outerOnLeft);
                if (s < sr) {
                    sr = s;
                    br = v;
                }
            }
            const float N = static_cast<float>(n), L = static_cast<float>(left.size()),
                        R = static_cast<float>(right.size());
            auto toRight = [&] {
                left.erase(std::find(left.begin(), left.end(), bl));
                right.push_back(bl);
                cut = sl;
            };
            auto toLeft = [&] {
                right.erase(std::find(right.begin(), right.end(), br));
                left.push_back(br);
                cut = sr;
            };
            // Moves that lower the cut come first and must leave the giving part more than 0.4 of
            // n: with n = 10 a part of 6 may give one up, a part of 5 may not. The last two moves
            // restore balance at whatever cost.
            if ((L - 1) / N > 0.4f && sl <= sr && sl < cut)
                toRight();
            else if ((R - 1) / N > 0.4f && sr < sl && sr < cut)
                toLeft();
            else if (R / N < 0.4f)
                toRight();
            else if (L / N < 0.4f)
                toLeft();
            else
                break;
            // Rebuilt in the order of E, which matters beyond the scores: the next level fills its
            // left part by walking these lists.
            leftEdges.clear();
            rightEdges.clear();
            crossing.clear();
            for (const Hyperedge& e : E) {
                bool l = o.edgeContained(left, e), r = o.edgeContained(right, e);
                if (l && r)
                    crossing.push_back(e);
                else if (r)
                    rightEdges.push_back(e);
                else if (l)
                    leftEdges.push_back(e);
            }
        }
        auto line = [&](const char* label, const Vertices& vs) {
            out << label;
            for (vertex_t v : vs)
                out << v << ' ';
            out << '\n';
        };
        line("rec done: ", V);
        line(" L: ", left);
        line(" R: ", right);
        // For the left part the crossing edges continue on its right, for the right part on its
        // left, hence the two flags. O itself is not passed down.
        Vertices order = rec(left, leftEdges, crossing, true);
        Vertices tail = rec(right, rightEdges, crossing, false);
        order.insert(order.end(), tail.begin(), tail.end());
        return order;
    }
};

TEST(MinCutOrdering, MatchesTheLiteralScan) {
    // The fixed seed and plain remainders give the same instances with every standard library,
    // which its distributions would not.
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Names equal ids: variables 1..n in one prefix line.
        randomqbf::Qbf q;
        q.declared = 1 + static_cast<int>(rng() % 24);
        q.blocks = {{'e', {}}};
        for (int v = 1; v <= q.declared; ++v)
            q.blocks[0].second.push_back(v);
        for (int c = static_cast<int>(rng() % 30); c > 0; --c) {
            std::vector<int> clause;
            for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k)
                clause.push_back(1 + static_cast<int>(rng() % q.declared));
            q.clauses.push_back(clause);
        }
        Application app("tdqsat");
        auto hg = buildInstance(q, app);
        ordering::MinCutOrdering minCut(app, false);

        Literal literal{minCut, {}};
        Vertices V;
        for (vertex_t v : hg->vertices())
            V.push_back(v);
        Edges E;
        for (const Hyperedge& e : hg->hyperedges())
            E.push_back(e);
        Vertices expected = literal.rec(V, E, {}, true);
        // Turns the order into positions indexed by vertex id, with slot 0 unused: 2 4 3 1 becomes
        // 0 3 0 2 1.
        std::vector<int> positions(V.size() + 1, 0);
        for (std::size_t i = 0; i < expected.size(); ++i)
            positions[expected[i]] = static_cast<int>(i);

        ::testing::internal::CaptureStdout();
        std::vector<int> result = minCut.computeVertexOrder(hg, nullptr);
        std::string lines = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(positions, result);
        EXPECT_EQ(literal.out.str(), lines);
        ::testing::internal::CaptureStdout();
        // Compares the recursion's own order too; its lines are captured only to keep them out of
        // the test's output.
        EXPECT_EQ(expected, minCut.minCutRec(V, E, {}, true));
        ::testing::internal::GetCapturedStdout();
    }
}

} // namespace
