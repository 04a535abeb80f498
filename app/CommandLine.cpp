#include "app/CommandLine.h"

#include <array>
#include <utility>

namespace {

struct ValueOption {
    const char* name;
    std::optional<std::string> CommandLine::*field;
};

constexpr std::array<ValueOption, 4> kValueOptions{{
    {"--script", &CommandLine::script},
    {"--data-dir", &CommandLine::dataDir},
    {"--history", &CommandLine::history},
    {"--export-history", &CommandLine::exportHistory},
}};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        bool known = false;
        for (const ValueOption& option : kValueOptions) {
            std::string value;
            const std::string prefix = std::string(option.name) + "=";
            if (arg == option.name) {
                if (i + 1 >= args.size())
                    return {std::nullopt, arg + " needs a value"};
                value = args[++i];
            } else if (arg.rfind(prefix, 0) == 0) {
                value = arg.substr(prefix.size());
            } else {
                continue;
            }
            if (value.empty())
                return {std::nullopt, arg + " needs a value"};
            if (options.*option.field)
                return {std::nullopt, std::string(option.name) + " given twice"};
            options.*option.field = value;
            known = true;
            break;
        }
        if (!known)
            return {std::nullopt, "unknown option '" + arg + "'"};
    }
    if (options.script && options.exportHistory) {
        return {std::nullopt, "--export-history cannot be combined with --script"};
    }
    return {options, ""};
}

std::string UsageText() {
    return "Usage: tallyra [OPTION]...\n"
           "Analyzer of the Ohio 'Super Lotto' draw history.\n"
           "\n"
           "  --script FILE          run the commands in FILE ('-' for standard input);\n"
           "                         without a display the program runs headless\n"
           "  --data-dir DIR         folder for the user's data and the instance lock\n"
           "  --history FILE         use the draw record in FILE instead of the built-in one\n"
           "  --export-history FILE  write the draw record in use to FILE and exit\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n";
}
