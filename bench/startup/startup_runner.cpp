// Launches each program RUNS times, in turns, and prints the medians of the
// figures it reports ("name=value" pairs on its stdout). The first program is
// the yardstick: the others' first_frame_ms and rss_kib are also shown as
// ratios of its figures. The platform is whatever QT_QPA_PLATFORM says.
//   bench_startup RUNS WORKDIR LABEL PROGRAM...
#include "firstframe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Figures = std::map<std::string, double>;

// One launch: the launch moment goes to the child as its argument.
bool RunOnce(const char* program, const char* workdir, Figures& figures) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (chdir(workdir) != 0)
            _exit(126);
        const std::string launch = std::to_string(MonotonicNanoseconds());
        execl(program, program, launch.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream words(text);
    for (std::string word; words >> word;)
        if (const auto equals = word.find('='); equals != std::string::npos)
            figures[word.substr(0, equals)] = std::atof(word.c_str() + equals + 1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && figures.count("first_frame_ms");
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string ShortName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS WORKDIR LABEL PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* workdir = argv[2];
    const std::string label = argv[3];
    const std::vector<std::string> programs(argv + 4, argv + argc);
    std::vector<std::map<std::string, std::vector<double>>> samples(programs.size());
    // One warm-up launch of each fills the file caches; then in turns, the
    // order shifting each round.
    for (int round = -1; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = (k + std::size_t(round + 1)) % programs.size();
            Figures figures;
            if (!RunOnce(programs[p].c_str(), workdir, figures)) {
                std::fprintf(stderr, "%s failed\n", programs[p].c_str());
                return 1;
            }
            if (round >= 0)
                for (const auto& [name, value] : figures)
                    samples[p][name].push_back(value);
        }
    }
    const double baseMs = Median(samples[0]["first_frame_ms"]);
    const double baseKib = Median(samples[0]["rss_kib"]);
    const double baseAllKib = Median(samples[0]["rss_all_kib"]);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double ms = Median(samples[p]["first_frame_ms"]);
        const double kib = Median(samples[p]["rss_kib"]);
        const double allKib = Median(samples[p]["rss_all_kib"]);
        std::printf("%-10s %-22s first frame %7.1f ms (x%.2f)   VmRSS %6.1f MiB (x%.2f), "
                    "all screens up %6.1f MiB (x%.2f)\n",
                    label.c_str(), ShortName(programs[p]).c_str(), ms, ms / baseMs, kib / 1024,
                    kib / baseKib, allKib / 1024, allKib / baseAllKib);
        for (const auto& [name, values] : samples[p])
            if (name != "first_frame_ms" && name != "rss_kib" && name != "rss_all_kib")
                std::printf("%-10s %-22s   %-28s %7.1f\n", label.c_str(), "", name.c_str(),
                            Median(values));
    }
    std::printf("%-10s (medians of %d launches each)\n", label.c_str(), runs);
    return 0;
}
