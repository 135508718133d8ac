// Makes the stroke font during the build: make-stroke-font RECIPE HERSHEY-FOLDER OUTPUT
#include "runtime/cad/typeset/tools/StrokeGlyphs.h"

#include <fstream>
#include <iostream>

// Follows the recipe, compiles the glyphs and writes the font, turning any standard exception into
// a message and exit code 1.
int main(int argc, char** argv) {
    using namespace sheetwright::strokefont;
    try {
        if (argc != 4)
            throw std::runtime_error("usage: make-stroke-font RECIPE HERSHEY-FOLDER OUTPUT");
        const std::string font = compileFont(followRecipe(argv[1], argv[2]));
        // Flushing inside the test makes errors in writing buffered data count as failures too.
        if (!(std::ofstream(argv[3], std::ios::binary) << font << std::flush))
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
