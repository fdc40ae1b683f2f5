// Where the program's start-up time goes: the steps of main() one by one,
// each screen created on its own, then the title shown. Prints the end of
// each step in milliseconds since the launch, then the first-frame line.
//   title_phases [launch-ns]     (run in a folder with bor6.bmp and class lists)
#include "firstframe.h"

#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testscreen/test_u.h"

#include <QFontDatabase>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    const qint64 launch = LaunchNanoseconds(argc, argv);
    const auto mark = [launch](const char* step) {
        std::printf("%s=%.2f ", step, (MonotonicNanoseconds() - launch) / 1e6);
    };
    mark("1_main_entered_ms");
    VornalyApplication app(argc, argv);
    mark("2_application_ms");
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    mark("3_fonts_texts_ms");
    // Fontconfig reads its configuration and lists the installed fonts on first use.
    QFontDatabase::families();
    mark("4_font_database_ms");
    auto title = std::make_unique<TForm0>();
    mark("5_title_created_ms");
    auto registration = std::make_unique<Tkto>();
    mark("6_registration_created_ms");
    auto test = std::make_unique<TTest>();
    mark("7_test_created_ms");
    auto results = std::make_unique<TForm1>();
    mark("8_results_created_ms");
    ReportFirstFrame(title.get(), launch);
    title->show();
    title->ShowTitle();
    return VornalyApplication::exec();
}
