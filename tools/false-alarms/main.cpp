// tools/false-alarms: runs fair records through every verdict of the reports and prints how
// often each alarms (FalseAlarms.h). Usage:
//   false-alarms [--records N] [--seed S] [--draws D] [--family N] [--family-placings P]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/false-alarms/FalseAlarms.h"

int main(int argc, char** argv) {
    int records = 2000, draws = 625, family = 200, placings = 2000;
    unsigned long long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const long long value = std::strtoll(argv[i + 1], nullptr, 10);
        if (option == "--records") {
            records = static_cast<int>(value);
        } else if (option == "--seed") {
            seed = static_cast<unsigned long long>(value);
        } else if (option == "--draws") {
            draws = static_cast<int>(value);
        } else if (option == "--family") {
            family = static_cast<int>(value);
        } else if (option == "--family-placings") {
            placings = static_cast<int>(value);
        } else {
            std::fprintf(stderr, "false-alarms: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (records < 1 || draws < 208 || family < 0 || placings < 1) {
        std::fprintf(stderr, "false-alarms: bad values\n");
        return 2;
    }
    const falsealarms::FalseAlarmRun run =
        falsealarms::RunFalseAlarms(records, seed, draws, family, placings);
    std::fputs(falsealarms::FalseAlarmTable(run).c_str(), stdout);
    return 0;
}
