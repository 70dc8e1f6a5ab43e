"""Runs Debian's Orca with its debug output written line by line, as it speaks.

Usage: orca_logged.py DEBUG_FILE [orca options]

Orca opens its debug file as a buffered Python file, so what it says would reach the file late
or only at exit; here the file is opened line-buffered. Orca also refuses to start while any other
Orca of the same user runs (and --replace would end them all): the test's Orca runs in a session
of its own and leaves the others alone, under a process name of its own.
"""

import builtins
import importlib.machinery
import sys
import types

ORCA = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_launcher", ORCA)
launcher = types.ModuleType(loader.name)
launcher.__file__ = ORCA
loader.exec_module(launcher)

debug_file = sys.argv[1]


def open_line_buffered(path, mode="r", *args, **kwargs):
    if path == debug_file:
        # What Orca says is logged at the level "info"; the finer levels log every event it
        # hears and would slow it down many times over.
        launcher.debug.debugLevel = launcher.debug.LEVEL_INFO
        return builtins.open(path, mode, buffering=1)
    return builtins.open(path, mode, *args, **kwargs)


launcher.open = open_line_buffered
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv = [ORCA, "--debug-file=" + debug_file] + sys.argv[2:]
sys.exit(launcher.main())
