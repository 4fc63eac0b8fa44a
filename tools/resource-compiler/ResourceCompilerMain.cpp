// fundara-rc: turns the pictures the project drew into C++ that registers them as named
// resources of the program. Usage: fundara-rc OUTPUT.cpp NAMESPACE NAME=FILE...
// where each FILE is a text pixmap (.pxm) or a PNG picture a generator drew (.png).
#include "tools/resource-compiler/PictureFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Writes eight words per line, each as "0x" followed by eight upper-case hex digits and a comma. A
// comma after the last element is valid C++. word holds the 11 characters plus the terminator.
void writeArray(std::ostream& out, const std::string& symbol, const fundara::tools::Pixmap& pixmap) {
    out << "constexpr uint32_t " << symbol << "[] = {";
    for (size_t i = 0; i < pixmap.pixels.size(); ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "0x%08X,", pixmap.pixels[i]);
        out << (i % 8 == 0 ? "\n    " : " ") << word;
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    // The output path, the namespace and at least one NAME=FILE pair are required.
    if (argc < 4) {
        std::cerr << "usage: fundara-rc OUTPUT.cpp NAMESPACE NAME=FILE.pxm|FILE.png...\n";
        return 2;
    }
    std::ostringstream arrays;
    std::ostringstream entries;
    // Each pair is split at its first '='. A symbol is "picture" plus the argument's index, so
    // symbols stay distinct even when names repeat.
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            std::cerr << "fundara-rc: '" << argument << "' is not NAME=FILE\n";
            return 2;
        }
        const std::string name = argument.substr(0, equals);
        const std::string file = argument.substr(equals + 1);
        // The first picture that fails ends the run with status 1 before the output is opened, so
        // no partial file is written.
        try {
            const auto pixmap = fundara::tools::ReadPicture(file);
            const std::string symbol = "picture" + std::to_string(i);
            writeArray(arrays, symbol, pixmap);
            entries << "    {\"" << name << "\", " << pixmap.width << ", " << pixmap.height << ", " << symbol
                    << "},\n";
        } catch (const std::exception& error) {
            std::cerr << "fundara-rc: " << file << ": " << error.what() << "\n";
            return 1;
        }
    }
    // Entries appear in argument order, and the generated RegisterProgramResources passes the
    // whole table to RegisterResources. The exit status reflects only whether the stream is still
    // good after writing.
    std::ofstream out(argv[1]);
    out << "// Made by fundara-rc from the project's own pictures; edit those, not this file.\n"
        << "#include \"framework/Resources.h\"\n\n#include <cstdint>\n\nnamespace " << argv[2]
        << " {\n\nnamespace {\n\n"
        << arrays.str() << "} // namespace\n\nvoid RegisterProgramResources() {\n"
        << "    static const fundara::framework::ResourcePicture pictures[] = {\n"
        << entries.str()
        << "    };\n    fundara::framework::RegisterResources(pictures);\n}\n\n} // namespace " << argv[2]
        << "\n";
    return out ? 0 : 1;
}
