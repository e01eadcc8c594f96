// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// zentile-stages: checks, solves, generates and draws Zentile's stage file.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include "SheetRender.h"
#include "ToolCommands.h"
#include "stages/StageFile.h"
#include "stages/StageFileLocation.h"

using namespace zentile::stagetool;

namespace {

constexpr const char* kHelp = R"(Usage: zentile-stages COMMAND [ARGUMENTS]

Checks, solves, generates and draws Zentile's stage file, Zentile.dat.

Commands:
  check [FILE]           Check all 81 stages: present, exactly one value per
                         cell, each a colour of the stage's mode, not already
                         uniform, and solvable. Prints the fewest clicks and
                         the colour they reach, one table per mode; exits
                         with status 1 if any stage fails.
  solve STAGE [FILE]     Print the fewest clicks that clear STAGE (such as
                         S532: 5x5, 3 colours, stage 2) as clicks per cell and
                         as a list of (row, column) clicks in a playable order.
  generate --seed N [--out FILE]
                         Make a complete stage file from the number N; the
                         same N always gives the same file. Writes to FILE,
                         or to standard output.
  render [FILE] --out SHEET [--mode MODE]... [--stage STAGE] [--solutions]
                         Draw the stages into SHEET, a PNG or an SVG file by
                         its extension: one row per mode with every stage's
                         board in the game's colours, its id and fewest
                         clicks, and a chart of the fewest clicks over
                         stages 1 to 9. A stage that fails its check is drawn
                         as an empty frame marked with the problem; it does
                         not change the exit status.
      --mode MODE        Draw only the mode MODE (such as S52: 5x5,
                         2 colours); repeat it or separate modes with commas.
      --stage STAGE      Draw only STAGE, large, with its clicks listed.
      --solutions        Mark on each board how often to click each cell.

FILE defaults to the file the game reads: ~/.local/share/zentile/Zentile.dat
($XDG_DATA_HOME/zentile) when it exists and the game is installed, otherwise
the Zentile.dat beside this program.

Options:
  -h, --help             Show this help and exit.

Exit status: 0 on success, 1 when a stage fails or a file cannot be read or
written, 2 when the command line is wrong.
)";

int UsageError(const std::string& message)
{
    std::cerr << "zentile-stages: " << message << "\n"
              << "Usage: zentile-stages check [FILE]\n"
              << "       zentile-stages solve STAGE [FILE]\n"
              << "       zentile-stages generate --seed N [--out FILE]\n"
              << "       zentile-stages render [FILE] --out SHEET [--mode MODE]... [--stage STAGE] [--solutions]\n"
              << "Try 'zentile-stages --help' for more information.\n";
    return kExitUsage;
}

// "stages run from S321 to S749", from the mode table.
std::string StageRange()
{
    return "stages run from " + StageRef{kStageModes.front(), 1}.Id() + " to "
           + StageRef{kStageModes.back(), kStagesPerMode}.Id();
}

// render draws with Qt's painter, which needs a QGuiApplication. It always
// runs on the offscreen platform without a desktop theme: it never needs a
// display, and the button face of state 0 is then Qt's own, the same on every
// machine, so a stage file always gives the same picture.
std::unique_ptr<QCoreApplication> MakeApplication(bool drawing, int& argc, char* argv[])
{
    if (!drawing)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The render request the command line asks for, or the exit status of a
// usage error. Read before any Qt set-up, so that a wrong command line is
// answered with its one usage error and nothing else.
std::variant<RenderRequest, int> ReadRenderRequest(const QCommandLineParser& parser, const QStringList& rest)
{
    RenderRequest request;
    if (rest.size() > 1)
        return UsageError("render takes at most one FILE");
    if (parser.isSet("seed"))
        return UsageError("--seed belongs to generate");
    if (!parser.isSet("out"))
        return UsageError("render needs --out SHEET");
    request.outPath = parser.value("out").toStdString();
    if (!SheetFormatOf(parser.value("out")))
        return UsageError("--out of render takes a .png or an .svg file");
    for (const QString& list : parser.values("mode")) {
        for (const QString& name : list.split(',')) {
            const auto mode = ParseModeId(name.trimmed().toStdString());
            if (!mode)
                return UsageError("'" + name.toStdString() + "' is not a mode; modes run from "
                                  + ModeId(kStageModes.front()) + " to " + ModeId(kStageModes.back()));
            request.modes.push_back(*mode);
        }
    }
    if (parser.isSet("stage")) {
        if (!request.modes.empty())
            return UsageError("--stage draws one stage; it takes no --mode");
        const QString name = parser.value("stage");
        request.stage = StageRef::Parse(name.toStdString());
        if (!request.stage)
            return UsageError("'" + name.toStdString() + "' is not a stage; " + StageRange());
    }
    request.solutions = parser.isSet("solutions");
    return request;
}

// Qt's own messages (a missing or foreign XDG_RUNTIME_DIR under sudo or
// cron, font set-up) are not the tool's: its standard error holds one line
// per problem of its own.
void QuietQtMessages(QtMsgType, const QMessageLogContext&, const QString&)
{}

int Run(int argc, char* argv[])
{
    // The command line is read before the application is made, because
    // render needs a different kind of application than the other commands.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption seed("seed", "Seed of generate.", "N");
    const QCommandLineOption out("out", "Output file of generate and render.", "FILE");
    const QCommandLineOption mode("mode", "Modes render draws.", "MODE");
    const QCommandLineOption stage("stage", "The one stage render draws.", "STAGE");
    const QCommandLineOption solutions("solutions", "Marks the cells to click.");
    parser.addOptions({help, seed, out, mode, stage, solutions});
    if (!parser.parse(arguments))
        return UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        std::cout << kHelp;
        return FinishOutput(kExitOk, std::cout, std::cerr);
    }

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return UsageError("no command given");
    const QString& command = args.front();
    const QStringList rest = args.mid(1);
    if (command != "render" && (parser.isSet(mode) || parser.isSet(stage) || parser.isSet(solutions)))
        return UsageError("--mode, --stage and --solutions belong to render");

    std::optional<RenderRequest> renderRequest;
    if (command == "render") {
        auto read = ReadRenderRequest(parser, rest);
        if (const int* usage = std::get_if<int>(&read))
            return *usage;
        renderRequest = std::move(*std::get_if<RenderRequest>(&read));
    }

    qInstallMessageHandler(QuietQtMessages);
    const auto app = MakeApplication(command == "render", argc, argv);
    QCoreApplication::setApplicationName("zentile-stages");
    const auto fileArgument = [&](qsizetype index) {
        if (index < rest.size())
            return rest[index].toStdString();
        // The file the game reads: the player's own or the one beside the program.
        const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
        return zentile::StageFileLocation(dir).string();
    };

    if (renderRequest)
        return RunRender(*renderRequest, fileArgument(0), std::cerr);

    if (command == "check" || command == "solve") {
        if (parser.isSet(seed) || parser.isSet(out))
            return UsageError("--seed belongs to generate, --out to generate and render");
        if (command == "check") {
            if (rest.size() > 1)
                return UsageError("check takes at most one FILE");
            return RunCheck(fileArgument(0), std::cout, std::cerr);
        }
        if (rest.isEmpty() || rest.size() > 2)
            return UsageError("solve takes a STAGE and at most one FILE");
        const auto solveStage = StageRef::Parse(rest[0].toStdString());
        if (!solveStage)
            return UsageError("'" + rest[0].toStdString() + "' is not a stage; " + StageRange());
        return RunSolve(*solveStage, fileArgument(1), std::cout, std::cerr);
    }

    if (command == "generate") {
        if (!rest.isEmpty())
            return UsageError("generate takes no FILE; use --out FILE");
        if (!parser.isSet(seed))
            return UsageError("generate needs --seed N");
        bool ok = false;
        const QString seedText = parser.value(seed);
        const qulonglong seedValue = seedText.toULongLong(&ok, 10);
        if (!ok || seedText.startsWith('+'))
            return UsageError("--seed takes a whole number from 0 to 18446744073709551615");
        std::optional<std::string> outPath;
        if (parser.isSet(out))
            outPath = parser.value(out).toStdString();
        return RunGenerate(seedValue, outPath, std::cout, std::cerr);
    }

    return UsageError("unknown command '" + command.toStdString() + "'");
}

} // namespace

int main(int argc, char* argv[])
{
    // What the standard library may still throw (a file name the system
    // cannot convert, say) ends the run with one line, not an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zentile-stages: " << error.what() << '\n';
        return kExitFailed;
    }
}
