// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <filesystem>
#include <ostream>

#include "SheetFormat.h"
#include "stages/StageFileLocation.h"

namespace zentile::stagetool {

// A raw string, so its spaces and line breaks are the printed layout. A new option or command has
// to be added here, in the short usage of UsageError and in the parser's option list, as none is
// derived from another.
const char* const kToolHelp = R"(Usage: zentile-stages COMMAND [ARGUMENTS]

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

namespace {

// Returning the status lets callers write "return UsageError(...)" even where they return a
// variant: the int becomes its second alternative.
int UsageError(std::ostream& err, const std::string& message)
{
    err << kToolName << ": " << message << "\n"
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
    // Built from the first and last table entries, so the message follows a change of the mode
    // table.
    return "stages run from " + StageRef{kStageModes.front(), 1}.Id() + " to "
           + StageRef{kStageModes.back(), kStagesPerMode}.Id();
}

// The options of render, or the exit status of a usage error.
std::variant<RenderRequest, int> ReadRenderRequest(const QCommandLineParser& parser, const QStringList& rest,
                                                   std::ostream& err)
{
    // The options are looked up by name because the QCommandLineOption objects are local to
    // ReadToolCommandLine. Each name here must match one registered there; QCommandLineParser only
    // warns about an unknown name and treats it as not set.
    RenderRequest request;
    if (rest.size() > 1)
        return UsageError(err, "render takes at most one FILE");
    if (parser.isSet("seed"))
        return UsageError(err, "--seed belongs to generate");
    if (!parser.isSet("out"))
        return UsageError(err, "render needs --out SHEET");
    request.outPath = parser.value("out").toStdString();
    if (!SheetFormatOf(parser.value("out")))
        return UsageError(err, "--out of render takes a .png or an .svg file");
    for (const QString& list : parser.values("mode")) {
        // Both ways of naming several modes end in one list: "--mode S32,S52 --mode S72" gives
        // three entries in the order typed. Repeats are kept, and blanks around a comma are
        // trimmed before parsing.
        for (const QString& name : list.split(',')) {
            const auto mode = ParseModeId(name.trimmed().toStdString());
            if (!mode)
                return UsageError(err, "'" + name.toStdString() + "' is not a mode; modes run from "
                                           + ModeId(kStageModes.front()) + " to " + ModeId(kStageModes.back()));
            request.modes.push_back(*mode);
        }
    }
    if (parser.isSet("stage")) {
        // This has to follow the mode loop, which fills request.modes.
        if (!request.modes.empty())
            return UsageError(err, "--stage draws one stage; it takes no --mode");
        const QString name = parser.value("stage");
        request.stage = StageRef::Parse(name.toStdString());
        if (!request.stage)
            return UsageError(err, "'" + name.toStdString() + "' is not a stage; " + StageRange());
    }
    request.solutions = parser.isSet("solutions");
    return request;
}

} // namespace

// Parses the options once for all commands, then checks each command's own arguments. The result
// holds either a filled ToolCommandLine or an exit status whose message is already on err, so the
// caller only has to return that status.
std::variant<ToolCommandLine, int> ReadToolCommandLine(int argc, char* argv[], std::ostream& err)
{
    QStringList arguments;
    // argv[0] is included because QCommandLineParser takes the first entry for the program's name
    // and skips it.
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
    // parse() reports failure by its return value, while process() would print and end the program
    // itself; this way the error goes to err with the tool's own exit status.
    if (!parser.parse(arguments))
        return UsageError(err, parser.errorText().toStdString());
    ToolCommandLine line;
    // Help comes before the command is looked at, so "--help" works alone or with an incomplete
    // command. The line goes back with its default values. An unknown option has already failed
    // above.
    if (parser.isSet(help))
        return line;

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return UsageError(err, "no command given");
    // A reference into args, which must therefore live as long as command is used.
    const QString& command = args.front();
    const QStringList rest = args.mid(1);
    // Tested before the command is recognised, so a mistyped command with --mode gets this message
    // and not "unknown command".
    if (command != "render" && (parser.isSet(mode) || parser.isSet(stage) || parser.isSet(solutions)))
        return UsageError(err, "--mode, --stage and --solutions belong to render");
    // With no argument at index, line.file stays unset, which DataFileOf takes as the request for
    // the default file.
    const auto fileAt = [&](qsizetype index) {
        if (index < rest.size())
            line.file = rest[index].toStdString();
    };

    if (command == "render") {
        auto read = ReadRenderRequest(parser, rest, err);
        if (const int* usage = std::get_if<int>(&read))
            return *usage;
        line.command = ToolCommand::Render;
        // The int case has returned above, so the variant holds a RenderRequest here and the
        // pointer is not null.
        line.render = std::move(*std::get_if<RenderRequest>(&read));
        fileAt(0);
        return line;
    }

    if (command == "check" || command == "solve") {
        if (parser.isSet(seed) || parser.isSet(out))
            return UsageError(err, "--seed belongs to generate, --out to generate and render");
        if (command == "check") {
            if (rest.size() > 1)
                return UsageError(err, "check takes at most one FILE");
            line.command = ToolCommand::Check;
            fileAt(0);
            return line;
        }
        // In "solve S532 my.dat" rest holds two entries: rest[0] is the stage and rest[1] the
        // file, hence fileAt(1) below, where check and render use 0.
        if (rest.isEmpty() || rest.size() > 2)
            return UsageError(err, "solve takes a STAGE and at most one FILE");
        line.solveStage = StageRef::Parse(rest[0].toStdString());
        if (!line.solveStage)
            return UsageError(err, "'" + rest[0].toStdString() + "' is not a stage; " + StageRange());
        line.command = ToolCommand::Solve;
        fileAt(1);
        return line;
    }

    if (command == "generate") {
        if (!rest.isEmpty())
            return UsageError(err, "generate takes no FILE; use --out FILE");
        if (!parser.isSet(seed))
            return UsageError(err, "generate needs --seed N");
        bool ok = false;
        const QString seedText = parser.value(seed);
        // Base 10 is fixed, so "010" is ten and "0x10" is refused. ok turns false for text that is
        // no number, for a negative one and for overflow, such as 18446744073709551616. Qt would
        // accept a leading plus, so that is tested separately.
        line.seed = seedText.toULongLong(&ok, 10);
        if (!ok || seedText.startsWith('+'))
            return UsageError(err, "--seed takes a whole number from 0 to 18446744073709551615");
        // Without --out the path stays unset, the case the help describes as writing to standard
        // output.
        if (parser.isSet(out))
            line.outPath = parser.value(out).toStdString();
        line.command = ToolCommand::Generate;
        return line;
    }

    return UsageError(err, "unknown command '" + command.toStdString() + "'");
}

std::string DataFileOf(const ToolCommandLine& commandLine)
{
    // A FILE given on the command line wins and is returned unchanged, without a test that it
    // exists.
    if (commandLine.file)
        return *commandLine.file;
    // The file the game reads: the player's own or the one beside the program.
    const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
    // Finding the program's folder needs a living QCoreApplication. The folder is passed on as
    // UTF-16, so std::filesystem does the conversion to the platform's path encoding.
    return zentile::StageFileLocation(dir).string();
}

} // namespace zentile::stagetool
