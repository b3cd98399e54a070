#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "Application.hpp"

namespace {

// Ends the process without freeing what the run built: the input hypergraph and the
// decomposition of a large instance are many small allocations, and freeing them one by one
// takes a sizeable share of a short run. Debug and sanitizer builds free everything, so that
// leak checks see it all.
#if defined(NDEBUG) && !defined(TDQSAT_FULL_TEARDOWN)
[[noreturn]] int finish(std::unique_ptr<Application> application, int code) {
    application.release();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
#else
int finish(std::unique_ptr<Application> application, int code) {
    application.reset();
    return code;
}
#endif

} // namespace

int main(int argc, char **argv) {
    try {
        // An empty argument vector (possible through exec) counts as no arguments.
        auto application = std::make_unique<Application>(argc > 0 && argv[0] ? argv[0] : "tdqsat");
        const int code = application->run(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv);
        return finish(std::move(application), code);
    } catch (const std::exception &e) {
        std::cerr << std::endl << "Error: " << e.what() << std::endl;
        return 2;
    }
}
