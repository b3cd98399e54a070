#include <iostream>

int main(int argc, char **argv) {
    (void)argc;
    std::cerr << "Usage: " << argv[0] << " [options] < instance" << std::endl;
    return 0;
}
