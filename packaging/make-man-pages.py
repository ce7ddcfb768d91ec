#!/usr/bin/env python3
"""Writes the man pages agk36.1 and agk36-gui.1 from the programs' own help, in English: the
command list and each command's --help come from agk36's command table, the desktop program's
options from its parser. So the pages say what the programs do, and never drift from them.

    make-man-pages.py AGK36 AGK36_GUI VERSION OUT_DIR
"""
import os
import re
import subprocess
import sys


def run(*args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(args, capture_output=True, check=True, env=env, timeout=60,
                            stdin=subprocess.DEVNULL)
    return result.stdout.decode("utf-8")


def roff(text):
    """Text safe in a roff line: backslashes escaped, no line read as a request."""
    out = []
    for line in text.splitlines():
        line = line.replace("\\", "\\e").replace("-", "\\-")
        if line.startswith((".", "'")):
            line = "\\&" + line
        out.append(line)
    return "\n".join(out)


def preformatted(text):
    return ".nf\n" + roff(text.rstrip("\n")) + "\n.fi\n"


def header(name, version, title):
    return (f'.TH {name.upper()} 1 "" "{name} {version}" "User Commands"\n'
            f".SH NAME\n{roff(name)} \\- {title}\n")


def commands_of(general_help):
    """(name, summary) of each command, from the list under "commands:"."""
    section = general_help.split("commands:\n", 1)[1].split("\n\n", 1)[0]
    return [m.groups() for m in re.finditer(r"^  (\S+)\s+(.*)$", section, re.M)]


def cli_page(agk36, version):
    general = run(agk36, "--lang", "en", "--help")
    commands = commands_of(general)
    if not commands:
        raise SystemExit("no commands found in agk36 --help")
    page = header("agk36", version, "templates, simulator and transfers of the K36 terminal")
    page += ".SH SYNOPSIS\n.B agk36\n[\\fB\\-\\-lang\\fR \\fIen\\fR|\\fIzh\\fR] " \
            "\\fICOMMAND\\fR [\\fIARGUMENTS\\fR] [\\fIOPTIONS\\fR]\n"
    page += ".SH DESCRIPTION\n" + preformatted(general)
    page += ".SH COMMANDS\n"
    for name, summary in commands:
        page += f".SS {roff(name)}\n{roff(summary)}\n.PP\n"
        page += preformatted(run(agk36, "--lang", "en", name, "--help"))
    page += ".SH FILES\n.TP\n.I ~/.config/agk36/agk36.ini\n" \
            "The settings both programs share (the port assignments among them).\n"
    page += ".SH SEE ALSO\n.BR agk36\\-gui (1)\n"
    return page


def gui_page(gui, version):
    page = header("agk36-gui", version, "design applications for the K36 hand-held terminal")
    page += ".SH SYNOPSIS\n.B agk36\\-gui\n[\\fIOPTIONS\\fR] [\\fITEMPLATE\\fR]\n"
    page += ".SH DESCRIPTION\n" \
            "The desktop program: the terminal's picture runs the application designed in its " \
            "editor sheet, and its command menu (a right click on the terminal) saves the " \
            "template and moves the program, lookup data and records to and from the " \
            "terminal.\n"
    # Qt's parser names the program by the path it was started with: the installed name instead.
    options = run(gui, "--lang", "en", "--help").replace(gui, "agk36-gui")
    page += ".SH OPTIONS\n" + preformatted(options)
    page += ".SH FILES\n.TP\n.I ~/.config/agk36/agk36.ini\n" \
            "Zoom, language, window place, recent files and port assignments.\n"
    page += ".SH SEE ALSO\n.BR agk36 (1)\n"
    return page


def main():
    agk36, gui, version, out_dir = sys.argv[1:5]
    for name, text in (("agk36.1", cli_page(agk36, version)),
                       ("agk36-gui.1", gui_page(gui, version))):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
