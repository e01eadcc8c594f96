// zentile-stages: checks, solves and generates Zentile's stage file.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iostream>

#include "ToolCommands.h"
#include "stages/StageFile.h"

using namespace zentile::stagetool;

namespace {

constexpr const char* kHelp = R"(Usage: zentile-stages COMMAND [ARGUMENTS]

Checks, solves and generates Zentile's stage file, Zentile.dat.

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

FILE defaults to the Zentile.dat beside this program.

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
              << "Try 'zentile-stages --help' for more information.\n";
    return kExitUsage;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zentile-stages");

    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption seed("seed", "Seed of generate.", "N");
    const QCommandLineOption out("out", "Output file of generate.", "FILE");
    parser.addOptions({help, seed, out});
    if (!parser.parse(app.arguments()))
        return UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        std::cout << kHelp;
        return kExitOk;
    }

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return UsageError("no command given");
    const QString command = args.front();
    const QStringList rest = args.mid(1);
    const auto fileArgument = [&](qsizetype index) {
        if (index < rest.size())
            return rest[index].toStdString();
        // The game's own file: the one beside the program.
        const QString name = QString::fromUtf8(zentile::kDataFileName.data(), zentile::kDataFileName.size());
        return QDir(QCoreApplication::applicationDirPath()).filePath(name).toStdString();
    };

    if (command == "check" || command == "solve") {
        if (parser.isSet(seed) || parser.isSet(out))
            return UsageError("--seed and --out belong to generate");
        if (command == "check") {
            if (rest.size() > 1)
                return UsageError("check takes at most one FILE");
            return RunCheck(fileArgument(0), std::cout, std::cerr);
        }
        if (rest.isEmpty() || rest.size() > 2)
            return UsageError("solve takes a STAGE and at most one FILE");
        const auto stage = StageRef::Parse(rest[0].toStdString());
        if (!stage) {
            const std::string first = StageRef{kStageModes.front(), 1}.Id();
            const std::string last = StageRef{kStageModes.back(), kStagesPerMode}.Id();
            return UsageError("'" + rest[0].toStdString() + "' is not a stage; stages run from " + first + " to " + last);
        }
        return RunSolve(*stage, fileArgument(1), std::cout, std::cerr);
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
