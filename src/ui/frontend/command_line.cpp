// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/command_line.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace kv {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser() {
        // -reverse, -visual and the like are Qt's own options, never -r -e -v ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("A turn-based card battle of three mages against one enemy at a time.\n"
                           "A second start shows the window of the game already running."));
    }
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString program_name(const QStringList& arguments) {
    return arguments.isEmpty() ? QCoreApplication::applicationName()
                               : QFileInfo(arguments.first()).fileName();
}

}  // namespace

std::optional<int> answer_help_or_version(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Parser p;
    // Qt's own options are not known here and fail the parse; --help and --version count
    // all the same, wherever they stand.
    p.parser.parse(arguments);
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        // Made without an application object, the text has no program name of its own.
        QString text = p.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program_name(arguments));
        print(stdout, text);
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuse_unknown_arguments(const QStringList& arguments) {
    Parser p;
    QString problem;
    if (!p.parser.parse(arguments)) {
        problem = p.parser.errorText();
    } else if (!p.parser.positionalArguments().isEmpty()) {
        problem =
            QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments().first());
    } else {
        return std::nullopt;
    }
    const QString program = program_name(arguments);
    print(stderr, program + QStringLiteral(": ") + problem + QStringLiteral("\nTry '") + program +
                      QStringLiteral(" --help' for more information.\n"));
    return 2;
}

}  // namespace kv
