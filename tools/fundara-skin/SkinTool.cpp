/*
 * Implements the fundara-skin command line. RunSkinTool matches the first argument against a table
 * of commands, parses the remaining arguments into operands and an optional password, and runs the
 * chosen command. A usage error prints the usage text and returns 64. An exception from a command
 * is printed to err and becomes status 1 or 2. info and unpack read an existing skin. pack builds
 * an SK2 record file from a folder and stores it deflated as the single entry of an archive.
 * inflate decodes a raw Deflate stream.
 */
#include "SkinTool.h"

#include "SkinArchiveWriter.h"
#include "SkinFolder.h"
#include "skin/InflateStreams.h"
#include "skin/Inflater.h"
#include "skin/SkinError.h"
#include "skin/SkinKeys.h"
#include "skin/TsuiSkinReader.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace fundara::tools {

namespace {

// 64 is the conventional exit status for a usage error (EX_USAGE in sysexits).
constexpr int UsageError = 64;

constexpr const char* Usage = R"(usage: fundara-skin COMMAND ...
  info FILE [--password P]         list every record of a skin file
  unpack FILE DIR [--password P]   write the records to DIR: KEY.bmp files and skin.ini
  pack DIR FILE [--password P]     build a skin file from such a folder
  inflate IN OUT                   inflate a raw Deflate stream (for diagnosis)
  --help                           show this text
)";

struct Command {
    std::vector<std::string> operands;
    std::string password;
};

// Only a failed open is reported; a read that stops part way is not.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A key outside the skin vocabulary is listed too, marked: the program never looks it up.
std::string Known(const std::string& key) {
    return skin::FindSkinKey(key) ? "" : " (not a skin key)";
}

// Bitmaps are listed first, then integers, flags and strings. Any format other than Bits32 prints
// as 24-bit. Unlike unpack, this lists every bitmap record, including later records of a key. With
// no '=' in a line, the key is the whole line, and npos + 1 wraps to 0, so the whole line is also
// printed as the value.
void ListRecords(const skin::Tsk2SkinFileReader& reader, std::ostream& out) {
    for (const auto& [key, bitmap] : reader.Bitmaps())
        out << key << " bitmap " << bitmap->Width() << "x" << bitmap->Height() << " "
            << (bitmap->Format() == platform::PixelFormat::Bits32 ? 32 : 24) << "-bit" << Known(key) << "\n";
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"integer", &reader.Integers()}, {"flag", &reader.Flags()}, {"string", &reader.Strings()}};
    for (const auto& [type, lines] : lists) {
        for (const std::string& line : *lines) {
            const std::string key = line.substr(0, line.find('='));
            out << key << " " << type << " " << line.substr(line.find('=') + 1) << Known(key) << "\n";
        }
    }
}

// A load that does not end Ready becomes the skin error for an unreadable file, which Failed turns
// into status 1.
int Info(const Command& command, std::ostream& out) {
    skin::TsuiSkinReader reader;
    reader.Load(command.operands.at(0), command.password);
    if (!reader.Ready())
        throw skin::SkinError(skin::FailedToReadSkinFile);
    ListRecords(*reader.FileReader(), out);
    return 0;
}

// The printed counts include bitmap records that UnpackSkin skipped because their key resolves to
// another record.
int Unpack(const Command& command, std::ostream& out) {
    const skin::Tsk2SkinFileReader reader(command.operands.at(0), command.password);
    UnpackSkin(reader, command.operands.at(1));
    out << "unpacked " << reader.Bitmaps().size() << " bitmaps, " << reader.Integers().size() << " integers, "
        << reader.Flags().size() << " flags and " << reader.Strings().size() << " strings\n";
    return 0;
}

// The folder's records are deflated into one entry named SKINDATA.SK2 and wrapped in an archive,
// encrypted when a password is given. The output file is written last, so a malformed folder
// leaves no file behind.
int Pack(const Command& command, std::ostream& out) {
    const auto sk2 = PackSkin(command.operands.at(0));
    const auto archive = WriteSkinArchive(DeflateEntry("SKINDATA.SK2", sk2), command.password);
    WriteFile(command.operands.at(1), archive);
    out << "wrote " << command.operands.at(1) << " (" << archive.size() << " bytes)\n";
    return 0;
}

// An InflateError is rewrapped as a runtime_error so that Failed reports it with status 1. The
// output file is written only after the inflate completes.
int InflateStream(const Command& command, std::ostream&) {
    const auto input = ReadFile(command.operands.at(0));
    skin::MemorySource source(input);
    skin::MemorySink sink(std::size_t(1) << 32);
    try {
        skin::InflateOrThrow(source, sink);
    } catch (const skin::InflateError& error) {
        throw std::runtime_error("broken Deflate stream: " + error.Message());
    }
    WriteFile(command.operands.at(1), sink.Bytes());
    return 0;
}

// The status of a failed command: skin errors keep ExtractSkinEntry's result.
int Failed(const std::exception& error, std::ostream& err) {
    err << "fundara-skin: " << error.what() << "\n";
    return std::string(error.what()) == skin::WrongPassword ? 2 : 1;
}

// One row of the command table: the name is matched exactly, the operand count must be met
// exactly, takesPassword decides whether --password is accepted, and run does the work.
struct CommandKind {
    const char* name;
    std::size_t operands;
    bool takesPassword;
    int (*run)(const Command&, std::ostream&);
};

constexpr CommandKind Commands[] = {{"info", 1, true, Info},
                                    {"unpack", 2, true, Unpack},
                                    {"pack", 2, true, Pack},
                                    {"inflate", 2, false, InflateStream}};

// The command's operands and password, or a usage error.
Command Parse(const CommandKind& kind, const std::vector<std::string>& arguments) {
    // Scanning starts at index 1 because index 0 is the command name. "--password" takes the next
    // argument whatever it is, so "--password --x" sets the password to "--x", and a repeated
    // option keeps the last value. The following are usage errors: a trailing "--password" with no
    // value, any other word starting with "--", and "--password" on inflate. Everything else,
    // including "-h", is an operand kept in order, so options may appear anywhere.
    Command command;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--password" && kind.takesPassword && i + 1 < arguments.size())
            command.password = arguments[++i];
        else if (arguments[i].rfind("--", 0) == 0)
            throw std::invalid_argument(arguments[i] == "--password" && kind.takesPassword
                                            ? "--password needs a value"
                                            : "unknown option " + arguments[i] + " for " + kind.name);
        else
            command.operands.push_back(arguments[i]);
    }
    // For example, "pack dir" fails with "pack takes 2 paths", and "info" alone fails with "info
    // takes 1 file".
    if (command.operands.size() != kind.operands)
        throw std::invalid_argument(std::string(kind.name) + " takes " + std::to_string(kind.operands) +
                                    (kind.operands == 1 ? " file" : " paths"));
    return command;
}

} // namespace

// --help and -h are recognised only as the first argument. Commands are compared in table order
// and the first match runs. An exception that does not derive from std::exception escapes to the
// caller.
int RunSkinTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        out << Usage;
        return 0;
    }
    for (const CommandKind& kind : Commands) {
        if (arguments.empty() || arguments[0] != kind.name)
            continue;
        Command command;
        try {
            command = Parse(kind, arguments);
        } catch (const std::invalid_argument& error) {
            err << "fundara-skin: " << error.what() << "\n" << Usage;
            return UsageError;
        }
        try {
            return kind.run(command, out);
        } catch (const std::exception& error) {
            return Failed(error, err);
        }
    }
    // Reached with no arguments or when the first argument names no command, for example
    // "--version".
    err << (arguments.empty() ? "fundara-skin: no command\n"
                              : "fundara-skin: unknown command " + arguments[0] + "\n")
        << Usage;
    return UsageError;
}

} // namespace fundara::tools
