/*
 * Checks that the two hypergraph factories build their products from an installed template object
 * and that they refuse unsuitable templates. Each factory is one shared instance, so a template
 * set in one test stays in place for the tests after it; the tests that replace it therefore
 * finish by installing a plain one again. The small subclasses at the top make it visible which
 * class a product has, or make a copy fail on purpose.
 */
#include "Hypergraph.hpp"
#include "HypergraphFactory.hpp"
#include "MultiHypergraph.hpp"
#include "MultiHypergraphFactory.hpp"

#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using quarn::ConstCollection;
using quarn::HypergraphFactory;
using quarn::MultiHypergraphFactory;
using quarn::vertex_t;

namespace {

// Copies the collection into a vector so that EXPECT_EQ compares content and order with a literal
// in one step.
template <typename T> std::vector<T> values(const ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// A template class of its own, to see which class the factory hands out.
class MarkedMultiHypergraph : public quarn::MultiHypergraph {
public:
    // Needed for the marking to work: an inherited clone() cannot know this class, so the typeid
    // checks on products would fail.
    MarkedMultiHypergraph *clone() const override { return new MarkedMultiHypergraph(*this); }
};

class MarkedHypergraph : public quarn::Hypergraph {
public:
    MarkedHypergraph *clone() const override { return new MarkedHypergraph(*this); }
};

// Hides its vertices, so that copying it fails at its first hyperedge.
class VertexHidingHypergraph : public quarn::MultiHypergraph {
public:
    using quarn::MultiHypergraph::MultiHypergraph;
    // Reports no vertices although the object was built with some. Code that copies through this
    // method creates a target without vertices, and the first hyperedge then names vertices the
    // target lacks.
    ConstCollection<vertex_t> vertices() const override {
        return ConstCollection<vertex_t>::getInstance(none_);
    }

private:
    std::vector<vertex_t> none_;
};

} // namespace

TEST(MultiHypergraphFactoryTest, ProductsAreIndependentCopiesOfTheTemplate) {
    MultiHypergraphFactory &factory = MultiHypergraphFactory::instance();
    EXPECT_EQ(&factory, &MultiHypergraphFactory::instance());
    std::unique_ptr<quarn::IMutableMultiHypergraph> first(factory.getMultiHypergraph());
    std::unique_ptr<quarn::IMutableMultiHypergraph> second(factory.getMultiHypergraph());
    ASSERT_NE(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<quarn::MultiHypergraph *>(first.get()));
    // A vertex added to one product must show up neither in its sibling nor in a product made
    // later. Either would mean shared state, or that the template itself was handed out.
    first->addVertex();
    EXPECT_EQ(0u, second->vertexCount());
    EXPECT_EQ(0u,
              std::unique_ptr<quarn::IMutableMultiHypergraph>(factory.getMultiHypergraph())->vertexCount());

    // Vertices are numbered from 1, so a size of 3 yields 1, 2, 3, and a size of 0 yields an empty
    // hypergraph.
    std::unique_ptr<quarn::IMutableMultiHypergraph> sized(factory.getMultiHypergraph(3));
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), values(sized->vertices()));
    EXPECT_EQ(0u, sized->edgeCount());
    EXPECT_EQ(0u,
              std::unique_ptr<quarn::IMutableMultiHypergraph>(factory.getMultiHypergraph(0))->vertexCount());

    // The descending order is deliberate: the copy has to keep {3, 1} as given, not a sorted
    // version.
    sized->addEdge(std::vector<vertex_t>{3, 1});
    std::unique_ptr<quarn::IMutableMultiHypergraph> copy(factory.getMultiHypergraph(*sized));
    EXPECT_NE(sized.get(), copy.get());
    EXPECT_EQ((std::vector<vertex_t>{3, 1}), copy->hyperedge(1).elements());

    // Access returns the same object, not a copy, for a mutable as well as for a const reference.
    EXPECT_EQ(first.get(), factory.accessMutableMultiHypergraph(*first));
    const quarn::IMultiHypergraph &readOnly = *first;
    EXPECT_EQ(first.get(), factory.accessMutableMultiHypergraph(readOnly));
    // This class does not offer the mutable multi-hypergraph interface, so the answer is a null
    // pointer, not an exception.
    quarn::Hypergraph notMutableMulti;
    EXPECT_EQ(nullptr, factory.accessMutableMultiHypergraph(notMutableMulti));
}

TEST(MultiHypergraphFactoryTest, FailedCopyLeaksNothing) {
    // The hyperedge itself is accepted here; only copying the object fails. Both factories are
    // expected to report the same MultiHypergraph::addEdge signature.
    VertexHidingHypergraph broken(2);
    broken.addEdge(std::vector<vertex_t>{1, 2, 1});
    expectThrowsWith<std::logic_error>(
        [&] { MultiHypergraphFactory::instance().getMultiHypergraph(broken); },
        "quarn::id_t quarn::MultiHypergraph::addEdge(const quarn::Hyperedge &)");
    expectThrowsWith<std::logic_error>(
        [&] { HypergraphFactory::instance().getHypergraph(broken); },
        "quarn::id_t quarn::MultiHypergraph::addEdge(const quarn::Hyperedge &)");
}

TEST(MultiHypergraphFactoryTest, TemplateReplacement) {
    MultiHypergraphFactory &factory = MultiHypergraphFactory::instance();
    const std::string message =
        "void quarn::MultiHypergraphFactory::setConstructionTemplate(quarn::IMutableMultiHypergraph *)";
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(nullptr); }, message);
    // A template has to be empty. This one lives on the stack, so the call must throw before the
    // factory keeps the pointer.
    quarn::MultiHypergraph withVertex(1);
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(&withVertex); }, message);
    // After the two refusals the previous template must still be in use.
    std::unique_ptr<quarn::IMutableMultiHypergraph> still(factory.getMultiHypergraph());
    EXPECT_EQ(typeid(quarn::MultiHypergraph), typeid(*still));

    // Kept as a raw pointer because the test passes it twice and never deletes it.
    auto *marked = new MarkedMultiHypergraph();
    factory.setConstructionTemplate(marked);
    std::unique_ptr<quarn::IMutableMultiHypergraph> product(factory.getMultiHypergraph(2));
    EXPECT_EQ(typeid(MarkedMultiHypergraph), typeid(*product));

    // The template already held: nothing happens, and it keeps working.
    factory.setConstructionTemplate(marked);
    std::unique_ptr<quarn::IMutableMultiHypergraph> again(factory.getMultiHypergraph());
    EXPECT_EQ(typeid(MarkedMultiHypergraph), typeid(*again));

    // Puts a plain template back for later tests in the same process.
    factory.setConstructionTemplate(new quarn::MultiHypergraph());
    std::unique_ptr<quarn::IMutableMultiHypergraph> plain(factory.getMultiHypergraph());
    EXPECT_EQ(typeid(quarn::MultiHypergraph), typeid(*plain));
}

TEST(HypergraphFactoryTest, ProductsAndTemplateReplacement) {
    HypergraphFactory &factory = HypergraphFactory::instance();
    EXPECT_EQ(&factory, &HypergraphFactory::instance());
    std::unique_ptr<quarn::IMutableHypergraph> sized(factory.getHypergraph(3));
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), values(sized->vertices()));
    EXPECT_EQ(0u, sized->edgeCount());
    EXPECT_EQ(0u, std::unique_ptr<quarn::IMutableHypergraph>(factory.getHypergraph(0))->vertexCount());

    std::unique_ptr<quarn::IMutableHypergraph> first(factory.getHypergraph());
    std::unique_ptr<quarn::IMutableHypergraph> second(factory.getHypergraph());
    first->addVertices(2);
    // The second call names the same vertices, so it returns the existing id 1 and the hyperedge
    // count stays at 1.
    EXPECT_EQ(1u, first->addEdge(1, 2));
    EXPECT_EQ(1u, first->addEdge(std::vector<vertex_t>{1, 2}));
    EXPECT_EQ(1u, first->edgeCount());
    EXPECT_EQ(0u, second->vertexCount());

    // Two equal hyperedges in the source stay two in the copy, although adding {1, 2} twice by
    // hand to a Hypergraph gives only one.
    quarn::MultiHypergraph multi(2);
    multi.addEdge(1, 2);
    multi.addEdge(1, 2);
    std::unique_ptr<quarn::IMutableHypergraph> fromMulti(factory.getHypergraph(multi));
    EXPECT_EQ(2u, fromMulti->edgeCount());
    std::unique_ptr<quarn::IMutableHypergraph> fromHypergraph(factory.getHypergraph(*first));
    EXPECT_EQ(1u, fromHypergraph->edgeCount());
    EXPECT_EQ(first.get(), factory.accessMutableHypergraph(*first));
    EXPECT_EQ(first.get(), factory.accessMutableHypergraph(static_cast<const quarn::IHypergraph &>(*first)));

    const std::string message =
        "void quarn::HypergraphFactory::setConstructionTemplate(quarn::IMutableHypergraph *)";
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(nullptr); }, message);
    // Refused because it has three vertices. The unique_ptr still owns it, so the factory must not
    // keep the pointer.
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(sized.get()); }, message);
    auto *marked = new MarkedHypergraph();
    factory.setConstructionTemplate(marked);
    // Setting the held template again must not destroy it, since the next product is cloned from
    // it.
    factory.setConstructionTemplate(marked);
    std::unique_ptr<quarn::IMutableHypergraph> product(factory.getHypergraph(*first));
    EXPECT_EQ(typeid(MarkedHypergraph), typeid(*product));
    EXPECT_EQ(1u, product->edgeCount());
    factory.setConstructionTemplate(new quarn::Hypergraph());
    EXPECT_EQ(typeid(quarn::Hypergraph),
              typeid(*std::unique_ptr<quarn::IMutableHypergraph>(factory.getHypergraph())));
}
