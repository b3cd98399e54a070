/*
 * Builds the hypergraph and quantifier sequence of a QBF directly in an Application, without
 * parsing text. Vertices and edges go in first; the levels computed by prefixOf are then attached
 * by looking up each vertex name as a variable number.
 */
#ifndef TEST_APPLICATION_SOLVER_INSTANCEBUILDER_HPP
#define TEST_APPLICATION_SOLVER_INSTANCEBUILDER_HPP

#include "RandomQbf.hpp"

#include "Application.hpp"
#include "Types.hpp"

#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"

#include <memory>
#include <string>
#include <vector>

// Puts a QBF into the application as the reader would: vertices named by their numbers in
// order of first appearance, "level" and "signs" labels, the quantifier sequence ended by 0.
inline std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>
buildInstance(const randomqbf::Qbf& q, Application& app) {
    auto hg = std::make_shared<quarn::NamedMultiHypergraph<std::string, std::string>>();
    const randomqbf::Prefix prefix = randomqbf::prefixOf(q);
    // Called again for variables already seen; relies on insertVertex returning the existing id.
    auto vertex = [&](int variable) { return hg->insertVertex(std::to_string(variable)).first; };
    auto addClause = [&](const std::vector<int>& c) {
        std::vector<quarn::vertex_t> vs;
        // Parallel to vs: the clause {3, -5} gives true, false.
        std::vector<bool> signs;
        for (int l : c) {
            vs.push_back(vertex(std::abs(l)));
            signs.push_back(l > 0);
        }
        quarn::id_t id = hg->addEdge(vs);
        hg->setEdgeLabel("signs", id, new quarn::Label<std::vector<bool>>(signs));
    };
    // Insertion order fixes the ids. Inserting the blocks before the remaining clauses also gives
    // variables that occur in no clause a vertex.
    if (!q.early.empty())
        addClause(q.early);
    for (const auto& block : q.blocks)
        for (int v : block.second)
            vertex(v);
    for (const auto& c : q.clauses)
        addClause(c);
    for (quarn::vertex_t v : hg->vertices())
        hg->setVertexLabel("level", v, new quarn::Label<int>(prefix.level.at(std::stoi(hg->vertexName(v)))));
    std::vector<NTYPE> sequence;
    for (char t : prefix.levelType)
        sequence.push_back(t == 'e' ? EXISTENTIAL : UNIVERSAL);
    sequence.push_back(LEAF);
    app.setQuantifierSequence(sequence);
    app.setInputHypergraph(hg);
    return hg;
}

#endif
