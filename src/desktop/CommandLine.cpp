// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zentile {

namespace {

// Turns the program's arguments into a CommandLine answer and prints such an answer.
// ReadCommandLine parses a list like the one ArgumentsOf makes from argv and fills in a usage
// error, the help or version text, or just the chosen look; it prints nothing itself.
// AnswerOnTerminal writes the finished texts and returns the exit code. The OwnOption constants
// feed both the parser and the option lines of the help, so the two agree on spelling.
struct OwnOption {
    QStringList names;
    const char* english = "";
    const char* japanese = "";
};

const OwnOption kSymbols{
    {"symbols"}, "show a shape on every cell as well as its colour", "マスの色に加えて、状態ごとの記号を表示する"};
const OwnOption kHelp{{"h", "help"}, "show this help and exit", "この説明を表示して終了する"};
const OwnOption kVersion{{"v", "version"}, "show the version and exit", "バージョンを表示して終了する"};

// The options QGuiApplication, QApplication and the X11 platform take from
// the command line (Qt 6.4); they pass through to QApplication untouched.
// -title and -icon are the X11 spellings of -qwindowtitle and -qwindowicon.
const char* const kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",        "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",         "stylesheet",
    "display",     "geometry",           "name",          "qmljsdebugger", "title",
    "icon",
};
// These take no value. An option listed here by mistake would leave its value behind as a stray
// argument, which ReadCommandLine rejects.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

constexpr int kUsageError = 2;

// Drops the folders, so "/usr/bin/zentile" gives "zentile". An empty list or an empty file name
// falls back to the fixed name.
QString ProgramName(const QStringList& arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("zentile") : name;
}

QString Usage(const QString& program)
{
    return QStringLiteral("Usage: %1 [--symbols] [Qt options]\n使い方: %1 [--symbols] [Qt のオプション]\n")
        .arg(program);
}

// Pads the spellings to 17 columns so that both languages start in the same one: "  -h, --help"
// has 12 characters and gets 5 spaces. Longer spellings are not cut but push the English text to
// the right.
QString OptionLine(const OwnOption& option)
{
    QStringList spelled;
    for (const QString& name : option.names)
        spelled << (name.size() == 1 ? "-" : "--") + name;
    const QString left = "  " + spelled.join(", ");
    const QString indent(17, ' ');
    return left.leftJustified(indent.size()) + option.english + '\n' + indent + QString::fromUtf8(option.japanese)
           + '\n';
}

QString Help(const QString& program)
{
    return Usage(program)
           + QStringLiteral("\n"
                            "A Lights-Out puzzle: make every cell the same colour.\n"
                            "ライツアウト型のパズルです。すべてのマスを同じ色にそろえます。\n"
                            "\n"
                            "Options / オプション:\n")
           + OptionLine(kSymbols) + OptionLine(kHelp) + OptionLine(kVersion)
           + QStringLiteral("\n"
                            "Qt's own options such as -platform, -style and -display are passed on to Qt.\n"
                            "-platform、-style、-display などの Qt のオプションもそのまま使えます。\n");
}

// The argument as the user typed it that gave the parser this option name.
QString AsTyped(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        // The parser reports a bare name, so the value and the dashes are taken off before
        // comparing: "--foo=1" is compared as "foo" and returned as "--foo".
        QString bare = argument.section('=', 0, 0);
        while (bare.startsWith('-'))
            bare.remove(0, 1);
        // The dash test keeps a plain word "foo", perhaps another option's value, from passing for
        // the option.
        if (bare == name && argument.startsWith('-'))
            return argument.section('=', 0, 0);
    }
    return "--" + name;
}

CommandLine UsageError(const QString& program, const QString& message)
{
    CommandLine answer;
    answer.program = program;
    answer.exitCode = kUsageError;
    answer.standardError = program + ": " + message + '\n' + Usage(program);
    return answer;
}

} // namespace

QStringList ArgumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ReadCommandLine(const QStringList& arguments)
{
    const QString program = ProgramName(arguments);
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform); ours read the same with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption symbols(kSymbols.names), help(kHelp.names), version(kVersion.names);
    parser.addOptions({symbols, help, version});
    // Declared only so that the parser accepts them and knows which take a value: in "-style
    // Fusion", the second word belongs to the first and is no stray argument. Their values are not
    // read here.
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    QStringList toParse = arguments;
    // The parser takes the first entry as the program's name and skips it, so the list must not be
    // empty.
    if (toParse.isEmpty())
        toParse << program;
    // parse() reports failure to the caller, whereas process() would print a message and end the
    // program by itself.
    if (!parser.parse(toParse)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString typed = AsTyped(toParse, unknown.first());
            return UsageError(program, QStringLiteral("unknown option '%1' / 不明なオプション「%1」").arg(typed));
        }
        // Reached when every name is known but the parse still failed, for instance when an option
        // lacks its value.
        return UsageError(program, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString extra = parser.positionalArguments().first();
        return UsageError(program, QStringLiteral("unexpected argument '%1' / 余分な引数「%1」").arg(extra));
    }

    CommandLine answer;
    answer.program = program;
    // Errors have already returned, so "--help" beside an unknown option is still a usage error.
    // With both help and version given, help wins.
    if (parser.isSet(help)) {
        answer.exitCode = 0;
        answer.standardOutput = Help(program);
    } else if (parser.isSet(version)) {
        answer.exitCode = 0;
        // Both texts are whatever QCoreApplication holds at this moment, so a name and version
        // must be set before this call.
        answer.standardOutput = QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion()
                                + '\n';
    }
    if (parser.isSet(symbols))
        answer.look = CellLook::ColourAndSymbol;
    return answer;
}

int AnswerOnTerminal(const CommandLine& commandLine)
{
    const QByteArray out = commandLine.standardOutput.toLocal8Bit();
    const QByteArray err = commandLine.standardError.toLocal8Bit();
    // A failure to write standard error has nowhere to be reported.
    static_cast<void>(std::fwrite(err.constData(), 1, static_cast<size_t>(err.size()), stderr));
    static_cast<void>(std::fflush(stderr));
    // Cleared so that a value left by an earlier call is not reported as the cause of a failed
    // write.
    errno = 0;
    // fwrite may only fill the buffer, and a full disk can show up as late as the flush, so both
    // must succeed. With no text to write, 0 equals 0 and the flush alone decides.
    const bool written = std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout)
                             == static_cast<size_t>(out.size())
                         && std::fflush(stdout) == 0;
    // Copied at once, since later calls may change errno.
    const int error = errno;
    const int code = commandLine.exitCode.value_or(0);
    // An exit code that already tells of an error, such as 2 for wrong usage, is kept even when
    // standard output fails. Only an answer that would have ended with 0 goes on to the message
    // and returns 1.
    if (written || code != 0)
        return code;
    QString why = commandLine.program + QStringLiteral(": cannot write to standard output");
    if (error != 0)
        why += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    const QByteArray line = (why + '\n').toLocal8Bit();
    // Standard error is the last place left to say it; its failure goes unreported.
    static_cast<void>(std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr));
    return 1;
}

} // namespace zentile
