/*
 * Checks two factories that each hold a template object and hand out new algorithms cloned from
 * it. A null template is refused with a logic_error and the held one stays in use; a non-null
 * template passes into the factory's ownership. The tests work on the objects returned by
 * instance(), so a template installed by one test can still be held when the next one runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConnectedComponentAlgorithmFactory.hpp"
#include "DepthFirstConnectedComponentAlgorithm.hpp"
#include "HeuristicSetCoverAlgorithm.hpp"
#include "SetCoverAlgorithmFactory.hpp"
#include "ThrowsWith.hpp"

TEST(AlgorithmFactoryTest, NullTemplateIsRefusedAndTheOldOneKept) {
    auto &components = quarn::ConnectedComponentAlgorithmFactory::instance();
    expectThrowsWith<std::logic_error>([&] { components.setConstructionTemplate(nullptr); },
                                       "void quarn::ConnectedComponentAlgorithmFactory::setConstructionTemplate("
                                       "quarn::IConnectedComponentAlgorithm *)");
    // Fetched after the refusal, so the cast shows that the held template still works. The caller
    // owns the returned object.
    std::unique_ptr<quarn::IConnectedComponentAlgorithm> component(components.getConnectedComponentAlgorithm());
    EXPECT_NE(nullptr, dynamic_cast<quarn::DepthFirstConnectedComponentAlgorithm *>(component.get()));

    auto &covers = quarn::SetCoverAlgorithmFactory::instance();
    expectThrowsWith<std::logic_error>(
        [&] { covers.setConstructionTemplate(nullptr); },
        "void quarn::SetCoverAlgorithmFactory::setConstructionTemplate(quarn::ISetCoverAlgorithm *)");
    std::unique_ptr<quarn::ISetCoverAlgorithm> cover(covers.getSetCoverAlgorithm());
    EXPECT_NE(nullptr, dynamic_cast<quarn::HeuristicSetCoverAlgorithm *>(cover.get()));
}

TEST(AlgorithmFactoryTest, InstalledTemplateIsClonedAndHeldOnce) {
    auto &components = quarn::ConnectedComponentAlgorithmFactory::instance();
    // Same class as the first test expects, so the two tests pass in either order.
    auto *installed = new quarn::DepthFirstConnectedComponentAlgorithm();
    components.setConstructionTemplate(installed);
    components.setConstructionTemplate(installed); // the held template again: no double delete
    std::unique_ptr<quarn::IConnectedComponentAlgorithm> a(components.getConnectedComponentAlgorithm());
    std::unique_ptr<quarn::IConnectedComponentAlgorithm> b(components.getConnectedComponentAlgorithm());
    EXPECT_NE(a.get(), b.get());
    // The result must be a clone: were it the template itself, both the factory and the unique_ptr
    // would delete it.
    EXPECT_NE(static_cast<quarn::IConnectedComponentAlgorithm *>(installed), a.get());

    auto &covers = quarn::SetCoverAlgorithmFactory::instance();
    auto *cover = new quarn::HeuristicSetCoverAlgorithm();
    covers.setConstructionTemplate(cover);
    covers.setConstructionTemplate(cover);
    std::unique_ptr<quarn::ISetCoverAlgorithm> c(covers.getSetCoverAlgorithm());
    EXPECT_NE(static_cast<quarn::ISetCoverAlgorithm *>(cover), c.get());
}
