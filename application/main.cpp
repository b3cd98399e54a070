#include <exception>
#include <iostream>
#include <string>

#include "Application.hpp"

int main(int argc, char **argv) {
    int code = 2;
    try {
        // An empty argument vector (possible through exec) counts as no arguments.
        Application application(argc > 0 && argv[0] ? argv[0] : "tdqsat");
        code = application.run(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv);
    } catch (const std::exception &e) {
        std::cerr << std::endl << "Error: " << e.what() << std::endl;
        return 2;
    }
    return code;
}
