#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "Application.hpp"

#if defined(NDEBUG) && !defined(TDQSAT_SANITIZED)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Debug and sanitizer builds keep the allocator's settings and free everything at the end,
// so that leak checks see it all.
#if defined(NDEBUG) && !defined(TDQSAT_SANITIZED)
// Lets the heap use huge pages. A large instance fills hundreds of megabytes with small
// blocks; with 4 KiB pages a good part of the run goes to page faults and TLB misses. The heap
// is extended once by a large pad of address space (only the pages touched later take memory),
// which is marked for huge pages. Blocks up to 32 MiB then come from the heap, and the heap is
// not trimmed below the marked part (it would grow back unmarked). Later extensions are small
// again, so a limit on the address space is reached no earlier than without the pad. Where
// the pad cannot be had, the allocator keeps its usual settings.
void useHugePages() {
    constexpr std::size_t PAD = std::size_t(1) << 30;
    constexpr int USUAL = 128 << 10; // the allocator's usual pad and thresholds
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, static_cast<int>(PAD));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(PAD));
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    void *volatile probe = std::malloc(std::size_t(8) << 20); // extends the heap by the pad
    std::free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, USUAL);
    if (end < start + PAD / 2) {
        mallopt(M_TRIM_THRESHOLD, USUAL);
        mallopt(M_MMAP_THRESHOLD, USUAL);
        return;
    }
    const std::uintptr_t from = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t to = end & ~(HUGE_PAGE - 1);
    madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}

// The process ends without freeing what the run built: the computation, the input hypergraph
// and the decomposition of a large instance are many small allocations, and freeing them one by
// one takes a sizeable share of a short run.
constexpr bool FREE_AT_END = false;

[[noreturn]] int finish(std::unique_ptr<Application> application, int code) {
    application.release();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
#else
constexpr bool FREE_AT_END = true;

void useHugePages() {}

int finish(std::unique_ptr<Application> application, int code) {
    application.reset();
    return code;
}
#endif

// A run that could not write all its output has failed, whatever its answer. The output goes
// through std::cout and C stdio, both onto stdout's buffer; a failed write leaves the stream
// bad or stdout's error flag set.
void checkOutputWritten() {
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout)
        throw std::runtime_error("standard output could not be written");
}

} // namespace

int main(int argc, char **argv) {
    useHugePages();
    try {
        // An empty argument vector (possible through exec) counts as no arguments.
        auto application = std::make_unique<Application>(argc > 0 && argv[0] ? argv[0] : "tdqsat");
        application->setFreeAtEnd(FREE_AT_END);
        const int code = application->run(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv);
        checkOutputWritten();
        return finish(std::move(application), code);
    } catch (const std::exception &e) {
        std::cerr << std::endl << "Error: " << e.what() << std::endl;
        return 2;
    }
}
